// SourceBuffer and SourceView: the one place that uses the source-view widget library,
// through its C interface. A SourceBuffer is a document's text, highlighted in the language
// its own language manager found; a SourceView shows such a buffer, set up for editing code,
// and puts its cursor on a line. The rest of the editor sees them as an ordinary text buffer
// and view.
#pragma once

#include <gtkmm/textbuffer.h>
#include <gtkmm/textview.h>

#include <optional>
#include <string>
#include <vector>

typedef struct _GtkSourceBuffer GtkSourceBuffer;
typedef struct _GtkSourceLanguage GtkSourceLanguage;
typedef struct _GtkSourceLanguageManager GtkSourceLanguageManager;
typedef struct _GtkSourceView GtkSourceView;

// How the view shows and edits code.
struct EditingSettings {
    bool monospace;
    unsigned tabWidth;
    bool autoIndent;
    bool matchingBrackets;
    bool currentLineHighlighted;
};

class SourceBuffer {
public:
    // Looks up `languageId` in `languageFolder` alone (the system folders are not searched);
    // without the folder, or without a definition of that id in it, nothing is highlighted.
    SourceBuffer(const std::optional<std::string>& languageFolder, const std::string& languageId);
    ~SourceBuffer();
    SourceBuffer(const SourceBuffer&) = delete;
    SourceBuffer& operator=(const SourceBuffer&) = delete;

    Glib::RefPtr<Gtk::TextBuffer> Buffer() const;
    GtkSourceBuffer* gobj() const;

    // Replaces the whole text as the document's starting point, with the cursor at its
    // start: undo never goes back across it to the earlier text.
    void SetInitialText(const std::string& text);

    bool HasLanguage() const;
    std::vector<std::string> LanguageSearchPath() const;

    // Whether the character at `offset` was highlighted as part of a context of the
    // given class ("string", "comment", ...), highlighting the whole buffer first if needed.
    bool IsInContextClass(int offset, const std::string& contextClass) const;

private:
    GtkSourceLanguageManager* languageManager;
    GtkSourceLanguage* language;  // owned by languageManager; null when none was found
    GtkSourceBuffer* buffer;
};

class SourceView {
public:
    // A view on `buffer`, which must outlive it.
    explicit SourceView(SourceBuffer& buffer);
    ~SourceView();
    SourceView(const SourceView&) = delete;
    SourceView& operator=(const SourceView&) = delete;

    Gtk::TextView& Widget() const;
    Glib::RefPtr<Gtk::TextBuffer> Buffer() const;

    bool ShowsLineNumbers() const;
    EditingSettings Settings() const;

    // Puts the cursor at the start of line `line` (counted from 1) and scrolls to it; false
    // when the buffer has no such line.
    bool GoToLine(int line);
    // Puts the cursor at `at` and scrolls it into view.
    void PlaceCursor(const Gtk::TextIter& at);

private:
    GtkSourceBuffer* buffer;  // referenced by the view as well
    GtkSourceView* view;
};
