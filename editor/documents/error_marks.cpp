// The gutter icon is a source mark of our own category, which the view draws with the
// attributes set for that category; the underline is a tag with the error underline style.
// The underline covers the line from its first non-blank character to its end, so that
// the indentation stays unmarked.
#include "documents/error_marks.h"

#include <gtksourceview/gtksource.h>

#include <algorithm>

namespace {

// Above the other marks a view may show, so the error stays visible.
constexpr int kPriority = 100;

GtkTextIter LineStart(GtkTextBuffer* buffer, int line) {
    GtkTextIter at;
    const int last = gtk_text_buffer_get_line_count(buffer) - 1;
    gtk_text_buffer_get_iter_at_line(buffer, &at, std::clamp(line - 1, 0, last));
    return at;
}

// Unlike the marks the buffer makes, ours keeps to the right of text typed at its place, so
// that a line opened above the error by Enter at the line's start does not take the mark.
GtkSourceMark* NewMark() {
    return GTK_SOURCE_MARK(g_object_new(GTK_SOURCE_TYPE_MARK, "category", ErrorMarks::kCategory,
                                        "left-gravity", FALSE, nullptr));
}

}  // namespace

ErrorMarks::ErrorMarks(Gtk::TextView& textView)
    : view(GTK_SOURCE_VIEW(g_object_ref(textView.gobj()))),
      buffer(GTK_SOURCE_BUFFER(g_object_ref(gtk_text_view_get_buffer(textView.gobj())))),
      attributes(gtk_source_mark_attributes_new()),
      tooltipHandler(g_signal_connect(attributes, "query-tooltip-text",
                                      G_CALLBACK(&ErrorMarks::TooltipText), this)),
      underline(Glib::wrap(gtk_text_buffer_create_tag(GTK_TEXT_BUFFER(buffer), nullptr, "underline",
                                                      PANGO_UNDERLINE_ERROR, nullptr),
                           true)) {
    gtk_source_mark_attributes_set_icon_name(attributes, "dialog-error");
    gtk_source_view_set_mark_attributes(view, kCategory, attributes, kPriority);
    gtk_source_view_set_show_line_marks(view, TRUE);
}

ErrorMarks::~ErrorMarks() {
    Clear();
    g_signal_handler_disconnect(attributes, tooltipHandler);
    gtk_text_tag_table_remove(gtk_text_buffer_get_tag_table(GTK_TEXT_BUFFER(buffer)),
                              underline->gobj());
    g_object_unref(attributes);
    g_object_unref(buffer);
    g_object_unref(view);
}

void ErrorMarks::Show(int line, const std::string& text) {
    Clear();
    GtkTextBuffer* textBuffer = GTK_TEXT_BUFFER(buffer);
    GtkTextIter start = LineStart(textBuffer, line);
    mark = NewMark();
    gtk_text_buffer_add_mark(textBuffer, GTK_TEXT_MARK(mark), &start);
    g_object_unref(mark);  // the buffer keeps it
    message = text;
    while (!gtk_text_iter_ends_line(&start) && g_unichar_isspace(gtk_text_iter_get_char(&start))) {
        gtk_text_iter_forward_char(&start);
    }
    GtkTextIter end = start;
    if (!gtk_text_iter_ends_line(&end)) gtk_text_iter_forward_to_line_end(&end);
    gtk_text_buffer_apply_tag(textBuffer, underline->gobj(), &start, &end);
}

void ErrorMarks::Clear() {
    if (mark == nullptr) return;
    GtkTextBuffer* textBuffer = GTK_TEXT_BUFFER(buffer);
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(textBuffer, &start, &end);
    gtk_text_buffer_remove_tag(textBuffer, underline->gobj(), &start, &end);
    gtk_text_buffer_delete_mark(textBuffer, GTK_TEXT_MARK(mark));
    mark = nullptr;
    message.clear();
}

std::optional<int> ErrorMarks::Line() const {
    if (mark == nullptr) return std::nullopt;
    GtkTextIter at;
    gtk_text_buffer_get_iter_at_mark(GTK_TEXT_BUFFER(buffer), &at, GTK_TEXT_MARK(mark));
    return gtk_text_iter_get_line(&at) + 1;
}

const std::string& ErrorMarks::Message() const { return message; }

Glib::RefPtr<Gtk::TextTag> ErrorMarks::UnderlineTag() const { return underline; }

// The view asks when the pointer rests on the icon; the caller frees the text.
char* ErrorMarks::TooltipText(GtkSourceMarkAttributes*, GtkSourceMark*, void* self) {
    return g_strdup(static_cast<ErrorMarks*>(self)->message.c_str());
}
