// What the tests of building and running share: an installation root whose bin folder holds
// the stand-in translator under the translator's name, a stand-in browser, the main loop
// run until something has happened, small readers of the output pane's text, and loopback
// ports.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "main_loop.h"
#include "temp_layout.h"

class StandInRoot : public TempLayout {
public:
    StandInRoot();
};

// Sets TOLVA_STAND_IN for the stand-in translators started while it lives.
class StandInWords {
public:
    explicit StandInWords(const std::string& words);
    ~StandInWords();
};

// The translator opens a browser at the end of Start; while this lives, a stand-in on the
// front of PATH records the address instead and then stays, as a browser window does, until
// this ends it.
class BrowserStandIn {
public:
    BrowserStandIn();
    ~BrowserStandIn();
    // The address the browser was opened at, waiting a while for it; "" when it was not.
    std::string Opened() const;
    // Whether the stand-in was started and still runs.
    bool Running() const;

private:
    int Pid() const;

    TempLayout folder;
    std::string path;
};

// The lines of `text` that begin with `prefix`, without their line ends.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix);

int Occurrences(const std::string& text, const std::string& piece);

// A loopback socket bound to a port the system chose, listening when asked to; Release()
// frees the port for a server under test.
class LoopbackPort {
public:
    explicit LoopbackPort(bool listening);
    ~LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    void Release();
    int number = 0;

private:
    int socket;
};
