Print "I am the source"
