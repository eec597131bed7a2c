// Document: one open source file apart from any view of it: its text in a highlighted
// buffer, the file's full path, the version of the file last read or written, whether the
// text may be written back, and whether it is saved. A file that is not valid UTF-8 text is
// shown read-only and never written back. While the document lives, it watches its file and
// reports the changes other programs make to it, so a stale text is noticed at once.
#pragma once

#include <giomm/filemonitor.h>
#include <sigc++/signal.h>

#include <optional>
#include <string>

#include "documents/source_view.h"
#include "support/disk_version.h"

class Document {
public:
    // The document of the file at `filePath`, highlighted with the definition found in
    // `configFolder`; empty until it is loaded.
    Document(const std::string& filePath, const std::optional<std::string>& configFolder);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::string& FilePath() const;
    SourceBuffer& Source();
    Glib::RefPtr<Gtk::TextBuffer> Buffer() const;

    // Reads the file into the buffer. Returns a message for the user when the file could
    // not be read or is not UTF-8 text; the latter is shown read-only with its invalid bytes
    // replaced, as is a file that exists but cannot be read. A missing file leaves the text,
    // and whether it is saved, as they were.
    std::optional<std::string> Load();

    // Replaces the file's contents with the buffer's text; a read-only document is never
    // written. Returns the reason when writing failed.
    std::optional<std::string> Save();

    bool IsReadOnly() const;
    bool HasUnsavedChanges() const;
    // True when another program changed, replaced or removed the file since the last Load
    // or Save (or KeepText).
    bool ChangedOnDisk() const;
    bool FileExists() const;

    // Takes the file as it is on disk now for the version the text belongs to, leaving the
    // text as it is: the user keeps the editor's text over another program's change, and
    // the next save writes it without asking.
    void KeepText();

    // Emitted when the monitor sees another program change, replace or remove the file;
    // never for the document's own loads and saves.
    sigc::signal<void()>& signal_changed_on_disk();
    // Emitted after a Load, which may have changed whether the document is read-only.
    sigc::signal<void()>& signal_loaded();

private:
    void Watch();
    void OnFileEvent(Gio::FileMonitorEvent event);
    void ShowReadOnly(const std::string& text);

    std::string filePath;
    SourceBuffer source;
    Glib::RefPtr<Gtk::TextBuffer> buffer;
    bool readOnly = false;
    DiskVersion diskVersion;
    Glib::RefPtr<Gio::FileMonitor> monitor;
    sigc::signal<void()> changedOnDisk;
    sigc::signal<void()> loaded;
};
