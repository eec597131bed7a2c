// The pending output of one translation. Every file and folder that a run writes below the
// output folder is made under a temporary name of the run (".<stem>-<count>.tsg-new") beside
// its target, or under its own name inside a folder that is itself pending; only when the
// whole run has succeeded, its sources unchanged, are they renamed over their targets, so a
// failed or interrupted run leaves the output folder exactly as it was and takes its
// temporaries away again. Removals wait for the commit as well. This unit also refuses targets
// outside the output folder and targets that are source files of the run, and clears what a
// killed run left behind.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"

// path lexically normal, with "/" between its parts, so that two spellings compare equal.
std::string NormalOutputPath(std::string path);

// A temporary name of a run: "." + text + ".tsg-new". No site file is named so.
bool IsTemporaryName(std::string_view name);
// Removes every temporary file and folder that a killed run left anywhere below folder. Only
// while no other run can be writing there.
void RemoveLeftTemporaries(const std::string& folder);

// Ends the translation through Die, which rolls it back, once a stop signal has arrived.
// Checked between lines: inline, and one load when none has.
[[noreturn]] void DieInterrupted(int signal);
inline void StopIfSignalled() {
    if (int signal = stopSignal.load(std::memory_order_relaxed); signal != 0) {
        DieInterrupted(signal);
    }
}

class PendingOutput {
public:
    // outputFolder: every target must lie below it. Warnings go to console.
    PendingOutput(const std::string& outputFolder, std::ostream& console);
    // Rolls back whatever is still pending.
    ~PendingOutput() { RollBack(); }
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;

    // Sets the part of the temporary names that no other run shares; drawn at random when
    // the first temporary is named, unless set before.
    void SetTemporaryStem(std::string stem) { temporaryStem_ = std::move(stem); }

    // Where to make the file target during the run, with nothing standing there; its folder
    // must exist or be pending. Ends the translation through Die when target lies outside the
    // output folder, names a source of the run, holds a control character or has a name over
    // 255 bytes.
    std::string PendingFilePath(const std::string& target);
    // Makes that file, in text mode, and returns it open for writing; -1 when it cannot be made,
    // as when a folder, pending or not, stands at the target.
    int CreatePendingFile(const std::string& target);
    // Makes that file holding text; false when it cannot be made or written whole.
    bool WritePendingFile(const std::string& target, std::string_view text);

    // The folder exists, or is pending in this run.
    bool OutputFolderExists(const std::string& folder) const;
    // Makes the pending folder for folder (one level); false when it cannot be made.
    bool CreateOutputFolder(const std::string& folder);
    // Whatever exists at path now is removed when the run succeeds.
    void RemoveAtCommit(const std::string& path) { removals_.push_back(path); }

    // Notes a source file of the run before it is read and returns its canonical path; ends
    // the translation through Die when an output of this run would replace it. isLink as for
    // CanonicalOf.
    const std::string& NoteSourceFile(const std::string& path, std::optional<bool> isLink);
    // Notes the stamp a source had when it was read; ends the translation through Die when it
    // was read before as another version.
    void NoteSourceRead(const std::string& path, const FileStamp& stamp);

    // The path with links and "." and ".." resolved, as CanonicalPath gives it, with the
    // canonical path of each folder worked out once: a run reads and writes thousands of
    // files in a few folders. Valid until the next call. isLink tells, when the caller knows,
    // whether a link stands at path itself; otherwise that is looked up.
    const std::string& CanonicalOf(const std::string& path,
                                   std::optional<bool> isLink = std::nullopt);

    // Moves everything pending over its target and forgets it. Ends the translation through
    // Die when a stop signal has arrived, a source has changed since it was read, or a file
    // cannot be moved into place; what has not moved then is rolled back. Returns the files
    // put in place.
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
        // False when it lies inside a pending folder under its own name and moves with that
        // folder.
        bool ownTemporary = true;
        std::string canonical;  // of a file: its canonical path, to compare with the sources
    };

    // Hashes of paths that take a view as well as a string, so that a part of a path is
    // looked up without being copied.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>()(path);
        }
    };
    template <typename Value>
    using PathMap = std::unordered_map<std::string, Value, PathHash, std::equal_to<>>;

    const Item* Find(std::string_view target) const;
    bool InPendingFolder(std::string_view target) const;
    bool FolderAt(const std::string& target) const;
    std::string CanonicalOfNew(const std::string& path, std::optional<bool> isLink);
    const std::string& CanonicalFolder(std::string_view folder);
    const Item& Add(Item item);
    std::string NextTemporaryName();
    std::string PresentPath(const std::string& path) const;
    Item PendingPlace(std::string target, bool isFolder);
    bool IsBelowOutputFolder(const std::string& target, bool targetPlain) const;
    std::string CheckedTarget(std::string path) const;
    std::string CheckedFileTarget(std::string path) const;
    std::string PendingFilePathOf(std::string target, const std::string& path);
    void CheckSourcesUnchanged() const;
    std::vector<std::string> MoveAllIntoPlace();
    [[noreturn]] void CannotMove(const Item& item);
    void CheckReplaceable(const Item& item);
    void MoveIntoPlace(const Item& item);
    void RemovePendingRemovals();
    void Forget();

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::string outputFolder_;  // lexically normal
    bool outputFolderPlain_;    // as IsPlainPath tells
    std::ostream& console_;
    std::deque<Item> items_;             // in the order they were first asked for; never moved
    std::vector<std::string> removals_;  // files to remove at the commit
    PathMap<bool> sources_;              // canonical paths of the sources read
    // Each source read, by the path it was read under, with the stamp it had when it was read.
    PathMap<FileStamp> sourceStamps_;
    // Where each target and each pending file's canonical path stands in items_, by views of
    // the item's own paths: a run may write many thousand files, and each new one is compared
    // with all of them.
    std::unordered_map<std::string_view, std::size_t, PathHash, std::equal_to<>> byTarget_;
    std::unordered_map<std::string_view, std::size_t, PathHash, std::equal_to<>> byCanonical_;
    mutable std::size_t lastFound_ = kNone;  // the item Find found last
    std::string temporaryStem_;
    std::size_t temporaryCount_ = 0;         // temporary names given so far
    PathMap<std::string> canonicalFolders_;  // by the folder as named
    std::string lastPath_;                   // and its canonical path, the last asked for
    std::string lastCanonical_;
};
