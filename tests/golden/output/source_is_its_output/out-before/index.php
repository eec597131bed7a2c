entry page
