// Pending output of a run: temporary names beside the targets, the commit that renames them
// into place and the roll-back that removes them.
#include "engine/output_transaction.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "base/console.h"
#include "base/die.h"
#include "base/settings.h"
#include "base/strings.h"
#include "platform/platform.h"

namespace {

const std::string kTemporarySuffix = ".tsg-new";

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

std::string PresentPath(const std::string& path);

// Where the entry path lies now, its own name framed by prefix and suffix: every pending folder
// above it still carries its temporary name.
std::string PresentPlace(const std::string& path, const std::string& prefix,
                         const std::string& suffix) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return prefix + path + suffix;
    std::string folder = slash == 0 ? "" : PresentPath(path.substr(0, slash));
    return folder + "/" + prefix + path.substr(slash + 1) + suffix;
}

// Where path lies now: below a pending folder, that folder's temporary name stands in for it.
std::string PresentPath(const std::string& path) {
    const CPendingOutput* pending = FindPending(path);
    if (pending != nullptr && pending->isFolder) return pending->temporary;
    return PresentPlace(path, "", "");
}

std::string TemporaryPath(const std::string& target) {
    return PresentPlace(target, ".", kTemporarySuffix);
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

}  // namespace

std::string NormalOutputPath(const std::string& path) {
    std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
    if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

std::string PendingFilePath(const std::string& path) {
    std::string target = CheckedTarget(path);
    if (CPendingOutput* pending = FindPending(target)) return pending->temporary;
    std::string canonical = CanonicalPath(target);
    if (runSources.count(canonical) != 0) WouldOverwriteSource(path);
    return AddPending(CPendingOutput{target, TemporaryPath(target), false, canonical}).temporary;
}

bool OutputFolderExists(const std::string& folder) {
    std::string target = NormalOutputPath(folder);
    if (const CPendingOutput* pending = FindPending(target)) return pending->isFolder;
    return DirectoryExists(PresentPath(target));
}

// Whatever stands at the target already could not be replaced by a folder. A temporary
// folder left by a run that was killed is cleared first, so nothing old rides along.
bool CreateOutputFolder(const std::string& folder) {
    std::string target = CheckedTarget(folder);
    if (FindPending(target) != nullptr || PathExists(PresentPath(target))) return false;
    std::string temporary = TemporaryPath(target);
    RemoveTree(temporary);
    if (!CreateDir(temporary)) return false;
    AddPending(CPendingOutput{target, temporary, true, std::string()});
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

// Files first, then folders from the innermost out: each is renamed while the folders above
// it still carry their temporary names.
std::vector<CPendingOutput> CommitOrder() {
    std::vector<CPendingOutput> order;
    auto isFolder = [](const CPendingOutput& item) { return item.isFolder; };
    std::remove_copy_if(pendingOutputs.begin(), pendingOutputs.end(), std::back_inserter(order),
                        isFolder);
    std::copy_if(pendingOutputs.rbegin(), pendingOutputs.rend(), std::back_inserter(order),
                 isFolder);
    return order;
}

[[noreturn]] void CannotMove(const CPendingOutput& item) {
    RollBackOutput();
    Die("Cannot move '" + ReportedText(item.target) + "' into place.");
}

// A file replaces a file, a folder takes a free name: checked for all before anything moves.
void CheckReplaceable(const CPendingOutput& item) {
    std::string place = PresentPlace(item.target, "", "");
    if (item.isFolder ? PathExists(place) : DirectoryExists(place)) CannotMove(item);
}

// Only a failing system can stop a move now: what is in place stays, the rest is rolled back.
void MoveIntoPlace(const CPendingOutput& item) {
    if (!RenameOver(item.temporary, PresentPlace(item.target, "", ""))) CannotMove(item);
}

void ForgetRun() {
    pendingOutputs.clear();
    pendingByTarget.clear();
    pendingByCanonical.clear();
    pendingRemovals.clear();
    runSources.clear();
}

void RemovePendingRemovals() {
    for (const std::string& path : pendingRemovals) {
        if (IsRegularFile(path) && !RemoveFile(path)) {
            PrintLine("Warning: Unable to remove " + path);
        }
    }
}

}  // namespace

void CommitOutput() {
    std::vector<CPendingOutput> order = CommitOrder();
    for (const CPendingOutput& item : order) CheckReplaceable(item);
    for (const CPendingOutput& item : order) MoveIntoPlace(item);
    RemovePendingRemovals();
    ForgetRun();
}

void RollBackOutput() {
    for (auto item = pendingOutputs.rbegin(); item != pendingOutputs.rend(); ++item) {
        if (item->isFolder) {
            RemoveTree(item->temporary);
        } else {
            RemoveFile(item->temporary);
        }
    }
    ForgetRun();
}
