// Pending output of a run: temporary names, the commit that renames them into place, the
// roll-back that removes them, and the sweep of what a killed run left.
#include "engine/output_transaction.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "base/console.h"
#include "base/die.h"
#include "base/settings.h"
#include "base/strings.h"
#include "engine/output_file.h"

namespace {

constexpr std::string_view kTemporarySuffix = ".tsg-new";
constexpr std::size_t kMostNameBytes = 255;  // of one file name, on every common file system

CPendingOutput* FindPending(const std::string& target) {
    auto found = pendingByTarget.find(target);
    return found == pendingByTarget.end() ? nullptr : &pendingOutputs[found->second];
}

const CPendingOutput& AddPending(CPendingOutput item) {
    std::size_t index = pendingOutputs.size();
    pendingByTarget.emplace(item.target, index);
    if (!item.isFolder) pendingByCanonical.emplace(item.canonical, index);
    pendingOutputs.push_back(std::move(item));
    return pendingOutputs.back();
}

// 64 bits of the system's random source and of the clock: no other run, not even one of an
// earlier boot whose leftovers a lock that failed left in place, names its temporaries alike.
std::string NewTemporaryStem() {
    std::random_device random;
    auto now =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::uint64_t bits = ((std::uint64_t{random()} << 32) | random()) ^ now;
    char stem[17];
    std::snprintf(stem, sizeof stem, "%016llx", static_cast<unsigned long long>(bits));
    return stem;
}

// Short whatever the target's name, so any name that is legal has a temporary that is legal.
std::string NextTemporaryName() {
    if (temporaryStem.empty()) temporaryStem = NewTemporaryStem();
    return "." + temporaryStem + "-" + std::to_string(++temporaryCount) +
           std::string(kTemporarySuffix);
}

// Where path lies now: a pending file or folder at its temporary, and so all below the folder.
std::string PresentPath(const std::string& path) {
    if (const CPendingOutput* pending = FindPending(path)) return pending->temporary;
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return path;
    return PresentPath(path.substr(0, slash)) + path.substr(slash);
}

// Inside a pending folder nobody sees an item before the folder moves into place, so it takes
// its own name there. Elsewhere it takes a temporary name at which nothing stands.
CPendingOutput PendingPlace(const std::string& target, bool isFolder) {
    std::size_t slash = target.rfind('/');
    std::string folder = target.substr(0, slash);
    std::string present = PresentPath(folder);
    if (present != folder) {
        return CPendingOutput{target, present + target.substr(slash), isFolder, false, ""};
    }
    std::string temporary;
    do {
        temporary = folder + "/" + NextTemporaryName();
    } while (PathExists(temporary));
    return CPendingOutput{target, temporary, isFolder, true, ""};
}

bool IsBelowOutputFolder(const std::string& target) {
    std::filesystem::path relative =
        std::filesystem::path(target).lexically_relative(NormalOutputPath(rootOutputPath));
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

[[noreturn]] void WouldOverwriteSource(const std::string& output) {
    Die("Output file '" + ReportedText(output) + "' would overwrite a source file.");
}

// Every output path is checked here, whoever built it.
std::string CheckedTarget(const std::string& path) {
    std::string target = NormalOutputPath(path);
    if (HasControlCharacter(target)) Die("Output file name holds a control character.");
    if (!IsBelowOutputFolder(target)) {
        Die("Output path '" + ReportedText(target) + "' lies outside the output folder.");
    }
    return target;
}

// A file's name comes from a source's name and grows by its extension, so it can pass the
// limit that the source's name kept.
std::string CheckedFileTarget(const std::string& path) {
    std::string target = CheckedTarget(path);
    std::string name = target.substr(target.rfind('/') + 1);
    if (name.size() > kMostNameBytes) {
        Die("Output file name '" + ReportedText(name) + "' is longer than 255 bytes.");
    }
    return target;
}

}  // namespace

std::string NormalOutputPath(const std::string& path) {
    std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
    if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

bool IsTemporaryName(std::string_view name) {
    return name.size() > kTemporarySuffix.size() + 1 && name.front() == '.' &&
           name.ends_with(kTemporarySuffix);
}

void RemoveLeftTemporaries(const std::string& folder) {
    RemoveMatchingBelow(folder, IsTemporaryName);
}

// A file written again replaces the run's last version of it. Removing that costs nothing,
// while truncating it makes some file systems write it out to disk first. A pending folder
// in the way stays, and the file cannot be made.
std::string PendingFilePath(const std::string& path) {
    std::string target = CheckedFileTarget(path);
    if (const CPendingOutput* pending = FindPending(target)) {
        if (!pending->isFolder) RemoveFile(pending->temporary);
        return pending->temporary;
    }
    std::string canonical = CanonicalPath(target);
    if (runSources.count(canonical) != 0) WouldOverwriteSource(path);
    CPendingOutput item = PendingPlace(target, false);
    item.canonical = std::move(canonical);
    return AddPending(std::move(item)).temporary;
}

int CreatePendingFile(const std::string& target) {
    return CreateNewFile(PendingFilePath(target), true);
}

bool WritePendingFile(const std::string& target, std::string_view text) {
    OutputFile file(CreatePendingFile(target));
    auto size = static_cast<std::streamsize>(text.size());
    return file.sputn(text.data(), size) == size && file.Close();
}

bool OutputFolderExists(const std::string& folder) {
    std::string target = NormalOutputPath(folder);
    if (const CPendingOutput* pending = FindPending(target)) return pending->isFolder;
    return DirectoryExists(PresentPath(target));
}

// Whatever stands at the target already could not be replaced by a folder.
bool CreateOutputFolder(const std::string& folder) {
    std::string target = CheckedTarget(folder);
    if (FindPending(target) != nullptr || PathExists(PresentPath(target))) return false;
    CPendingOutput item = PendingPlace(target, true);
    if (!CreateDir(item.temporary)) return false;
    AddPending(std::move(item));
    return true;
}

void RemoveAtCommit(const std::string& path) { pendingRemovals.push_back(path); }

void NoteSourceFile(const std::string& path) {
    std::string canonical = CanonicalPath(path);
    auto pending = pendingByCanonical.find(canonical);
    if (pending != pendingByCanonical.end()) {
        WouldOverwriteSource(pendingOutputs[pending->second].target);
    }
    runSources.insert(canonical);
}

namespace {

// The report names the file that changed, at no line: the change may be anywhere in it.
[[noreturn]] void SourceChanged(const std::string& path) {
    SetErrorPosition(path, 0);
    Die("Source file changed during the translation.");
}

// A site made of one version of one file and another of the next is no site the user wrote.
void CheckSourcesUnchanged() {
    for (const auto& [path, stamp] : sourceStamps) {
        FileStamp now;
        if (!StampOf(path, now) || now != stamp) SourceChanged(path);
    }
}

}  // namespace

void NoteSourceRead(const std::string& path, const FileStamp& stamp) {
    auto [known, added] = sourceStamps.emplace(path, stamp);
    if (!added && known->second != stamp) SourceChanged(path);
}

void DieInterrupted(int signal) { Die("Interrupted by " + SignalName(signal) + "."); }

namespace {

// The roll-back forgets item, so its name is taken first.
[[noreturn]] void CannotMove(const CPendingOutput& item) {
    std::string target = item.target;
    RollBackOutput();
    Die("Cannot move '" + ReportedText(target) + "' into place.");
}

// A file replaces a file, a folder takes a free name: checked for all before anything moves.
void CheckReplaceable(const CPendingOutput& item) {
    if (item.isFolder ? PathExists(item.target) : DirectoryExists(item.target)) CannotMove(item);
}

// Only a failing system can stop a move now: what is in place stays, the rest is rolled back.
void MoveIntoPlace(const CPendingOutput& item) {
    if (!RenameOver(item.temporary, item.target)) CannotMove(item);
}

void ForgetRun() {
    pendingOutputs.clear();
    pendingByTarget.clear();
    pendingByCanonical.clear();
    pendingRemovals.clear();
    runSources.clear();
    sourceStamps.clear();
    temporaryStem.clear();
    temporaryCount = 0;
}

void RemovePendingRemovals() {
    for (const std::string& path : pendingRemovals) {
        if (IsRegularFile(path) && !RemoveFile(path)) {
            PrintLine("Warning: Unable to remove " + path);
        }
    }
}

}  // namespace

// Items inside a pending folder move with it; every other one lies in a folder that exists,
// so they move in any order.
void CommitOutput() {
    StopIfSignalled();
    CheckSourcesUnchanged();
    for (const CPendingOutput& item : pendingOutputs) {
        if (item.ownTemporary) CheckReplaceable(item);
    }
    for (const CPendingOutput& item : pendingOutputs) {
        if (item.ownTemporary) MoveIntoPlace(item);
    }
    RemovePendingRemovals();
    ForgetRun();
}

void RollBackOutput() {
    for (const CPendingOutput& item : pendingOutputs) {
        if (!item.ownTemporary) continue;
        if (item.isFolder) {
            RemoveTree(item.temporary);
        } else {
            RemoveFile(item.temporary);
        }
    }
    ForgetRun();
}
