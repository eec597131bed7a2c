// Pending output of a run: temporary names beside the targets, the commit that renames them
// into place and the roll-back that removes them.
#include "engine/output_transaction.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "base/die.h"
#include "base/strings.h"
#include "platform/platform.h"

namespace {

const std::string kTemporarySuffix = ".tsg-new";

[[noreturn]] void WouldOverwriteSource(const std::string& output) {
    Die("Output file '" + ReportedText(output) + "' would overwrite a source file.");
}

}  // namespace

std::string NormalOutputPath(const std::string& path) {
    std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
    if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

PendingOutput::PendingOutput(const std::string& outputFolder, std::ostream& console)
    : outputFolder_(NormalOutputPath(outputFolder)), console_(console) {}

const PendingOutput::Item* PendingOutput::Find(const std::string& target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : &items_[found->second];
}

const PendingOutput::Item& PendingOutput::Add(Item item) {
    std::size_t index = items_.size();
    byTarget_.emplace(item.target, index);
    if (!item.isFolder) byCanonical_.emplace(item.canonical, index);
    items_.push_back(std::move(item));
    return items_.back();
}

// Where the entry path lies now, its own name framed by prefix and suffix: every pending folder
// above it still carries its temporary name.
std::string PendingOutput::PresentPlace(const std::string& path, const std::string& prefix,
                                        const std::string& suffix) const {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return prefix + path + suffix;
    std::string folder = slash == 0 ? "" : PresentPath(path.substr(0, slash));
    return folder + "/" + prefix + path.substr(slash + 1) + suffix;
}

// Where path lies now: below a pending folder, that folder's temporary name stands in for it.
std::string PendingOutput::PresentPath(const std::string& path) const {
    const Item* pending = Find(path);
    if (pending != nullptr && pending->isFolder) return pending->temporary;
    return PresentPlace(path, "", "");
}

std::string PendingOutput::TemporaryPath(const std::string& target) const {
    return PresentPlace(target, ".", kTemporarySuffix);
}

bool PendingOutput::IsBelowOutputFolder(const std::string& target) const {
    std::filesystem::path relative =
        std::filesystem::path(target).lexically_relative(outputFolder_);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

// Every output path is checked here, whoever built it.
std::string PendingOutput::CheckedTarget(const std::string& path) const {
    std::string target = NormalOutputPath(path);
    if (HasControlCharacter(target)) Die("Output file name holds a control character.");
    if (!IsBelowOutputFolder(target)) {
        Die("Output path '" + ReportedText(target) + "' lies outside the output folder.");
    }
    return target;
}

std::string PendingOutput::PendingFilePath(const std::string& path) {
    std::string target = CheckedTarget(path);
    if (const Item* pending = Find(target)) return pending->temporary;
    std::string canonical = CanonicalPath(target);
    if (sources_.count(canonical) != 0) WouldOverwriteSource(path);
    return Add(Item{target, TemporaryPath(target), false, canonical}).temporary;
}

bool PendingOutput::OutputFolderExists(const std::string& folder) const {
    std::string target = NormalOutputPath(folder);
    if (const Item* pending = Find(target)) return pending->isFolder;
    return DirectoryExists(PresentPath(target));
}

// Whatever stands at the target already could not be replaced by a folder. A temporary
// folder left by a run that was killed is cleared first, so nothing old rides along.
bool PendingOutput::CreateOutputFolder(const std::string& folder) {
    std::string target = CheckedTarget(folder);
    if (Find(target) != nullptr || PathExists(PresentPath(target))) return false;
    std::string temporary = TemporaryPath(target);
    RemoveTree(temporary);
    if (!CreateDir(temporary)) return false;
    Add(Item{target, temporary, true, std::string()});
    return true;
}

void PendingOutput::NoteSourceFile(const std::string& path) {
    std::string canonical = CanonicalPath(path);
    auto pending = byCanonical_.find(canonical);
    if (pending != byCanonical_.end()) WouldOverwriteSource(items_[pending->second].target);
    sources_.insert(canonical);
}

// Files first, then folders from the innermost out: each is renamed while the folders above
// it still carry their temporary names.
std::vector<PendingOutput::Item> PendingOutput::CommitOrder() const {
    std::vector<Item> order;
    auto isFolder = [](const Item& item) { return item.isFolder; };
    std::remove_copy_if(items_.begin(), items_.end(), std::back_inserter(order), isFolder);
    std::copy_if(items_.rbegin(), items_.rend(), std::back_inserter(order), isFolder);
    return order;
}

void PendingOutput::CannotMove(const Item& item) {
    std::string target = item.target;
    RollBack();
    Die("Cannot move '" + ReportedText(target) + "' into place.");
}

// A file replaces a file, a folder takes a free name: checked for all before anything moves.
void PendingOutput::CheckReplaceable(const Item& item) {
    std::string place = PresentPlace(item.target, "", "");
    if (item.isFolder ? PathExists(place) : DirectoryExists(place)) CannotMove(item);
}

// Only a failing system can stop a move now: what is in place stays, the rest is rolled back.
void PendingOutput::MoveIntoPlace(const Item& item) {
    if (!RenameOver(item.temporary, PresentPlace(item.target, "", ""))) CannotMove(item);
}

void PendingOutput::RemovePendingRemovals() {
    for (const std::string& path : removals_) {
        if (IsRegularFile(path) && !RemoveFile(path)) {
            PrintLine(console_, "Warning: Unable to remove " + path);
        }
    }
}

void PendingOutput::Forget() {
    items_.clear();
    removals_.clear();
    sources_.clear();
    byTarget_.clear();
    byCanonical_.clear();
}

std::vector<std::string> PendingOutput::Commit() {
    std::vector<Item> order = CommitOrder();
    for (const Item& item : order) CheckReplaceable(item);
    std::vector<std::string> files;
    for (const Item& item : order) {
        MoveIntoPlace(item);
        if (!item.isFolder) files.push_back(item.target);
    }
    RemovePendingRemovals();
    Forget();
    return files;
}

void PendingOutput::RollBack() {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->isFolder) {
            RemoveTree(item->temporary);
        } else {
            RemoveFile(item->temporary);
        }
    }
    Forget();
}
