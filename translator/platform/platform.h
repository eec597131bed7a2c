// The one place where the translator asks the operating system for something. Each platform
// has its own implementation file; the build picks one.
#pragma once

#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

std::string GetAppDir();  // full path of the running program file; empty when unknown
bool CreateDir(const std::string& path);  // one folder; false also when it exists already
bool DirectoryExists(const std::string& path);
// Copies source into a new file destination, made as CreateNewFile makes it. A source that is
// missing or no regular file gives an empty copy. False when destination cannot be made or
// takes less than every byte.
bool FileCopy(const std::string& source, const std::string& destination);
bool RemoveFile(const std::string& path);
// Renames source to destination, replacing a file of that name in one step; false on failure.
bool RenameOver(const std::string& source, const std::string& destination);
// True for a regular file (after links), false for a folder, device, pipe or a missing path.
bool IsRegularFile(const std::string& path);

// Names of the sub-folders of path, in listing order, without "." and "..". False when the
// folder cannot be listed.
bool ListSubfolders(const std::string& path, std::vector<std::string>& names);

// Hands address to the desktop's browser, without waiting for the browser.
// shownAddress is the address as given on the command line, for the progress lines on console.
void LaunchBrowser(std::ostream& console, const std::string& shownAddress,
                   const std::string& address);

// Files are plain descriptors of the C runtime on both platforms. Text files (sources, word
// lists, template, PHP, style sheet) are opened in the platform's text mode: on Linux a line
// ends in LF and a CR before it stays in the line; on Windows a line ends in CR LF.
//
// Creates a new file at path and opens it for writing; -1 when anything, even a link, stands
// at path already, so nothing planted there is ever written through.
int CreateNewFile(const std::string& path, bool textMode);
// Opens a regular file for reading; -1 for anything else: a pipe or device could block the
// run or never end.
int OpenRegularFile(const std::string& path, bool textMode);
// Up to size bytes into data: the count read, 0 at the end of the file, -1 on an error.
std::int64_t ReadSome(int file, char* data, std::size_t size);
// False when the file took less than all of data: a full disk, a file-size limit.
bool WriteAll(int file, const char* data, std::size_t size);
bool CloseFile(int file);  // false when the system reports a write error late, at the close

// Closes a file when it goes out of scope, unless Close has reported on it already: a run that
// ends early, by a failed read or through Die, leaves no descriptor open behind it.
class FileGuard {
public:
    explicit FileGuard(int file) : file_(file) {}
    ~FileGuard() {
        if (file_ >= 0) CloseFile(file_);
    }
    FileGuard(const FileGuard&) = delete;
    FileGuard& operator=(const FileGuard&) = delete;
    int Get() const { return file_; }
    // CloseFile now, with its answer; false also when there was no file.
    bool Close() {
        int file = file_;
        file_ = -1;
        return file >= 0 && CloseFile(file);
    }

private:
    int file_;
};

// What tells one version of a file from another: which file a name leads to, its size and
// the time of its last change.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t identity = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // in the system's finest unit
    bool operator==(const FileStamp&) const = default;
};
bool StampOfOpenFile(int file, FileStamp& stamp);
// OpenRegularFile that also gives the file's stamp, as StampOfOpenFile would, and tells whether
// a link stands at path itself, as IsLink would.
int OpenRegularFile(const std::string& path, bool textMode, FileStamp& stamp, bool& isLink);
bool StampOf(const std::string& path, FileStamp& stamp);  // false when path leads nowhere

// One run at a time per output folder: an exclusive lock held until ReleaseFolderLock or the
// end of the process, however it ends (the system drops the lock of a killed process).
enum class FolderLock {
    kHeld,
    kBusy,      // another process holds it
    kNoFolder,  // folder cannot be opened
    kNoLock,    // the file system keeps no locks on it
};
FolderLock LockFolder(const std::string& folder, std::intptr_t& lock);
void ReleaseFolderLock(std::intptr_t lock);

// The signals that ask a run to stop: SIGINT, SIGTERM and SIGHUP; on Windows Ctrl+C,
// Ctrl+Break and the closing of the console. While they are watched, one only sets
// stopSignal (to its number), which the run checks at safe places; a signal that the process
// was started ignoring stays ignored. SIGXFSZ is ignored, so that a write over the file-size
// limit fails with an error instead of killing the process.
inline std::atomic<int> stopSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");
void WatchStopSignals();
void UnwatchStopSignals();           // their usual actions again
std::string SignalName(int signal);  // "SIGINT", ...

// The path with links and "." and ".." resolved as far as it exists; path itself when even
// that fails. Two names of one file give the same text.
std::string CanonicalPath(const std::string& path);
std::string CurrentDirectory();  // empty when it cannot be read
// Something is at path: a file, a folder or a link, even one that leads nowhere.
bool PathExists(const std::string& path);
// A symbolic link stands at path itself, whatever it leads to.
bool IsLink(const std::string& path);
void RemoveTree(const std::string& path);  // path and all below it; never fails
// True when path is a regular file that can be opened for reading.
bool IsReadableFile(const std::string& path);
// Removes every entry below folder whose name isMatching accepts, a folder with all below it.
// Links are removed, never followed, and folders that cannot be listed are passed by.
void RemoveMatchingBelow(const std::string& folder, bool (*isMatching)(std::string_view name));
