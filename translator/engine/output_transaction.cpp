// Pending output of a run: temporary names, the commit that renames them into place, the
// roll-back that removes them, and the sweep of what a killed run left.
#include "engine/output_transaction.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "base/die.h"
#include "base/strings.h"
#include "engine/output_file.h"

namespace {

constexpr std::string_view kTemporarySuffix = ".tsg-new";
constexpr std::size_t kMostNameBytes = 255;  // of one file name, on every common file system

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

[[noreturn]] void WouldOverwriteSource(const std::string& output) {
    Die("Output file '" + ReportedText(output) + "' would overwrite a source file.");
}

// The report names the file that changed, at no line: the change may be anywhere in it.
[[noreturn]] void SourceChanged(const std::string& path) {
    DieAt(ErrorPosition{path, 0}, "Source file changed during the translation.");
}

}  // namespace

// A path built by joining names is normal already; paths of a folder whose name starts with a
// point take the general way.
std::string NormalOutputPath(std::string path) {
    if (!IsPlainPath(path)) path = std::filesystem::path(path).lexically_normal().generic_string();
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool IsTemporaryName(std::string_view name) {
    return name.size() > kTemporarySuffix.size() + 1 && name.front() == '.' &&
           name.ends_with(kTemporarySuffix);
}

void RemoveLeftTemporaries(const std::string& folder) {
    RemoveMatchingBelow(folder, IsTemporaryName);
}

void DieInterrupted(int signal) { Die("Interrupted by " + SignalName(signal) + "."); }

PendingOutput::PendingOutput(const std::string& outputFolder, std::ostream& console)
    : outputFolder_(NormalOutputPath(outputFolder)),
      outputFolderPlain_(IsPlainPath(outputFolder_)),
      console_(console) {}

// The item found last is asked again first: the folder of the files being written is looked
// up for each of them.
const PendingOutput::Item* PendingOutput::Find(std::string_view target) const {
    if (lastFound_ < items_.size() && items_[lastFound_].target == target) {
        return &items_[lastFound_];
    }
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return nullptr;
    lastFound_ = found->second;
    return &items_[found->second];
}

const PendingOutput::Item& PendingOutput::Add(Item item) {
    std::size_t index = items_.size();
    const Item& added = items_.emplace_back(std::move(item));
    byTarget_.emplace(added.target, index);
    if (!added.isFolder) byCanonical_.emplace(added.canonical, index);
    return added;
}

// Short whatever the target's name, so any name that is legal has a temporary that is legal.
std::string PendingOutput::NextTemporaryName() {
    if (temporaryStem_.empty()) temporaryStem_ = NewTemporaryStem();
    return "." + temporaryStem_ + "-" + std::to_string(++temporaryCount_) +
           std::string(kTemporarySuffix);
}

// Where path lies now: a pending file or folder at its temporary, and so all below the folder.
std::string PendingOutput::PresentPath(const std::string& path) const {
    if (const Item* pending = Find(path)) return pending->temporary;
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return path;
    return PresentPath(path.substr(0, slash)) + path.substr(slash);
}

// Inside a pending folder nobody sees an item before the folder moves into place, so it takes
// its own name there. Elsewhere it takes a temporary name at which nothing stands.
// Most targets lie in a folder that is itself pending, and are placed with one lookup.
PendingOutput::Item PendingOutput::PendingPlace(std::string target, bool isFolder) {
    std::size_t slash = target.rfind('/');
    if (const Item* folder = Find(std::string_view(target).substr(0, slash))) {
        std::string temporary;
        temporary.reserve(folder->temporary.size() + target.size() - slash);
        temporary.append(folder->temporary).append(target, slash);
        return Item{std::move(target), std::move(temporary), isFolder, false, ""};
    }
    std::string folder = target.substr(0, slash);
    std::string present = PresentPath(folder);
    if (present != folder) {
        present.append(target, slash);
        return Item{std::move(target), std::move(present), isFolder, false, ""};
    }
    std::string temporary;
    do {
        temporary = folder + "/" + NextTemporaryName();
    } while (PathExists(temporary));
    return Item{std::move(target), std::move(temporary), isFolder, true, ""};
}

// Both paths are normal: a target below the folder starts with the folder and a separator.
bool PendingOutput::IsBelowOutputFolder(const std::string& target, bool targetPlain) const {
    if (!targetPlain || !outputFolderPlain_) {
        std::filesystem::path relative =
            std::filesystem::path(target).lexically_relative(outputFolder_);
        return !relative.empty() && *relative.begin() != ".." && relative != ".";
    }
    std::string_view folder = outputFolder_;
    if (folder.ends_with('/')) folder.remove_suffix(1);
    return target.size() > folder.size() + 1 && target.starts_with(folder) &&
           target[folder.size()] == '/';
}

// Every output path is checked here, whoever built it.
std::string PendingOutput::CheckedTarget(std::string path) const {
    bool plain = IsPlainPath(path);
    std::string target = plain ? std::move(path) : NormalOutputPath(std::move(path));
    if (plain && target.size() > 1 && target.back() == '/') target.pop_back();
    if (HasControlCharacter(target)) Die("Output file name holds a control character.");
    if (!IsBelowOutputFolder(target, plain || IsPlainPath(target))) {
        Die("Output path '" + ReportedText(target) + "' lies outside the output folder.");
    }
    return target;
}

// A file's name comes from a source's name and grows by its extension, so it can pass the
// limit that the source's name kept.
std::string PendingOutput::CheckedFileTarget(std::string path) const {
    std::string target = CheckedTarget(std::move(path));
    std::string_view name = std::string_view(target).substr(target.rfind('/') + 1);
    if (name.size() > kMostNameBytes) {
        Die("Output file name '" + ReportedText(name) + "' is longer than 255 bytes.");
    }
    return target;
}

// A file written again replaces the run's last version of it. Removing that costs nothing,
// while truncating it makes some file systems write it out to disk first. A pending folder
// in the way stays, and the file cannot be made.
std::string PendingOutput::PendingFilePath(const std::string& path) {
    std::string target = CheckedFileTarget(path);
    if (const Item* pending = Find(target)) {
        if (!pending->isFolder) RemoveFile(pending->temporary);
        return pending->temporary;
    }
    const std::string& canonical = CanonicalOf(target);
    if (sources_.contains(canonical)) WouldOverwriteSource(path);
    Item item = PendingPlace(std::move(target), false);
    item.canonical = canonical;
    return Add(std::move(item)).temporary;
}

int PendingOutput::CreatePendingFile(const std::string& target) {
    return CreateNewFile(PendingFilePath(target), true);
}

bool PendingOutput::WritePendingFile(const std::string& target, std::string_view text) {
    OutputFile file(CreatePendingFile(target));
    auto size = static_cast<std::streamsize>(text.size());
    return file.sputn(text.data(), size) == size && file.Close();
}

// Inside a folder the run made, nothing stands but what the run put there.
bool PendingOutput::InPendingFolder(std::string_view target) const {
    std::size_t slash = target.rfind('/');
    if (slash == std::string_view::npos) return false;
    const Item* folder = Find(target.substr(0, slash));
    return folder != nullptr && folder->isFolder;
}

// A path built by joining names is looked up as it stands, without a normal copy of it.
bool PendingOutput::OutputFolderExists(const std::string& folder) const {
    bool normal = IsPlainPath(folder) && !folder.ends_with('/');
    std::string copy = normal ? std::string() : NormalOutputPath(folder);
    const std::string& target = normal ? folder : copy;
    if (const Item* pending = Find(target)) return pending->isFolder;
    return !InPendingFolder(target) && DirectoryExists(PresentPath(target));
}

// Whatever stands at the target already could not be replaced by a folder.
bool PendingOutput::CreateOutputFolder(const std::string& folder) {
    std::string target = CheckedTarget(folder);
    if (Find(target) != nullptr || PathExists(PresentPath(target))) return false;
    Item item = PendingPlace(std::move(target), true);
    if (!CreateDir(item.temporary)) return false;
    Add(std::move(item));
    return true;
}

const std::string& PendingOutput::NoteSourceFile(const std::string& path,
                                                 std::optional<bool> isLink) {
    const std::string& canonical = CanonicalOf(path, isLink);
    auto pending = byCanonical_.find(canonical);
    if (pending != byCanonical_.end()) WouldOverwriteSource(items_[pending->second].target);
    sources_.emplace(canonical, true);
    return canonical;
}

// A file is asked about twice in a row: whether it is being translated, then as a source.
const std::string& PendingOutput::CanonicalOf(const std::string& path, std::optional<bool> isLink) {
    if (path != lastPath_) {
        lastCanonical_ = CanonicalOfNew(path, isLink);
        lastPath_ = path;
    }
    return lastCanonical_;
}

// Worked out once for each folder, looked up by a view of the path's folder part.
const std::string& PendingOutput::CanonicalFolder(std::string_view folder) {
    auto known = canonicalFolders_.find(folder);
    if (known != canonicalFolders_.end()) return known->second;
    std::string named(folder);
    std::string canonical = CanonicalPath(named);
    return canonicalFolders_.emplace(std::move(named), std::move(canonical)).first->second;
}

// A link at the file itself, a name of "." or "..", and a backslash, which may separate folders
// on Windows, take the general way. Inside a folder the run made there is no link.
std::string PendingOutput::CanonicalOfNew(const std::string& path, std::optional<bool> isLink) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0 || path.find('\\') != std::string::npos) {
        return CanonicalPath(path);
    }
    std::string_view name = std::string_view(path).substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return CanonicalPath(path);
    if (!isLink.has_value()) isLink = !InPendingFolder(path) && IsLink(path);
    if (*isLink) return CanonicalPath(path);
    const std::string& folder = CanonicalFolder(std::string_view(path).substr(0, slash));
    std::string canonical;
    canonical.reserve(folder.size() + 1 + name.size());
    canonical = folder;
    if (canonical.empty() || canonical.back() != '/') canonical += '/';
    return canonical.append(name);
}

