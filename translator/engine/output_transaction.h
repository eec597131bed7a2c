// The pending output of one translation. Every file and folder that a run writes below the
// output folder is first made beside its target under a temporary name (".name.tsg-new");
// only when the whole run has succeeded are they renamed over their targets, so a failed run
// leaves the output folder exactly as it was and takes its temporary files away again.
// Removals wait for the commit as well. This unit also refuses targets outside the output
// folder and targets that are source files of the run.
#pragma once

#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// path lexically normal, with "/" between its parts, so that two spellings compare equal.
std::string NormalOutputPath(const std::string& path);

class PendingOutput {
public:
    // outputFolder: every target must lie below it. Warnings go to console.
    PendingOutput(const std::string& outputFolder, std::ostream& console);
    // Rolls back whatever is still pending.
    ~PendingOutput() { RollBack(); }
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;

    // Where to write the file target during the run; its folder must exist or be pending. Ends
    // the translation through Die when target lies outside the output folder, names a source
    // of the run or holds a control character.
    std::string PendingFilePath(const std::string& target);
    // The folder exists, or is pending in this run.
    bool OutputFolderExists(const std::string& folder) const;
    // Makes the pending folder for folder (one level); false when it cannot be made.
    bool CreateOutputFolder(const std::string& folder);
    // Whatever exists at path now is removed when the run succeeds.
    void RemoveAtCommit(const std::string& path) { removals_.push_back(path); }

    // Notes a source file of the run before it is read; ends the translation through Die when
    // an output of this run would replace it.
    void NoteSourceFile(const std::string& path);

    // Moves everything pending over its target and forgets it; ends the translation through
    // Die when a file cannot be moved into place. Returns the files put in place.
    std::vector<std::string> Commit();
    // Removes every temporary file and folder of the run and forgets them; never fails.
    void RollBack();

private:
    // A file or folder of the run, by the path it will have and the path it has until the
    // commit.
    struct Item {
        std::string target;     // lexically normal, "/" between its parts
        std::string temporary;  // where it lies meanwhile
        bool isFolder = false;
        std::string canonical;  // of a file: its canonical path, to compare with the sources
    };

    const Item* Find(const std::string& target) const;
    const Item& Add(Item item);
    std::string PresentPath(const std::string& path) const;
    std::string PresentPlace(const std::string& path, const std::string& prefix,
                             const std::string& suffix) const;
    std::string TemporaryPath(const std::string& target) const;
    bool IsBelowOutputFolder(const std::string& target) const;
    std::string CheckedTarget(const std::string& path) const;
    std::vector<Item> CommitOrder() const;
    [[noreturn]] void CannotMove(const Item& item);
    void CheckReplaceable(const Item& item);
    void MoveIntoPlace(const Item& item);
    void RemovePendingRemovals();
    void Forget();

    std::string outputFolder_;  // lexically normal
    std::ostream& console_;
    std::vector<Item> items_;            // in the order they were first asked for
    std::vector<std::string> removals_;  // files to remove at the commit
    std::set<std::string> sources_;      // canonical paths of the sources read
    // Where each target and each pending file's canonical path stands in items_: a run may
    // write many thousand files, and each new one is compared with all of them.
    std::unordered_map<std::string, std::size_t> byTarget_;
    std::unordered_map<std::string, std::size_t> byCanonical_;
};
