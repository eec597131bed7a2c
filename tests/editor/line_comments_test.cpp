// Toggling line comments on a source buffer: a selection with any uncommented code line is
// commented out whole at its smallest indentation, one that is all comments is uncommented,
// blank lines stay as they are, and each toggle is one undo step.
#include "documents/line_comments.h"

#include <gtest/gtest.h>
#include <gtksourceview/gtksource.h>

#include "documents/source_view.h"

namespace {

struct Case {
    const char* before;
    int from, to;  // selection offsets
    const char* after;
};

TEST(LineCommentsTest, CommentsOutUnlessEveryLineIsAComment) {
    const Case cases[] = {
        // A mixed selection: one line is a comment already, so all are commented.
        {"\tx = 1\n\t' note\n\n\t\ty = 2\nz", 0, 20, "\t' x = 1\n\t' ' note\n\n\t' \ty = 2\nz"},
        {"\t' x = 1\n\n\t'y = 2\nz", 0, 17, "\tx = 1\n\n\ty = 2\nz"},
        {"a\nb\nc", 2, 2, "a\n' b\nc"},    // no selection: the cursor's line
        {"a\nb\nc", 0, 4, "' a\n' b\nc"},  // the selection ends at the start of "c"
        {"a\n  ' b\nc", 3, 3, "a\n  b\nc"},
        {"a\n\t\n", 2, 4, "a\n\t\n"},  // blank lines only: nothing to do
    };
    for (const Case& c : cases) {
        SourceBuffer sourceText{std::nullopt, "lua"};
        SourceView source{sourceText};
        const Glib::RefPtr<Gtk::TextBuffer> buffer = source.Buffer();
        sourceText.SetInitialText(c.before);
        buffer->select_range(buffer->get_iter_at_offset(c.from), buffer->get_iter_at_offset(c.to));
        const bool changed = ToggleLineComments(buffer);
        EXPECT_EQ(buffer->get_text(), c.after) << c.before;
        EXPECT_EQ(changed, std::string(c.before) != c.after) << c.before;
        if (changed) gtk_source_buffer_undo(GTK_SOURCE_BUFFER(buffer->gobj()));
        EXPECT_EQ(buffer->get_text(), c.before) << "one undo step: " << c.before;
    }
}

TEST(LineCommentsTest, TogglingTwiceGivesTheLinesBack) {
    SourceBuffer sourceText{std::nullopt, "lua"};
    SourceView source{sourceText};
    const Glib::RefPtr<Gtk::TextBuffer> buffer = source.Buffer();
    const std::string text = "If x\n\tPrint \"'\"\nEndIf\n";
    buffer->set_text(text);
    buffer->select_range(buffer->begin(), buffer->end());
    EXPECT_TRUE(ToggleLineComments(buffer));
    EXPECT_EQ(buffer->get_text(), "' If x\n' \tPrint \"'\"\n' EndIf\n");
    buffer->select_range(buffer->begin(), buffer->end());
    EXPECT_TRUE(ToggleLineComments(buffer));
    EXPECT_EQ(buffer->get_text(), text);
    EXPECT_FALSE(ToggleLineComments(buffer, false)) << "the view is read-only";
    EXPECT_EQ(buffer->get_text(), text);
}

}  // namespace
