// Running the main loop in tests that wait for something the loop brings: a child process
// ending, output arriving, a file monitor's event.
#pragma once

#include <functional>

// Handles main-loop events until `done` holds or `timeoutMs` have passed; returns `done()`.
bool RunMainLoopUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// Handles the events that are already pending.
void HandlePendingEvents();
