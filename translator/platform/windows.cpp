// Windows implementation of the platform layer. Text files are opened in text mode, so lines
// are written with CR LF and a CR LF read back ends a line; the browser is left to the
// shell's "open" action, which does not wait for it. The output folder's lock is a named
// mutex, which the system releases when its process ends; stop requests come from the
// console (Ctrl+C, Ctrl+Break, closing it).
#include <windows.h>
// shellapi.h needs the declarations of windows.h before it.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>

#include "platform/platform.h"

std::string GetAppDir() {
    char buffer[260];
    DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    // A path that fills the whole buffer was cut short.
    if (length == 0 || length >= sizeof buffer) return std::string();
    return std::string(buffer, length);
}

bool CreateDir(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != 0; }

bool RenameOver(const std::string& source, const std::string& destination) {
    return MoveFileExA(source.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool IsLink(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool IsRegularFile(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool ListSubfolders(const std::string& path, std::vector<std::string>& names) {
    WIN32_FIND_DATAA entry;
    HANDLE listing = FindFirstFileA((path + "\\*.*").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE) return false;
    do {
        std::string name = entry.cFileName;
        if (name == "." || name == "..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) names.push_back(name);
    } while (FindNextFileA(listing, &entry));
    FindClose(listing);
    return true;
}

void LaunchBrowser(std::ostream&, const std::string&, const std::string& address) {
    ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

static int FileMode(bool textMode) { return (textMode ? _O_TEXT : _O_BINARY) | _O_NOINHERIT; }

// _O_EXCL creates the file only where no name stands yet, a link included.
int CreateNewFile(const std::string& path, bool textMode) {
    return _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | FileMode(textMode),
                 _S_IREAD | _S_IWRITE);
}

// A name that leads to a device (CON, NUL, a pipe) is no file on disk.
int OpenRegularFile(const std::string& path, bool textMode) {
    if (!IsRegularFile(path)) return -1;
    int file = _open(path.c_str(), _O_RDONLY | FileMode(textMode));
    if (file < 0) return -1;
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(file))) == FILE_TYPE_DISK) return file;
    _close(file);
    return -1;
}

std::int64_t ReadSome(int file, char* data, std::size_t size) {
    return _read(file, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}

bool WriteAll(int file, const char* data, std::size_t size) {
    while (size > 0) {
        int put = _write(file, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
        if (put <= 0) return false;
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool CloseFile(int file) { return _close(file) == 0; }

static std::uint64_t Join(DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; }

static bool StampOfHandle(HANDLE handle, FileStamp& stamp) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info)) return false;
    stamp = FileStamp{info.dwVolumeSerialNumber, Join(info.nFileIndexHigh, info.nFileIndexLow),
                      Join(info.nFileSizeHigh, info.nFileSizeLow),
                      static_cast<std::int64_t>(Join(info.ftLastWriteTime.dwHighDateTime,
                                                     info.ftLastWriteTime.dwLowDateTime))};
    return true;
}

bool StampOfOpenFile(int file, FileStamp& stamp) {
    return StampOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(file)), stamp);
}

int OpenRegularFile(const std::string& path, bool textMode, FileStamp& stamp, bool& isLink) {
    isLink = IsLink(path);
    int file = OpenRegularFile(path, textMode);
    if (file < 0 || StampOfOpenFile(file, stamp)) return file;
    _close(file);
    return -1;
}

bool IsReadableFile(const std::string& path) {
    int file = OpenRegularFile(path, false);
    return file >= 0 && CloseFile(file);
}

// Opened for no access at all, so that nobody who has the file open is disturbed.
bool StampOf(const std::string& path, FileStamp& stamp) {
    HANDLE handle =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool known = StampOfHandle(handle, stamp);
    CloseHandle(handle);
    return known;
}

// The mutex is named after the folder's canonical path with its ASCII letters folded, as the
// file system folds names; a mutex's name may hold no backslash, so it holds a hash of the
// path. Mutexes live in the login session's namespace: runs of two sessions are not kept apart.
static std::string LockName(const std::string& folder) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : CanonicalPath(folder)) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char name[48];
    std::snprintf(name, sizeof name, "Local\\tsg-output-%016llx",
                  static_cast<unsigned long long>(hash));
    return name;
}

// A mutex left by a process that ended while it held it is handed over as abandoned.
FolderLock LockFolder(const std::string& folder, std::intptr_t& lock) {
    if (!DirectoryExists(folder)) return FolderLock::kNoFolder;
    HANDLE mutex = CreateMutexA(nullptr, FALSE, LockName(folder).c_str());
    if (mutex == nullptr) return FolderLock::kNoLock;
    DWORD state = WaitForSingleObject(mutex, 0);
    if (state == WAIT_OBJECT_0 || state == WAIT_ABANDONED) {
        lock = reinterpret_cast<std::intptr_t>(mutex);
        return FolderLock::kHeld;
    }
    CloseHandle(mutex);
    return state == WAIT_TIMEOUT ? FolderLock::kBusy : FolderLock::kNoLock;
}

void ReleaseFolderLock(std::intptr_t lock) {
    HANDLE mutex = reinterpret_cast<HANDLE>(lock);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

// Runs on a thread of its own. When the console closes, the process ends as soon as this
// returns, so it waits a little (the system allows five seconds) for the run to roll back and
// end the process itself.
static BOOL WINAPI NoteConsoleEvent(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT: stopSignal = SIGINT; return TRUE;
        case CTRL_BREAK_EVENT: stopSignal = SIGBREAK; return TRUE;
        case CTRL_CLOSE_EVENT:
            stopSignal = SIGTERM;
            Sleep(4000);
            return TRUE;
        default: return FALSE;
    }
}

// A process started with Ctrl+C ignored never sees it, watched or not.
void WatchStopSignals() {
    stopSignal = 0;
    SetConsoleCtrlHandler(NoteConsoleEvent, TRUE);
}

void UnwatchStopSignals() { SetConsoleCtrlHandler(NoteConsoleEvent, FALSE); }

std::string SignalName(int signal) {
    switch (signal) {
        case SIGINT: return "Ctrl+C";
        case SIGBREAK: return "Ctrl+Break";
        case SIGTERM: return "the closing console";
        default: return "signal " + std::to_string(signal);
    }
}
