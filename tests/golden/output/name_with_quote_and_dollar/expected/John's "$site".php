<?php
include_once("in\\a\$b/c.php");
echo "main";
?>
