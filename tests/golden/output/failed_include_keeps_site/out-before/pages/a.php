<?php
echo "old a";
?>
