<?php
function shift ( $d = - 1,  $e = - 2,  $f = + 3)
{
	return ($d+ $e+ $f);
}
echo shift( ) ;
?>
