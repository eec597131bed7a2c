<?php
 $n = 3;
 $items = Array();
 $k = NULL;
for ($i = 1 ;$i <= 1 ;$i=$i+1)
{
}
for ($i = 1 ;$i <= 1 ;$i=$i +2 )
{
}
for ($i = 0 ;$i <= 9 ;$i=$i +$n)
{
}
for ($i = 9 ;$i >= 0 ;$i=$i- $n)
{
}
for ($i = $n;$i <= $n* 2 ;$i=$i+1)
{
}
for ($k = 1 ;$k <= $n;$k=$k+1)
{
}
for ($k = 10 ;$k >= 0 ;$k=$k- 2 )
{
}
$EachIn1 = &$items;
foreach ($EachIn1 as $k => $EachInValue1)
{
	if (!array_key_exists($k, $EachIn1)) continue;
	$v = &$EachIn1[$k];
}
unset($v, $EachIn1);
$EachIn2 = &$items;
foreach ($EachIn2 as $key => $EachInValue2)
{
	if (!array_key_exists($key, $EachIn2)) continue;
	$value = &$EachIn2[$key];
	echo $key. $value;
}
unset($value, $EachIn2);
$EachIn3 = &$items;
foreach ($EachIn3 as $EachInKey3 => $EachInValue3)
{
	if (!array_key_exists($EachInKey3, $EachIn3)) continue;
	$key = &$EachIn3[$EachInKey3];
	echo $key;
}
unset($key, $EachIn3);
?>
