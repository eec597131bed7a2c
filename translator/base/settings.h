// What a translation is asked to do: the settings of one run, read from the command line or
// handed over by whoever runs translations in its own process.
#pragma once

#include <string>

inline constexpr const char* kVersion = "1.3";

struct Settings {
    std::string mainFile;        // main source ("-s")
    std::string outputFolder;    // "-o"; a check needs none
    std::string browserAddress;  // handed to the browser after the run ("-b")
    bool openBrowser = false;
    bool processHeader = false;  // translate tol_httpheader.tol first ("-httphead")
    bool trace = false;          // append the source statement to PHP lines ("-t")
    bool keepComments = false;   // keep source comments as PHP comments ("-c")
    bool checkOnly = false;      // translate everything, write nothing ("--check")
    std::string mapFolder;       // where line maps of the PHP files go ("--map")
};
