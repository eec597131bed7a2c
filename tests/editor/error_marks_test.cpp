// Error marks in a source view: the underline over the line's text and not its indentation,
// the gutter mark with the message as its tooltip, both moving with edits above the line,
// taken away by Clear, and the document's undo history and modified flag untouched.
#include "documents/error_marks.h"

#include <gtest/gtest.h>
#include <gtksourceview/gtksource.h>

#include "documents/source_view.h"

namespace {

class ErrorMarksTest : public testing::Test {
protected:
    ErrorMarksTest() { text.SetInitialText("Print 1\n\tLocal a = zz\nPrint 3"); }
    GtkSourceBuffer* Buffer() { return GTK_SOURCE_BUFFER(source.Buffer()->gobj()); }
    // Walks the buffer one character at a time and keeps each character that carries the underline
    // tag. The cast to char is enough because the text here is all ASCII.
    std::string Underlined() {
        std::string text;
        for (Gtk::TextIter at = source.Buffer()->begin(); !at.is_end(); at.forward_char()) {
            if (at.has_tag(marks.UnderlineTag())) text += static_cast<char>(at.get_char());
        }
        return text;
    }
    // The lines, counted from 1, that hold an error mark in the gutter.
    std::vector<int> MarkedLines() {
        // Buffer lines count from 0, so each line found is reported one higher, matching the
        // numbers Show takes. The list GtkSourceView returns is freed each time, even when it is
        // empty.
        std::vector<int> lines;
        for (int line = 0; line < source.Buffer()->get_line_count(); ++line) {
            GSList* found =
                gtk_source_buffer_get_source_marks_at_line(Buffer(), line, ErrorMarks::kCategory);
            if (found != nullptr) lines.push_back(line + 1);
            g_slist_free(found);
        }
        return lines;
    }
    // Reads the tooltip that the view's mark attributes give for the mark on the first marked
    // line. This needs at least one marked line, because at(0) throws otherwise. The returned
    // string is newly allocated, so it is copied and then freed with g_free.
    std::string Tooltip() {
        GtkSourceView* view = GTK_SOURCE_VIEW(source.Widget().gobj());
        gint priority = 0;
        GtkSourceMarkAttributes* attributes =
            gtk_source_view_get_mark_attributes(view, ErrorMarks::kCategory, &priority);
        GSList* found = gtk_source_buffer_get_source_marks_at_line(
            Buffer(), MarkedLines().at(0) - 1, ErrorMarks::kCategory);
        gchar* text =
            gtk_source_mark_attributes_get_tooltip_text(attributes, GTK_SOURCE_MARK(found->data));
        g_slist_free(found);
        std::string tooltip = text;
        g_free(text);
        return tooltip;
    }

    // The declaration order matters: the view is built on the buffer and the marks on the view.
    // Members are destroyed in reverse, so the marks go before the view they draw on.
    SourceBuffer text{std::nullopt, "lua"};
    SourceView source{text};
    ErrorMarks marks{source.Widget()};
};

TEST_F(ErrorMarksTest, MarksTheLineInTheTextAndTheGutter) {
    marks.Show(2, "Identifier not found - zz");
    EXPECT_EQ(Underlined(), "Local a = zz");
    EXPECT_EQ(MarkedLines(), std::vector<int>{2});
    EXPECT_EQ(Tooltip(), "Identifier not found - zz");
    EXPECT_TRUE(gtk_source_view_get_show_line_marks(GTK_SOURCE_VIEW(source.Widget().gobj())));
    marks.Show(3, "Unexpected end of line");
    EXPECT_EQ(Underlined(), "Print 3");
    EXPECT_EQ(MarkedLines(), std::vector<int>{3});
    EXPECT_EQ(Tooltip(), "Unexpected end of line");
    marks.Clear();
    EXPECT_EQ(Underlined(), "");
    EXPECT_EQ(MarkedLines(), std::vector<int>{});
    EXPECT_EQ(marks.Line(), std::nullopt);
}

TEST_F(ErrorMarksTest, LinesOutsideTheTextMarkItsEnds) {
    const std::pair<int, int> cases[] = {{0, 1}, {-4, 1}, {3, 3}, {99, 3}};
    for (const auto& [reported, marked] : cases) {
        marks.Show(reported, "m");
        EXPECT_EQ(marks.Line(), marked) << reported;
        EXPECT_EQ(MarkedLines(), std::vector<int>{marked}) << reported;
    }
}

TEST_F(ErrorMarksTest, TheMarkMovesWithEditsAboveIt) {
    marks.Show(2, "m");
    const Glib::RefPtr<Gtk::TextBuffer> buffer = source.Buffer();
    // Two lines inserted above push the marked line from 2 to 4.
    buffer->insert(buffer->begin(), "Print 0\nPrint 0\n");
    EXPECT_EQ(marks.Line(), 4);
    EXPECT_EQ(MarkedLines(), std::vector<int>{4});
    EXPECT_EQ(Underlined(), "Local a = zz");
    buffer->insert(buffer->get_iter_at_line(3), "\n");  // a new line typed at its start
    EXPECT_EQ(marks.Line(), 5);
    buffer->erase(buffer->begin(), buffer->get_iter_at_line(3));
    EXPECT_EQ(marks.Line(), 2);
    EXPECT_EQ(Underlined(), "Local a = zz");
}

TEST_F(ErrorMarksTest, NeitherUndoNorTheModifiedFlagSeeTheMarks) {
    const Glib::RefPtr<Gtk::TextBuffer> buffer = source.Buffer();
    // Clearing the flag first means any buffer change made by Show or Clear would set it again.
    buffer->set_modified(false);
    marks.Show(2, "m");
    marks.Clear();
    marks.Show(1, "m");
    EXPECT_FALSE(buffer->get_modified());
    EXPECT_FALSE(gtk_source_buffer_can_undo(Buffer()));
    // One user action gives exactly one undo step. After undoing it nothing is left to undo, so
    // the Show that followed added no step.
    buffer->begin_user_action();
    buffer->insert(buffer->end(), "\n");
    buffer->end_user_action();
    marks.Show(2, "m");
    gtk_source_buffer_undo(Buffer());
    EXPECT_EQ(buffer->get_text(), "Print 1\n\tLocal a = zz\nPrint 3");
    EXPECT_FALSE(gtk_source_buffer_can_undo(Buffer()));
}

TEST_F(ErrorMarksTest, GoingAwayTakesTheMarksAlong) {
    SourceBuffer otherText{std::nullopt, "lua"};
    SourceView other{otherText};
    otherText.SetInitialText("a\nb\n");
    GtkTextTagTable* tags = gtk_text_buffer_get_tag_table(GTK_TEXT_BUFFER(other.Buffer()->gobj()));
    // The tag count is taken before any ErrorMarks exists on this buffer. The equal count
    // afterwards shows that the underline tag was removed from the table, not just unused.
    const int tagsBefore = gtk_text_tag_table_get_size(tags);
    {
        ErrorMarks shortLived(other.Widget());
        shortLived.Show(2, "m");
    }
    GSList* found = gtk_source_buffer_get_source_marks_at_iter(
        GTK_SOURCE_BUFFER(other.Buffer()->gobj()), other.Buffer()->get_iter_at_line(1).gobj(),
        nullptr);
    EXPECT_EQ(found, nullptr);
    g_slist_free(found);
    EXPECT_EQ(gtk_text_tag_table_get_size(tags), tagsBefore);
}

}  // namespace
