// Linux implementation of the platform layer, built with 64-bit file offsets (see
// translator/CMakeLists.txt).
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "base/die.h"
#include "platform/platform.h"

extern char** environ;

std::string GetAppDir() {
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0) return std::string();
    return std::string(buffer, static_cast<std::size_t>(length));
}

bool CreateDir(const std::string& path) { return mkdir(path.c_str(), 0777) == 0; }

bool RenameOver(const std::string& source, const std::string& destination) {
    return std::rename(source.c_str(), destination.c_str()) == 0;
}

bool IsLink(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

static bool IsFolderEntry(const std::string& parent, const dirent& entry) {
    if (entry.d_type == DT_DIR) return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
    struct stat info;
    return stat((parent + "/" + entry.d_name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ListSubfolders(const std::string& path, std::vector<std::string>& names) {
    DIR* folder = opendir(path.c_str());
    if (folder == nullptr) return false;
    while (const dirent* entry = readdir(folder)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (IsFolderEntry(path, *entry)) names.push_back(name);
    }
    closedir(folder);
    return true;
}

// Starts program with address as its only argument and does not wait for it: a browser
// window may stay open for hours, and a program reading the translator's output through a
// pipe (the editor) must see that output end when the translator ends. So the launcher gets
// a session of its own and /dev/null for its standard streams instead of the translator's.
// False when the program is not installed.
static bool RunLauncher(const char* program, const std::string& address) {
    std::string argument = address;
    char* argv[] = {const_cast<char*>(program), argument.data(), nullptr};
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, 1, 2);
    posix_spawnattr_t detached;
    posix_spawnattr_init(&detached);
    posix_spawnattr_setflags(&detached, POSIX_SPAWN_SETSID);
    pid_t child;
    bool started = posix_spawnp(&child, program, &streams, &detached, argv, environ) == 0;
    posix_spawnattr_destroy(&detached);
    posix_spawn_file_actions_destroy(&streams);
    return started;
}

void LaunchBrowser(std::ostream& console, const std::string& shownAddress,
                   const std::string& address) {
    PrintLine(console, "Note: Using 'x-www-browser " + shownAddress + "' on Linux");
    if (RunLauncher("x-www-browser", address) || RunLauncher("xdg-open", address)) return;
    PrintLine(console,
              "Note: No browser launcher found (x-www-browser or xdg-open); open the address by "
              "hand.");
}

// O_NOFOLLOW and O_EXCL together refuse a link at path, even one that leads nowhere.
int CreateNewFile(const std::string& path, bool) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// Opened without waiting, so that a pipe put in place of a file since it was looked at does not
// block the run before it is recognised.
// The stamp comes from the same look at the file that tells it is a regular one. With
// O_NOFOLLOW in flags, a link at path itself fails the open and sets isLink.
static int OpenRegularFile(const std::string& path, int flags, struct stat& info, bool& isLink) {
    int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    isLink = file < 0 && errno == ELOOP;
    if (file >= 0 && fstat(file, &info) == 0 && S_ISREG(info.st_mode)) return file;
    if (file >= 0) close(file);
    return -1;
}

int OpenRegularFile(const std::string& path, bool) {
    struct stat info;
    bool isLink;
    return OpenRegularFile(path, 0, info, isLink);
}

// A look at the file and a test of the right to read it, without opening it.
bool IsReadableFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), R_OK) == 0;
}

std::int64_t ReadSome(int file, char* data, std::size_t size) {
    ssize_t got;
    while ((got = read(file, data, size)) < 0 && errno == EINTR) {
    }
    return got;
}

bool WriteAll(int file, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t put = write(file, data, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool CloseFile(int file) { return close(file) == 0; }

static FileStamp StampFrom(const struct stat& info) {
    return FileStamp{static_cast<std::uint64_t>(info.st_dev),
                     static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::uint64_t>(info.st_size),
                     std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec};
}

// Nearly every source is no link: the first open, which does not follow one, then tells so
// without another look at the path. Only a link is opened a second time.
int OpenRegularFile(const std::string& path, bool, FileStamp& stamp, bool& isLink) {
    struct stat info;
    int file = OpenRegularFile(path, O_NOFOLLOW, info, isLink);
    bool followed;
    if (isLink) file = OpenRegularFile(path, 0, info, followed);
    if (file >= 0) stamp = StampFrom(info);
    return file;
}

bool StampOfOpenFile(int file, FileStamp& stamp) {
    struct stat info;
    if (fstat(file, &info) != 0) return false;
    stamp = StampFrom(info);
    return true;
}

bool StampOf(const std::string& path, FileStamp& stamp) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    stamp = StampFrom(info);
    return true;
}

// The folder itself carries the lock, so the run adds no file to the site for it. A lock of
// flock belongs to the open folder, which the system closes when the process ends.
FolderLock LockFolder(const std::string& folder, std::intptr_t& lock) {
    int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return FolderLock::kNoFolder;
    if (flock(handle, LOCK_EX | LOCK_NB) == 0) {
        lock = handle;
        return FolderLock::kHeld;
    }
    bool busy = errno == EWOULDBLOCK;
    close(handle);
    return busy ? FolderLock::kBusy : FolderLock::kNoLock;
}

void ReleaseFolderLock(std::intptr_t lock) { close(static_cast<int>(lock)); }

static const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

static void NoteStopSignal(int signal) { stopSignal.store(signal); }

// SA_RESTART: a signal never makes a read or write of the run fail half-way; the run stops
// at its next check instead.
void WatchStopSignals() {
    stopSignal = 0;
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction watch = {};
    watch.sa_handler = NoteStopSignal;
    watch.sa_flags = SA_RESTART;
    sigemptyset(&watch.sa_mask);
    for (int number : kStopSignals) {
        struct sigaction before;
        sigaction(number, nullptr, &before);
        if (before.sa_handler != SIG_IGN) sigaction(number, &watch, nullptr);
    }
}

// A program starts with every signal at its usual action or ignored, and only the first were
// watched.
void UnwatchStopSignals() {
    for (int number : kStopSignals) {
        struct sigaction now;
        sigaction(number, nullptr, &now);
        if (now.sa_handler == NoteStopSignal) std::signal(number, SIG_DFL);
    }
}

std::string SignalName(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        default: return "signal " + std::to_string(signal);
    }
}
