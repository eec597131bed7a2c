// The pending output of one run. Every file and folder that a run writes below the output
// folder is first made beside its target under a temporary name (".name.tsg-new"); only when
// the whole run has succeeded are they renamed over their targets, so a failed run leaves the
// output folder exactly as it was and takes its temporary files away again. Removals wait
// for the commit as well. This unit also refuses targets outside the output folder and
// targets that are source files of the run.
#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// A file or folder of the run, by the path it will have and the path it has until the commit.
struct CPendingOutput {
    std::string target;     // lexically normal, "/" between its parts
    std::string temporary;  // where it lies meanwhile
    bool isFolder = false;
    std::string canonical;  // of a file: its canonical path, to compare with the sources
};

inline std::vector<CPendingOutput> pendingOutputs;  // in the order they were first asked for
inline std::vector<std::string> pendingRemovals;    // files to remove at the commit
inline std::set<std::string> runSources;            // canonical paths of the sources read
// Where each target and each pending file's canonical path stands in pendingOutputs: a run
// may write many thousand files, and each new one is compared with all of them.
inline std::unordered_map<std::string, std::size_t> pendingByTarget;
inline std::unordered_map<std::string, std::size_t> pendingByCanonical;

// path lexically normal, with "/" between its parts, so that two spellings compare equal.
std::string NormalOutputPath(const std::string& path);

// Where to write the file target during the run; its folder must exist or be pending. Ends
// the run through Die when target lies outside the output folder, names a source of the run
// or holds a control character.
std::string PendingFilePath(const std::string& target);

// The folder exists, or is pending in this run.
bool OutputFolderExists(const std::string& folder);
// Makes the pending folder for folder (one level); false when it cannot be made.
bool CreateOutputFolder(const std::string& folder);
// Whatever exists at path now is removed when the run succeeds.
void RemoveAtCommit(const std::string& path);

// Notes a source file of the run before it is read; ends the run through Die when an output
// of this run would replace it.
void NoteSourceFile(const std::string& path);

// Moves everything pending over its target and forgets it; ends the run through Die when a
// file cannot be moved into place.
void CommitOutput();
// Removes every temporary file and folder of the run and forgets them; never fails.
void RollBackOutput();

// Rolls the pending output back unless Commit was called, also when a run unwinds.
class COutputRun {
public:
    COutputRun() = default;
    ~COutputRun() {
        if (!committed_) RollBackOutput();
    }
    COutputRun(const COutputRun&) = delete;
    COutputRun& operator=(const COutputRun&) = delete;
    void Commit() {
        committed_ = true;
        CommitOutput();
    }

private:
    bool committed_ = false;
};
