// Shared support of the tests that run the installed translator.
#include "stage_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

// TOLVA_STAGE and TSG_NAME are macros given by the build.
std::filesystem::path StagedInstallation() { return TOLVA_STAGE; }

std::filesystem::path StagedTranslator() { return StagedInstallation() / "bin" / TSG_NAME; }

std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    // Each single quote becomes '\'', which closes the quote, adds an escaped quote, and reopens
    // it: it's turns into 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    // popen reads only standard output. A command that cannot be started gives status -1.
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        result.status = -1;
        return result;
    }
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        result.output.append(buffer, n);
    }
    int raw = pclose(pipe);
    // This follows the shell's convention: a normal exit gives its code, and a signal gives 128
    // plus its number, so SIGKILL (9) gives 137.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return result;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
