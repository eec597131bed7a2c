<?php
echo "included";
?>
