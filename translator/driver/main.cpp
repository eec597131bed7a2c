// Entry point of the translator tsg.
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "driver/run.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (AnswerInformationRequest(arguments)) return 0;
    return RunTranslator(arguments);
}
