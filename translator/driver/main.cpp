// Entry point of the translator tsg: it finds its installation from its own path and runs the
// command line.
#include <iostream>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "driver/run.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (AnswerInformationRequest(arguments, std::cout)) return 0;
    return RunTranslator(arguments, Installation::OfProgram(GetAppDir()), std::cout);
}
