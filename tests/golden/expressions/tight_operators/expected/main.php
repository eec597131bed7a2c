<?php
 $a = 2 - - 1;
 $b = 2 + + 1;
 $c = 2 + - 1;
 $d = 2 - + 1;
 $s = "n". - 1;
 $t = "n". + 1;
echo $a. " ". $b. " ". $c. " ". $d. " ". $s. " ". $t;
if (1 === - 1 )
{
	echo "same";
}
if (1 !== + 1 )
{
	echo "other";
}
if ($a&& - $b)
{
	echo "and";
}
if (0 || - $b)
{
	echo "or";
}
echo $a&& - $b;
 $x = NULL;
$x=- 1 ;
echo $x* - 1 . ":". 3 *- $x;
?>
