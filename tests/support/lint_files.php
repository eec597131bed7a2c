<?php
// Compiles each PHP file named on standard input (one name a line) without running it, as
// "php -l" does for one file per process, and prints the name of each file that does not
// compile, then "done". Files of the same content are compiled once and share its verdict.
// Run with opcache.enable_cli=1; where the cache cannot compile a file, it is named too, so
// that a full cache or a missing extension costs time, never a wrong verdict.
$compiles = [];
while (($name = fgets(STDIN)) !== false) {
    $name = rtrim($name, "\n");
    $hash = md5_file($name);
    if (!isset($compiles[$hash])) {
        try {
            $compiles[$hash] = opcache_compile_file($name);
        } catch (Throwable $error) {
            $compiles[$hash] = false;
        }
    }
    if (!$compiles[$hash]) echo $name, "\n";
}
echo "done\n";
