// The output folder's lock and the watch for stop signals.
#include "driver/run_guard.h"

#include "base/die.h"
#include "base/strings.h"
#include "engine/output_transaction.h"
#include "platform/platform.h"

// A missing folder is reported when the site is laid out, as ever.
OutputFolderLock::OutputFolderLock(const std::string& folder, std::ostream& console) {
    switch (LockFolder(folder, lock_)) {
        case FolderLock::kHeld:
            held_ = true;
            RemoveLeftTemporaries(folder);
            break;
        case FolderLock::kBusy:
            Die("The output folder '" + ReportedText(folder) +
                "' is in use by another translation.");
        case FolderLock::kNoLock:
            PrintLine(console,
                      "Warning: The output folder cannot be locked; no other run may write into it "
                      "meanwhile.");
            break;
        case FolderLock::kNoFolder: break;
    }
}

OutputFolderLock::~OutputFolderLock() {
    if (held_) ReleaseFolderLock(lock_);
}

StopSignalWatch::StopSignalWatch() { WatchStopSignals(); }

StopSignalWatch::~StopSignalWatch() { UnwatchStopSignals(); }
