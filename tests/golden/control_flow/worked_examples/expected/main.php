<?php
 $x = 2;
 $n = 1;
 $busy = false;
 $done = true;
 $items = Array();
if ($x> 1 )
{
	echo "big";
}
elseif ($x= 0 )
{
	echo "zero";
}
else
{
	echo "small";
}
switch ($n)
{
	case 1 :
		echo "one";
	default :
		echo "other";
}
while ($busy)
{
}
do
{
} while (!($done));
do
{
	break;
}
while (true);
for ($i = 1 ;$i <= 10 ;$i=$i+1)
{
	continue;
}
for ($i = 10 ;$i >= 1 ;$i=$i- 1 )
{
}
for ($i = 0 ;$i <= 9 ;$i=$i +2 )
{
}
for ($i = 0 ;$i <= $n;$i=$i +2 )
{
}
$EachIn1 = &$items;
foreach ($EachIn1 as $EachInKey1 => $EachInValue1)
{
	if (!array_key_exists($EachInKey1, $EachIn1)) continue;
	$v = &$EachIn1[$EachInKey1];
}
unset($v, $EachIn1);
$EachIn2 = &$items;
foreach ($EachIn2 as $k => $EachInValue2)
{
	if (!array_key_exists($k, $EachIn2)) continue;
	$v = &$EachIn2[$k];
}
unset($v, $EachIn2);
$EachIn3 = &$n;
foreach ($EachIn3 as $EachInKey3 => $EachInValue3)
{
	if (!array_key_exists($EachInKey3, $EachIn3)) continue;
	$v = &$EachIn3[$EachInKey3];
}
unset($v, $EachIn3);
exit;
?>
