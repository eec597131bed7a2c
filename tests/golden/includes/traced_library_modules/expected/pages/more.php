<?php
echo tol_whisper( "Again") ; //print whisper ( "Again" ) 
?>
