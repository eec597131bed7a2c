// Process-wide settings of one translation run: what the command line asked for and where the
// run is called. Set before translation starts and read by every part of the translator; the
// position being translated belongs to the error report (base/die.h).
#pragma once

#include <string>

inline std::string mainFile;            // main source ("-s"), anchored to the start folder
inline std::string inputPath;           // folder of mainFile; includes are looked up there
inline std::string outputPath;          // folder receiving the PHP file being written
inline std::string rootOutputPath;      // output folder given after "-o"; never moves
inline std::string localServerAddress;  // address handed to the browser ("-b")
inline bool openbrowser = false;        // open a browser after a successful run
inline bool processHeader = false;      // translate tol_httpheader.tol first ("-httphead")
inline int doTrace = 0;                 // 1: append the source statement to PHP lines ("-t")
inline int outputComments = 0;          // 1: keep source comments as PHP comments ("-c")
inline bool checkOnly = false;          // translate everything, write nothing ("--check")
inline std::string mapFolder;           // where line maps of the PHP files go ("--map")
inline const std::string version = "1.3";

void ResetSettings();  // every setting above back to its initial value
