// EditView: one view of a document: a highlighted source view with line numbers, which
// re-cases a finished word to its known spelling when it matches a word of the installation
// apart from letter case. The text, the file and their saving belong to the document; a
// view of a read-only document cannot be typed into.
#pragma once

#include <gdk/gdk.h>
#include <sigc++/connection.h>

#include <optional>
#include <string>
#include <vector>

#include "documents/document.h"
#include "documents/source_view.h"
#include "documents/word_index.h"

class EditView {
public:
    // A view of `document`, which must outlive it, with the word lists below `configFolder`.
    EditView(Document& document, const std::optional<std::string>& configFolder);
    ~EditView();
    EditView(const EditView&) = delete;
    EditView& operator=(const EditView&) = delete;

    Document& document;
    SourceView source;
    Gtk::TextView& view;
    Glib::RefPtr<Gtk::TextBuffer> buffer;    // the document's
    int lastCursor = -1;                     // cursor offset at the last handled key release
    std::optional<std::string> currentWord;  // the word being typed; "" once it was finished
    std::vector<std::string> words;          // the known words, in file order

    // Key release in the view: remembers the word being typed and re-cases it once it is
    // finished. Always lets the event go on to the view.
    bool onKeyPress(GdkEventKey* event);

    // True when `offset` lies neither inside a double-quoted string nor after a "'" comment
    // mark on its line.
    bool CheckForString(int offset) const;

    // The ASCII letters and digits that end at character `offset`, last character first.
    std::string TokenLeftOfCursor(int offset) const;

private:
    void ForgetWord();
    void FinishWord(int cursor);
    void ReplaceWordEndingAt(int end, const std::string& spelling);

    WordIndex wordIndex;
    sigc::connection keyReleaseConnection;
    sigc::connection buttonPressConnection;
    sigc::connection cursorMoveConnection;
    sigc::connection loadedConnection;
};
