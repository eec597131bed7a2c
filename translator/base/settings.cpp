// Resetting the settings of a run, so that a second run in one process starts afresh.
#include "base/settings.h"

void ResetSettings() {
    mainFile.clear();
    inputPath.clear();
    outputPath.clear();
    rootOutputPath.clear();
    localServerAddress.clear();
    openbrowser = false;
    processHeader = false;
    doTrace = 0;
    outputComments = 0;
    checkOnly = false;
    mapFolder.clear();
}
