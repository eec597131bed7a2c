<?php
// Lints every PHP file under the folder given on the command line in this one process:
// each file is compiled without being run, as `php -l` does for one file per process.
// A file that does not compile stops the run with PHP's own report and status 255.
$files = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($argv[1]));
foreach ($files as $file) {
    if ($file->getExtension() !== 'php') continue;
    try {
        if (!opcache_compile_file($file->getPathname())) exit(1);
    } catch (ParseError $error) {
        fwrite(STDERR, "PHP Parse error:  " . $error->getMessage() . " in " .
            $file->getPathname() . " on line " . $error->getLine() . "\n");
        exit(255);
    }
}
