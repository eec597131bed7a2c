// The output folder's lock and the watch for stop signals.
#include "driver/run_guard.h"

#include "base/console.h"
#include "base/die.h"
#include "base/strings.h"
#include "driver/platform/platform.h"
#include "engine/output_transaction.h"

// A missing folder is reported when the site is laid out, as ever.
COutputFolderLock::COutputFolderLock(const std::string& folder) {
    switch (LockFolder(folder, lock_)) {
        case FolderLock::kHeld:
            held_ = true;
            RemoveLeftTemporaries(folder);
            break;
        case FolderLock::kBusy:
            Die("The output folder '" + ReportedText(folder) +
                "' is in use by another translation.");
        case FolderLock::kNoLock:
            PrintLine(
                "Warning: The output folder cannot be locked; no other run may write into it "
                "meanwhile.");
            break;
        case FolderLock::kNoFolder: break;
    }
}

COutputFolderLock::~COutputFolderLock() {
    if (held_) ReleaseFolderLock(lock_);
}

CStopSignalWatch::CStopSignalWatch() { WatchStopSignals(); }

CStopSignalWatch::~CStopSignalWatch() { UnwatchStopSignals(); }
