// Loading, saving and watching one document's file. The monitor's events are only a hint:
// whether the file really changed is decided by comparing its version on disk with the one
// the document last read or wrote, so the document's own saves never count, and an edit in
// several writes is reported once it is complete.
#include "documents/document.h"

#include <giomm/file.h>

#include "support/file_io.h"

namespace {

// Text a buffer can hold: NUL bytes and invalid sequences become U+FFFD.
std::string DisplayableText(const std::string& bytes) {
    std::string withoutNul;
    withoutNul.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '\0') {
            withoutNul += "\xEF\xBF\xBD";
        } else {
            withoutNul += c;
        }
    }
    gchar* valid = g_utf8_make_valid(withoutNul.data(), static_cast<gssize>(withoutNul.size()));
    std::string text(valid);
    g_free(valid);
    return text;
}

bool IsUtf8Text(const std::string& bytes) {
    return g_utf8_validate(bytes.data(), static_cast<gssize>(bytes.size()), nullptr);
}

// A plain change is followed by the hint that the writer is done; acting on the change
// itself would read a file that is half written.
bool MayEndAChange(Gio::FileMonitorEvent event) {
    switch (event) {
        case Gio::FILE_MONITOR_EVENT_CHANGES_DONE_HINT:
        case Gio::FILE_MONITOR_EVENT_DELETED:
        case Gio::FILE_MONITOR_EVENT_CREATED:
        case Gio::FILE_MONITOR_EVENT_MOVED_IN:
        case Gio::FILE_MONITOR_EVENT_MOVED_OUT:
        case Gio::FILE_MONITOR_EVENT_RENAMED: return true;
        default: return false;
    }
}

const char* const kKeptReadOnly = "\nIt is opened read-only, so that saving cannot overwrite it.";

}  // namespace

Document::Document(const std::string& filePath, const std::optional<std::string>& configFolder)
    : filePath(filePath), source(configFolder, "lua"), buffer(source.Buffer()) {
    Watch();
}

Document::~Document() {
    if (monitor) monitor->cancel();
}

// A file that cannot be watched (its folder is gone, say) is simply not watched; saving
// still notices a change made meanwhile.
void Document::Watch() {
    try {
        monitor = Gio::File::create_for_path(filePath)->monitor_file();
    } catch (const Glib::Error&) {
        return;
    }
    monitor->signal_changed().connect([this](const Glib::RefPtr<Gio::File>&,
                                             const Glib::RefPtr<Gio::File>&,
                                             Gio::FileMonitorEvent event) { OnFileEvent(event); });
}

void Document::OnFileEvent(Gio::FileMonitorEvent event) {
    if (MayEndAChange(event) && ChangedOnDisk()) changedOnDisk.emit();
}

const std::string& Document::FilePath() const { return filePath; }

SourceBuffer& Document::Source() { return source; }

Glib::RefPtr<Gtk::TextBuffer> Document::Buffer() const { return buffer; }

// The version is taken before reading, so a change made while the file is read counts as a
// change made afterwards.
std::optional<std::string> Document::Load() {
    diskVersion.Remember(filePath);
    const FileRead file = ReadWholeFile(filePath);
    if (file.missing) return file.error;
    std::optional<std::string> problem;
    readOnly = false;
    if (!file.error.empty()) {
        ShowReadOnly("");
        problem = file.error + kKeptReadOnly;
    } else if (!IsUtf8Text(file.contents)) {
        ShowReadOnly(DisplayableText(file.contents));
        problem = "'" + filePath + "' is not valid UTF-8 text." + kKeptReadOnly;
    } else {
        source.SetInitialText(file.contents);
    }
    buffer->set_modified(false);
    loaded.emit();
    return problem;
}

std::optional<std::string> Document::Save() {
    if (readOnly) return std::nullopt;
    std::optional<std::string> error = ReplaceFileContents(filePath, buffer->get_text().raw());
    if (!error) {
        diskVersion.Remember(filePath);
        buffer->set_modified(false);
    }
    return error;
}

bool Document::IsReadOnly() const { return readOnly; }

bool Document::HasUnsavedChanges() const { return buffer->get_modified(); }

bool Document::ChangedOnDisk() const { return diskVersion.ChangedSince(filePath); }

bool Document::FileExists() const { return Gio::File::create_for_path(filePath)->query_exists(); }

void Document::KeepText() { diskVersion.Remember(filePath); }

sigc::signal<void()>& Document::signal_changed_on_disk() { return changedOnDisk; }

sigc::signal<void()>& Document::signal_loaded() { return loaded; }

void Document::ShowReadOnly(const std::string& text) {
    readOnly = true;
    source.SetInitialText(text);
}
