// The stand-in translator copied into a temporary installation root, the stand-in browser,
// main-loop helpers for tests that wait for a child process, and plain sockets on the
// loopback interface.
#include "run_support.h"

#include <arpa/inet.h>
#include <glibmm/main.h>
#include <glibmm/miscutils.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "site_server.h"

StandInRoot::StandInRoot() {
    std::filesystem::create_directories(Root() + "/bin");
    std::filesystem::copy_file(STAND_IN_TRANSLATOR, Root() + "/bin/" + TSG_NAME);
}

// The address is written under another name first and renamed, so that a reader never finds
// it half written.
BrowserStandIn::BrowserStandIn() : path(Glib::getenv("PATH")) {
    // The script records its process id before the address and ends with exec. The sleep then
    // replaces the shell under the same id, so the recorded pid is the process the destructor
    // kills.
    WriteFileBytes(folder.Root() + "/x-www-browser",
                   "#!/bin/sh\nhere=$(dirname \"$0\")\necho $$ > \"$here/pid\"\n"
                   "echo \"$@\" > \"$here/opening\"\nmv \"$here/opening\" \"$here/opened\"\n"
                   "exec sleep 600\n");
    // Replacing the permissions with owner_all makes the script executable, which the PATH lookup
    // needs.
    std::filesystem::permissions(folder.Root() + "/x-www-browser",
                                 std::filesystem::perms::owner_all);
    // With the folder first on PATH, this x-www-browser is found before any installed one. The old
    // PATH, saved in the member, lets the destructor put it back.
    Glib::setenv("PATH", folder.Root() + ":" + path);
}

BrowserStandIn::~BrowserStandIn() {
    Glib::setenv("PATH", path);
    // A pid of 0 or below is never signalled, since kill with 0 would reach the whole process
    // group.
    if (Pid() > 0) kill(Pid(), SIGKILL);
}

// atoi stops at the newline that echo wrote, and gives 0 for text that does not start with a
// number.
int BrowserStandIn::Pid() const { return std::atoi(ReadFileBytes(folder.Root() + "/pid").c_str()); }

std::string BrowserStandIn::Opened() const {
    const std::string opened = folder.Root() + "/opened";
    // The shell writes its file while the test waits. The main loop turns until "opened" appears
    // or the limit of 5000 passes, and whatever is there is then read.
    RunMainLoopUntil([&] { return std::filesystem::exists(opened); }, 5000);
    return ReadFileBytes(opened);
}

// kill with signal 0 sends nothing and succeeds only while a process with that id exists.
bool BrowserStandIn::Running() const { return Pid() > 0 && kill(Pid(), 0) == 0; }

// The last argument 1 overwrites any value already set.
StandInWords::StandInWords(const std::string& words) { setenv("TOLVA_STAND_IN", words.c_str(), 1); }

StandInWords::~StandInWords() { unsetenv("TOLVA_STAND_IN"); }

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // rfind from position 0 can only match at the start of the line, so this is a prefix test;
        // getline has already dropped the '\n'.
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

LoopbackPort::LoopbackPort(bool listening) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system pick a free port at bind.
    sockaddr_in address = Loopback(0);
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    // getsockname reads back the port the system picked, and ntohs turns it from network to host
    // byte order.
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    number = ntohs(address.sin_port);
    if (listening) {
        // Only a listening socket accepts connections; one that is bound but not listening keeps
        // the port taken while connections to it are refused.
        EXPECT_EQ(listen(socket, 1), 0);
    }
}

LoopbackPort::~LoopbackPort() { Release(); }

void LoopbackPort::Release() {
    // Setting -1 after closing makes a second Release, or the destructor after Release, do
    // nothing.
    if (socket >= 0) close(socket);
    socket = -1;
}
