// DeclaredNameIndex: the names declared in one text buffer, kept up to date as the buffer
// changes without reading the buffer on every key. An edit only marks the lines it touched;
// they are read again when the names are next asked for, so typing in a long file costs
// the same as in a short one and the reading happens when completion needs it.
#pragma once

#include <gtkmm/textbuffer.h>
#include <sigc++/connection.h>

#include <cstdint>
#include <string>
#include <vector>

#include "documents/declared_names.h"

class DeclaredNameIndex {
public:
    explicit DeclaredNameIndex(const Glib::RefPtr<Gtk::TextBuffer>& buffer);
    ~DeclaredNameIndex();
    DeclaredNameIndex(const DeclaredNameIndex&) = delete;
    DeclaredNameIndex& operator=(const DeclaredNameIndex&) = delete;

    const Glib::RefPtr<Gtk::TextBuffer>& Buffer() const;

    // The names the buffer declares now; reads the lines changed since the last call (all
    // of them the first time).
    const NameCounts& Names();

private:
    void OnInserted(const Gtk::TextIter& end);
    void OnErased(const Gtk::TextIter& at);
    void MarkChanged(int line);
    void ReadAll();
    bool ReadAllByLineFeeds();
    void ReadChangedLines();
    std::vector<std::string> NamesOnLineAt(const Gtk::TextIter& start) const;
    void Remember(uint32_t& line, std::vector<std::string> declared);
    void Forget(uint32_t& line);

    Glib::RefPtr<Gtk::TextBuffer> buffer;
    NameCounts names;
    // Per buffer line: the slot holding the names it declared when last read (0: none),
    // with kChanged set when it has changed since. Plain numbers, so that a line break in
    // a long buffer moves only these and not the names.
    std::vector<uint32_t> lines;
    std::vector<std::vector<std::string>> slots{1};  // slot 0 stays empty
    std::vector<uint32_t> freeSlots;
    bool allChanged = true;
    bool anyChanged = false;
    sigc::connection insertConnection;
    sigc::connection eraseConnection;
};
