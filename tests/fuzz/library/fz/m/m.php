<?php
function fz_twice($n) { return 2 * $n; }
?>
