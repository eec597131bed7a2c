// How long the main loop could not answer: the longest time between two ticks of a 1 ms
// timer at the priority of input events, while the meter is alive.
#pragma once

#include <glibmm/main.h>

#include <algorithm>
#include <chrono>

class GapMeter {
public:
    GapMeter() {
        tick = Glib::signal_timeout().connect(
            [this] {
                const Clock::time_point now = Clock::now();
                longest = std::max(longest, now - last);
                last = now;
                return true;
            },
            1, Glib::PRIORITY_DEFAULT);
    }
    ~GapMeter() { tick.disconnect(); }
    GapMeter(const GapMeter&) = delete;
    GapMeter& operator=(const GapMeter&) = delete;

    double LongestMs() const { return std::chrono::duration<double, std::milli>(longest).count(); }

private:
    using Clock = std::chrono::steady_clock;
    sigc::connection tick;
    Clock::time_point last = Clock::now();
    Clock::duration longest{};
};
