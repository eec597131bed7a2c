// The stand-in translator copied into a temporary installation root, and main-loop helpers
// for tests that wait for a child process.
#include "run_support.h"

#include <glibmm/main.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <sstream>

StandInRoot::StandInRoot() {
    std::filesystem::create_directories(Root() + "/bin");
    std::filesystem::copy_file(STAND_IN_TRANSLATOR, Root() + "/bin/" + TSG_NAME);
}

StandInWords::StandInWords(const std::string& words) { setenv("TOLVA_STAND_IN", words.c_str(), 1); }

StandInWords::~StandInWords() { unsetenv("TOLVA_STAND_IN"); }

bool RunMainLoopUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool late = false;
    sigc::connection alarm = Glib::signal_timeout().connect(
        [&late] {
            late = true;
            return false;
        },
        timeoutMs);
    while (!done() && !late && std::chrono::steady_clock::now() < deadline) {
        Glib::MainContext::get_default()->iteration(true);
    }
    alarm.disconnect();
    return done();
}

void HandlePendingEvents() {
    while (Glib::MainContext::get_default()->iteration(false)) {
    }
}

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
}

int Occurrences(const std::string& text, const std::string& piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}
