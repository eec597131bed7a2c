<?php
include_once("mylib/a.php"); //include mylib . * 
include_once("mylib/b.php"); //
echo tol_shout( "hi") . tol_whisper( "HI") ; //print shout ( "hi" ) & whisper ( "HI" ) 
include_once("pages/more.php"); //include "pages/more.tol" 
?>
