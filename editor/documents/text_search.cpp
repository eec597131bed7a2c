// The search context is created with its own settings; options are copied into them before
// each search. Replacements are grouped in a user action, which the source buffer's undo
// takes back in one step.
#include "documents/text_search.h"

#include <gtksourceview/gtksource.h>

// Both marks start at the buffer's start, so they span no text until a match is selected, and
// IsMatch refuses an empty span.
TextSearch::TextSearch(const Glib::RefPtr<Gtk::TextBuffer>& buffer)
    : buffer(buffer),
      search(gtk_source_search_context_new(GTK_SOURCE_BUFFER(buffer->gobj()), nullptr)) {
    // With wrap-around on, a forward search past the last match goes on from the start, and a
    // backward one past the first goes on from the end.
    gtk_source_search_settings_set_wrap_around(gtk_source_search_context_get_settings(search),
                                               TRUE);
    // matchStart keeps left gravity and matchEnd right gravity, so text typed exactly at either
    // edge of the remembered match lands between the marks.
    matchStart = buffer->create_mark(buffer->begin(), true);
    matchEnd = buffer->create_mark(buffer->begin(), false);
}

// The buffer is shared and may outlive this object, so its marks are removed here; the context
// made in the constructor is released.
TextSearch::~TextSearch() {
    buffer->delete_mark(matchStart);
    buffer->delete_mark(matchEnd);
    g_object_unref(search);
}

const Glib::RefPtr<Gtk::TextBuffer>& TextSearch::Buffer() const { return buffer; }

void TextSearch::SetOptions(const SearchOptions& options) {
    GtkSourceSearchSettings* settings = gtk_source_search_context_get_settings(search);
    gtk_source_search_settings_set_search_text(
        settings, options.text.empty() ? nullptr : options.text.c_str());
    gtk_source_search_settings_set_case_sensitive(settings, options.matchCase);
    gtk_source_search_settings_set_at_word_boundaries(settings, options.wholeWord);
}

bool TextSearch::SelectNext() {
    Gtk::TextIter start, end;
    // The search starts at the end of the current match, so that match is not found again; with no
    // selection both bounds are the cursor.
    if (!CurrentMatch(start, end)) buffer->get_selection_bounds(start, end);
    GtkTextIter foundStart, foundEnd;
    if (!gtk_source_search_context_forward2(search, end.gobj(), &foundStart, &foundEnd, nullptr)) {
        return false;
    }
    SelectMatch(Gtk::TextIter(&foundStart), Gtk::TextIter(&foundEnd));
    return true;
}

bool TextSearch::SelectPrevious() {
    Gtk::TextIter start, end;
    if (!CurrentMatch(start, end)) buffer->get_selection_bounds(start, end);
    GtkTextIter foundStart, foundEnd;
    // Searching backward from the start finds the match that ends before the current one or the
    // selection.
    if (!gtk_source_search_context_backward2(search, start.gobj(), &foundStart, &foundEnd,
                                             nullptr)) {
        return false;
    }
    SelectMatch(Gtk::TextIter(&foundStart), Gtk::TextIter(&foundEnd));
    return true;
}

void TextSearch::SelectMatch(const Gtk::TextIter& start, const Gtk::TextIter& end) {
    buffer->select_range(start, end);
    buffer->move_mark(matchStart, start);
    buffer->move_mark(matchEnd, end);
}

// A match found from `start` that ends at `end` is the text between them.
bool TextSearch::IsMatch(const Gtk::TextIter& start, const Gtk::TextIter& end) const {
    GtkTextIter foundStart, foundEnd;
    // A forward search from `start` may find a later match, so both ends must agree: searching for
    // "ab" over a selected "abab" finds offsets 0 to 2, not 0 to 4, so that selection is no match.
    return start != end &&
           gtk_source_search_context_forward2(search, start.gobj(), &foundStart, &foundEnd,
                                              nullptr) &&
           gtk_text_iter_equal(&foundStart, start.gobj()) &&
           gtk_text_iter_equal(&foundEnd, end.gobj());
}

bool TextSearch::CurrentMatch(Gtk::TextIter& start, Gtk::TextIter& end) const {
    if (buffer->get_selection_bounds(start, end)) return IsMatch(start, end);
    start = matchStart->get_iter();
    end = matchEnd->get_iter();
    // When nothing is selected, the remembered match counts only while the cursor sits at its
    // start, so moving the cursor away drops it.
    return start == buffer->get_insert()->get_iter() && IsMatch(start, end);
}

bool TextSearch::ReplaceSelectedAndSelectNext(const std::string& replacement) {
    Gtk::TextIter start, end;
    bool replaced = false;
    if (CurrentMatch(start, end)) {
        buffer->begin_user_action();
        replaced = gtk_source_search_context_replace2(
            search, start.gobj(), end.gobj(), replacement.c_str(),
            static_cast<gint>(replacement.size()), nullptr);
        buffer->end_user_action();
        // The search goes on after the replacement, so a replacement that contains the
        // text is not found again at once.
        if (replaced) buffer->place_cursor(end);
    }
    // This runs whether or not anything was replaced; after a replacement the cursor has left
    // matchStart, so the search goes on from the cursor.
    SelectNext();
    return replaced;
}

int TextSearch::ReplaceAll(const std::string& replacement) {
    buffer->begin_user_action();
    const guint count = gtk_source_search_context_replace_all(
        search, replacement.c_str(), static_cast<gint>(replacement.size()), nullptr);
    buffer->end_user_action();
    return static_cast<int>(count);
}
