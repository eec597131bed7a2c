<?php
 $a = 1;
 $b = 0;
echo $a&& $b;
echo $a|| $b;
echo "x". $a&& $b. "y";
echo ( $a&& $b) . "z";
echo "<". ( $a. $b) . ">";
?>
