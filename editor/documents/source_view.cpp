// Creates the language manager, buffer and view through the C interface and hands the
// buffer and view to the rest of the editor as the toolkit's C++ text classes, which they
// derive from. Each object is held by one reference of ours, dropped in the destructor.
#include "documents/source_view.h"

#include <gtksourceview/gtksource.h>

namespace {

// The language folder is the only place searched; without one the list is empty, so no language is
// found and HasLanguage reports false.
GtkSourceLanguageManager* CreateLanguageManager(const std::optional<std::string>& languageFolder) {
    GtkSourceLanguageManager* manager = gtk_source_language_manager_new();
    const gchar* folders[] = {languageFolder ? languageFolder->c_str() : nullptr, nullptr};
    gtk_source_language_manager_set_search_path(manager, const_cast<gchar**>(folders));
    return manager;
}

void ScrollToCursor(GtkSourceView* view) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
    gtk_text_view_scroll_to_mark(GTK_TEXT_VIEW(view), gtk_text_buffer_get_insert(buffer), 0.1,
                                 FALSE, 0, 0);
}

}  // namespace

// The language belongs to the manager, which is kept for the buffer's life and never unreferenced
// separately; an unknown id gives a null language, leaving the buffer without highlighting.
SourceBuffer::SourceBuffer(const std::optional<std::string>& languageFolder,
                           const std::string& languageId)
    : languageManager(CreateLanguageManager(languageFolder)),
      language(gtk_source_language_manager_get_language(languageManager, languageId.c_str())),
      buffer(gtk_source_buffer_new(nullptr)) {
    gtk_source_buffer_set_language(buffer, language);
    gtk_source_buffer_set_highlight_syntax(buffer, TRUE);
    gtk_source_buffer_set_highlight_matching_brackets(buffer, TRUE);
}

SourceBuffer::~SourceBuffer() {
    g_object_unref(buffer);
    g_object_unref(languageManager);
}

// Wrapping with take_copy adds a reference, so the caller's RefPtr does not consume the one this
// object drops in its destructor.
Glib::RefPtr<Gtk::TextBuffer> SourceBuffer::Buffer() const {
    return Glib::wrap(GTK_TEXT_BUFFER(buffer), true);
}

GtkSourceBuffer* SourceBuffer::gobj() const { return buffer; }

void SourceBuffer::SetInitialText(const std::string& text) {
    // Loading the text as a non-undoable action keeps undo from returning the document to an empty
    // buffer; the cursor is then put at the start, since setting the text leaves it at the end.
    gtk_source_buffer_begin_not_undoable_action(buffer);
    gtk_text_buffer_set_text(GTK_TEXT_BUFFER(buffer), text.data(), static_cast<gint>(text.size()));
    gtk_source_buffer_end_not_undoable_action(buffer);
    GtkTextIter start;
    gtk_text_buffer_get_start_iter(GTK_TEXT_BUFFER(buffer), &start);
    gtk_text_buffer_place_cursor(GTK_TEXT_BUFFER(buffer), &start);
}

bool SourceBuffer::HasLanguage() const { return language != nullptr; }

// Reports the path actually in use, so a caller can tell where a missing language was looked for.
std::vector<std::string> SourceBuffer::LanguageSearchPath() const {
    std::vector<std::string> folders;
    for (const gchar* const* folder = gtk_source_language_manager_get_search_path(languageManager);
         *folder != nullptr; ++folder) {
        folders.emplace_back(*folder);
    }
    return folders;
}

bool SourceBuffer::IsInContextClass(int offset, const std::string& contextClass) const {
    GtkTextIter start, end, at;
    gtk_text_buffer_get_bounds(GTK_TEXT_BUFFER(buffer), &start, &end);
    // Context classes exist only for highlighted text, so the whole buffer is highlighted first;
    // otherwise an offset outside the drawn part would report no class. The cost grows with the
    // buffer's length.
    gtk_source_buffer_ensure_highlight(buffer, &start, &end);
    gtk_text_buffer_get_iter_at_offset(GTK_TEXT_BUFFER(buffer), &at, offset);
    return gtk_source_buffer_iter_has_context_class(buffer, &at, contextClass.c_str());
}

// The buffer gets a reference of our own; the new view starts floating, and ref_sink turns that
// into our reference, so the widget outlives removal from any container until the destructor.
SourceView::SourceView(SourceBuffer& source)
    : buffer(GTK_SOURCE_BUFFER(g_object_ref(source.gobj()))),
      view(GTK_SOURCE_VIEW(gtk_source_view_new_with_buffer(buffer))) {
    g_object_ref_sink(view);
    gtk_source_view_set_show_line_numbers(view, TRUE);
    // The desktop's monospace font, and the habits of a code editor.
    gtk_text_view_set_monospace(GTK_TEXT_VIEW(view), TRUE);
    gtk_source_view_set_tab_width(view, 4);
    gtk_source_view_set_auto_indent(view, TRUE);
    gtk_source_view_set_highlight_current_line(view, TRUE);
}

SourceView::~SourceView() {
    g_object_unref(view);
    g_object_unref(buffer);
}

// Returns the toolkit's wrapper of the view, which stays tied to the widget and is not a new
// reference.
Gtk::TextView& SourceView::Widget() const { return *Glib::wrap(GTK_TEXT_VIEW(view)); }

Glib::RefPtr<Gtk::TextBuffer> SourceView::Buffer() const {
    return Glib::wrap(GTK_TEXT_BUFFER(buffer), true);
}

bool SourceView::ShowsLineNumbers() const { return gtk_source_view_get_show_line_numbers(view); }

EditingSettings SourceView::Settings() const {
    return {static_cast<bool>(gtk_text_view_get_monospace(GTK_TEXT_VIEW(view))),
            gtk_source_view_get_tab_width(view),
            static_cast<bool>(gtk_source_view_get_auto_indent(view)),
            static_cast<bool>(gtk_source_buffer_get_highlight_matching_brackets(buffer)),
            static_cast<bool>(gtk_source_view_get_highlight_current_line(view))};
}

// Lines count from 1: in a three-line buffer, 3 moves to the line at index 2, while 0 or 4 give
// false and leave the cursor where it is.
bool SourceView::GoToLine(int line) {
    GtkTextBuffer* textBuffer = GTK_TEXT_BUFFER(buffer);
    if (line < 1 || line > gtk_text_buffer_get_line_count(textBuffer)) return false;
    GtkTextIter start;
    gtk_text_buffer_get_iter_at_line(textBuffer, &start, line - 1);
    PlaceCursor(Gtk::TextIter(&start));
    return true;
}

// Placing the cursor moves the selection bound too, so any selection is dropped before scrolling.
void SourceView::PlaceCursor(const Gtk::TextIter& at) {
    gtk_text_buffer_place_cursor(GTK_TEXT_BUFFER(buffer), at.gobj());
    ScrollToCursor(view);
}
