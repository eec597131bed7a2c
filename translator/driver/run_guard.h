// What keeps other runs and stop signals from leaving the output folder half-changed: a lock
// that lets one run at a time write into an output folder, and a watch that turns SIGINT,
// SIGTERM and SIGHUP into a request to stop, which the run answers by rolling back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Holds the lock of the output folder while it lives. A second run stops at once with a
// report instead of waiting: a run takes a moment, so one that finds the folder taken was
// started by mistake beside another. Holding the lock, the run first clears the temporaries
// that killed runs left anywhere below the folder. Where the file system keeps no locks, the
// run goes on after a warning on console and clears nothing.
class OutputFolderLock {
public:
    OutputFolderLock(const std::string& folder, std::ostream& console);
    ~OutputFolderLock();
    OutputFolderLock(const OutputFolderLock&) = delete;
    OutputFolderLock& operator=(const OutputFolderLock&) = delete;

private:
    std::intptr_t lock_ = 0;
    bool held_ = false;
};

// While it lives, a stop signal only marks the run, which stops at its next check: between
// source lines and before the commit. Afterwards the signals have their usual effect again.
class StopSignalWatch {
public:
    StopSignalWatch();
    ~StopSignalWatch();
    StopSignalWatch(const StopSignalWatch&) = delete;
    StopSignalWatch& operator=(const StopSignalWatch&) = delete;
};
