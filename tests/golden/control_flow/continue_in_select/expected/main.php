<?php
 $i = 0;
 $j = 0;
while ($i< 4 )
{
	$i= $i+ 1 ;
	switch ($i)
	{
		case 1 :
			if ($i==1 )
			{
				continue 2;
			}
		case 2 :
			switch ($j)
			{
				case 0 :
					continue 3;
			}
		case 3 :
			for ($k = 1 ;$k <= 2 ;$k=$k+1)
			{
				switch ($k)
				{
					case 1 :
						continue 2;
				}
				continue;
			}
		default :
			break;
	}
	echo $i;
	continue;
}
do
{
	switch ($i)
	{
		default :
			continue 2;
	}
} while (!($i> 3 ));
?>
