// TextSearch: finding and replacing plain text in one source buffer, with the highlighting
// library's search over that buffer (which also marks every match while it exists). The
// find bar decides what to look for and where the focus goes; this unit only moves the
// selection and edits the text.
#pragma once

#include <gtkmm/textbuffer.h>

#include <string>

typedef struct _GtkSourceSearchContext GtkSourceSearchContext;

struct SearchOptions {
    std::string text;  // plain text, no patterns; empty finds nothing
    bool matchCase = false;
    bool wholeWord = false;
};

class TextSearch {
public:
    // `buffer` must be a buffer made by SourceView.
    explicit TextSearch(const Glib::RefPtr<Gtk::TextBuffer>& buffer);
    ~TextSearch();
    TextSearch(const TextSearch&) = delete;
    TextSearch& operator=(const TextSearch&) = delete;

    const Glib::RefPtr<Gtk::TextBuffer>& Buffer() const;
    void SetOptions(const SearchOptions& options);

    // Select the next match after the current one or the selection (the previous one
    // before it), wrapping around at the end (the start); false when there is none.
    bool SelectNext();
    bool SelectPrevious();

    // Replaces the current match, as one undo step, and then selects the next one; without
    // a current match only selects the next. The current match is the selection when it is
    // exactly a match, or else the match selected last while the cursor is still at its
    // start. False when nothing was replaced.
    bool ReplaceSelectedAndSelectNext(const std::string& replacement);

    // Replaces every match as one undo step; the number replaced.
    int ReplaceAll(const std::string& replacement);

private:
    bool IsMatch(const Gtk::TextIter& start, const Gtk::TextIter& end) const;
    bool CurrentMatch(Gtk::TextIter& start, Gtk::TextIter& end) const;
    void SelectMatch(const Gtk::TextIter& start, const Gtk::TextIter& end);

    Glib::RefPtr<Gtk::TextBuffer> buffer;
    GtkSourceSearchContext* search;
    // The match selected last. Focusing another widget's text takes the selection away
    // from the buffer, leaving the cursor at the match's start.
    Glib::RefPtr<Gtk::TextMark> matchStart;
    Glib::RefPtr<Gtk::TextMark> matchEnd;
};
