<?php
include_once("pages/a.php");
echo "main";
?>