void PendingOutput::NoteSourceRead(const std::string& path, const FileStamp& stamp) {
    auto [known, added] = sourceStamps_.try_emplace(path, stamp);
    if (!added && known->second != stamp) SourceChanged(path);
}

// A site made of one version of one file and another of the next is no site the user wrote.
// Of several changed files, the report names the first in the order of their paths.
void PendingOutput::CheckSourcesUnchanged() const {
    const std::string* changed = nullptr;
    for (const auto& [path, stamp] : sourceStamps_) {
        FileStamp now;
        bool same = StampOf(path, now) && now == stamp;
        if (!same && (changed == nullptr || path < *changed)) changed = &path;
    }
    if (changed != nullptr) SourceChanged(*changed);
}

void PendingOutput::CannotMove(const Item& item) {
    Die("Cannot move '" + ReportedText(item.target) + "' into place.");
}

// A file replaces a file, a folder takes a free name: checked for all before anything moves.
void PendingOutput::CheckReplaceable(const Item& item) {
    if (item.isFolder ? PathExists(item.target) : DirectoryExists(item.target)) CannotMove(item);
}

// Only a failing system can stop a move now: what is in place stays, the rest is rolled back.
void PendingOutput::MoveIntoPlace(const Item& item) {
    if (!RenameOver(item.temporary, item.target)) CannotMove(item);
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
    sourceStamps_.clear();
    byTarget_.clear();
    byCanonical_.clear();
    lastFound_ = kNone;
    temporaryStem_.clear();
    temporaryCount_ = 0;
}

// A commit that fails rolls back what has not moved yet.
std::vector<std::string> PendingOutput::Commit() {
    try {
        return MoveAllIntoPlace();
    } catch (const FatalError&) {
        RollBack();
        throw;
    }
}

// Items inside a pending folder move with it; every other one lies in a folder that exists,
// so they move in any order.
std::vector<std::string> PendingOutput::MoveAllIntoPlace() {
    StopIfSignalled();
    CheckSourcesUnchanged();
    for (const Item& item : items_) {
        if (item.ownTemporary) CheckReplaceable(item);
    }
    std::vector<std::string> files;
    for (const Item& item : items_) {
        if (item.ownTemporary) MoveIntoPlace(item);
        if (!item.isFolder) files.push_back(item.target);
    }
    RemovePendingRemovals();
    Forget();
    return files;
}

void PendingOutput::RollBack() {
    for (const Item& item : items_) {
        if (!item.ownTemporary) continue;
        if (item.isFolder) {
            RemoveTree(item.temporary);
        } else {
            RemoveFile(item.temporary);
        }
    }
    Forget();
}
