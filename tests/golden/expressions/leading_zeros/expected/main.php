<?php
 define("N",10 );
 $a = 8;
 $b = 0;
 $c = 0;
 $d = 0.5;
 $e = 7.5;
 $f = 0.25;
 $g[ 3 ] = NULL;
echo $a+ N* 10 - .5 ;
if ($a==8 )
{
	echo 0 ;
}
for ($i = 1 ;$i <= 2 ;$i=$i +1 )
{
}
function ten ( $x = 10)
{
	return ($x);
}
echo ten( ) ;
?>
