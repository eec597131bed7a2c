// SourceView: the one place that uses the source-view widget library, through its C
// interface. It owns a highlighting buffer and the view on it, set up for editing code, the
// language manager that found the buffer's language and the search over the buffer; the
// rest of the editor sees them as an ordinary text view and text buffer.
#pragma once

#include <gtkmm/textbuffer.h>
#include <gtkmm/textview.h>

#include <optional>
#include <string>
#include <vector>

typedef struct _GtkSourceBuffer GtkSourceBuffer;
typedef struct _GtkSourceLanguage GtkSourceLanguage;
typedef struct _GtkSourceLanguageManager GtkSourceLanguageManager;
typedef struct _GtkSourceSearchContext GtkSourceSearchContext;
typedef struct _GtkSourceView GtkSourceView;

// How the view shows and edits code.
struct EditingSettings {
    bool monospace;
    unsigned tabWidth;
    bool autoIndent;
    bool matchingBrackets;
    bool currentLineHighlighted;
};

class SourceView {
public:
    // Looks up `languageId` in `languageFolder` alone (the system folders are not searched);
    // without the folder, or without a definition of that id in it, nothing is highlighted.
    SourceView(const std::optional<std::string>& languageFolder, const std::string& languageId);
    ~SourceView();
    SourceView(const SourceView&) = delete;
    SourceView& operator=(const SourceView&) = delete;

    Gtk::TextView& Widget() const;
    Glib::RefPtr<Gtk::TextBuffer> Buffer() const;

    // Replaces the whole text as the document's starting point, with the cursor at its
    // start: undo never goes back across it to the empty buffer.
    void SetInitialText(const std::string& text);

    bool HasLanguage() const;
    std::vector<std::string> LanguageSearchPath() const;
    bool ShowsLineNumbers() const;
    EditingSettings Settings() const;

    // Selects the next occurrence of `text` (ignoring case) after the selection, wrapping
    // around at the end, and scrolls to it; false when it does not occur.
    bool SelectNextMatch(const std::string& text);
    // Puts the cursor at the start of line `line` (counted from 1) and scrolls to it; false
    // when the buffer has no such line.
    bool GoToLine(int line);
    // Puts the cursor at `at` and scrolls it into view.
    void PlaceCursor(const Gtk::TextIter& at);

    // Whether the character at `offset` was highlighted as part of a context of the
    // given class ("string", "comment", ...), highlighting the whole buffer first if needed.
    bool IsInContextClass(int offset, const std::string& contextClass) const;

private:
    GtkSourceLanguageManager* languageManager;
    GtkSourceLanguage* language;  // owned by languageManager; null when none was found
    GtkSourceBuffer* buffer;
    GtkSourceView* view;
    GtkSourceSearchContext* search = nullptr;  // created by the first search
};
