// The pending output of one run. Every file and folder that a run writes below the output
// folder is made under a temporary name of the run (".<stem>-<count>.tsg-new") beside its
// target, or under its own name inside a folder that is itself pending; only when the whole
// run has succeeded, its sources unchanged, are they renamed over their targets, so a failed or
// interrupted run leaves the output folder exactly as it was and takes its temporaries away
// again. Removals wait for the commit as well. This unit also refuses targets outside the
// output folder and targets that are source files of the run, and clears what a killed run
// left behind.
#pragma once

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "driver/platform/platform.h"

// A file or folder of the run, by the path it will have and the path it has until the commit.
struct CPendingOutput {
    std::string target;     // lexically normal, "/" between its parts
    std::string temporary;  // where it lies meanwhile
    bool isFolder = false;
    // False when it lies inside a pending folder under its own name and moves with that folder.
    bool ownTemporary = true;
    std::string canonical;  // of a file: its canonical path, to compare with the sources
};

inline std::vector<CPendingOutput> pendingOutputs;  // in the order they were first asked for
inline std::vector<std::string> pendingRemovals;    // files to remove at the commit
inline std::set<std::string> runSources;            // canonical paths of the sources read
// Each source read, by the path it was read under, with the stamp it had when it was read.
inline std::map<std::string, FileStamp> sourceStamps;
// Where each target and each pending file's canonical path stands in pendingOutputs: a run
// may write many thousand files, and each new one is compared with all of them.
inline std::unordered_map<std::string, std::size_t> pendingByTarget;
inline std::unordered_map<std::string, std::size_t> pendingByCanonical;
// The part of the run's temporary names that no other run shares: drawn at random when the
// first one is named, unless set before.
inline std::string temporaryStem;
inline std::size_t temporaryCount = 0;  // temporary names given so far

// path lexically normal, with "/" between its parts, so that two spellings compare equal.
std::string NormalOutputPath(const std::string& path);

// A temporary name of a run: "." + text + ".tsg-new". No site file is named so.
bool IsTemporaryName(std::string_view name);
// Removes every temporary file and folder that a killed run left anywhere below folder. Only
// while no other run can be writing there.
void RemoveLeftTemporaries(const std::string& folder);

// Where to make the file target during the run, with nothing standing there; its folder must
// exist or be pending. Ends the run through Die when target lies outside the output folder,
// names a source of the run, holds a control character or has a name over 255 bytes.
std::string PendingFilePath(const std::string& target);
// Makes that file, in text mode, and returns it open for writing; -1 when it cannot be made.
int CreatePendingFile(const std::string& target);
// Makes that file holding text; false when it cannot be made or written whole.
bool WritePendingFile(const std::string& target, std::string_view text);

// The folder exists, or is pending in this run.
bool OutputFolderExists(const std::string& folder);
// Makes the pending folder for folder (one level); false when it cannot be made.
bool CreateOutputFolder(const std::string& folder);
// Whatever exists at path now is removed when the run succeeds.
void RemoveAtCommit(const std::string& path);

// Notes a source file of the run before it is read; ends the run through Die when an output
// of this run would replace it.
void NoteSourceFile(const std::string& path);
// Notes the stamp a source had when it was read; ends the run through Die when it was read
// before as another version.
void NoteSourceRead(const std::string& path, const FileStamp& stamp);

// Ends the run through Die, rolling it back, once a stop signal has arrived. Checked between
// lines: inline, and one load when none has.
[[noreturn]] void DieInterrupted(int signal);
inline void StopIfSignalled() {
    if (int signal = stopSignal.load(std::memory_order_relaxed); signal != 0) {
        DieInterrupted(signal);
    }
}

// Moves everything pending over its target and forgets it. Ends the run through Die, rolled
// back, when a stop signal has arrived, a source has changed since it was read, or a file
// cannot be moved into place.
void CommitOutput();
// Removes every temporary file and folder of the run and forgets them; never fails.
void RollBackOutput();

// Rolls the pending output back unless Commit succeeded, also when a run unwinds.
class COutputRun {
public:
    COutputRun() = default;
    ~COutputRun() {
        if (!committed_) RollBackOutput();
    }
    COutputRun(const COutputRun&) = delete;
    COutputRun& operator=(const COutputRun&) = delete;
    void Commit() {
        CommitOutput();
        committed_ = true;
    }

private:
    bool committed_ = false;
};
