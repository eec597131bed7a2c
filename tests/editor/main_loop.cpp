// The wait is bounded twice, by a timeout source and by the clock, so that a loop with
// nothing to do still returns in time.
#include "main_loop.h"

#include <glibmm/main.h>

#include <chrono>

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
