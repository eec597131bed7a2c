// FindBar over a real source view in a shown window: Enter in the find entry finds again
// and never types into the document, finding backwards wraps, the case and whole-word
// toggles, replacing one match and all of them as one undo step, and Escape.
#include "documents/find_bar.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/window.h>
#include <gtksourceview/gtksource.h>

#include "documents/source_view.h"
#include "key_events.h"
#include "support/scrolled_around.h"

namespace {

class FindBarTest : public testing::Test {
protected:
    // The window is shown and pending events are run so that key presses and focus reach real,
    // realised widgets.
    void SetUp() override {
        box.pack_start(ScrolledAround(source.Widget()), true, true, 0);
        box.pack_start(bar, false, false, 0);
        window.add(box);
        window.set_default_size(400, 300);
        window.show_all();
        RunPendingEvents();
    }

    void Search(const std::string& text, const std::string& search) {
        Buffer()->set_text(text);
        // The cursor is put at the start so the first forward find begins at the top. ShowReplace
        // makes both entries usable.
        Buffer()->place_cursor(Buffer()->begin());
        bar.ShowReplace();
        bar.findEntry.set_text(search);
    }

    Glib::RefPtr<Gtk::TextBuffer> Buffer() { return source.Buffer(); }

    std::pair<int, int> Selection() {
        Gtk::TextIter from, to;
        Buffer()->get_selection_bounds(from, to);
        return {from.get_offset(), to.get_offset()};
    }

    void Undo() { gtk_source_buffer_undo(GTK_SOURCE_BUFFER(Buffer()->gobj())); }

    Gtk::Window window;
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL};
    SourceBuffer sourceText{std::nullopt, "lua"};
    SourceView source{sourceText};
    // FindBar asks this callback for the view each time. It may return null, as the last test
    // shows.
    FindBar bar{[this] { return &source; }};
};

using Span = std::pair<int, int>;

TEST_F(FindBarTest, EnterInTheFindEntryFindsAgainAndNeverTypesIntoTheDocument) {
    // "print a\n" is 8 characters, so the second "print" spans 8 to 13.
    const std::string text = "print a\nprint b\n";
    Search(text, "print");
    PressAndRelease(window, GDK_KEY_Return);
    EXPECT_EQ(Selection(), Span(0, 5));
    PressAndRelease(window, GDK_KEY_Return);
    EXPECT_EQ(Selection(), Span(8, 13));
    // Keypad Enter acts like Return; from the second match it wraps to the first.
    PressAndRelease(window, GDK_KEY_KP_Enter);
    EXPECT_EQ(Selection(), Span(0, 5)) << "wraps around at the end";
    PressAndRelease(window, GDK_KEY_Return, GDK_SHIFT_MASK);
    EXPECT_EQ(Selection(), Span(8, 13)) << "Shift+Enter finds backwards";
    EXPECT_EQ(Buffer()->get_text(), text);
    EXPECT_TRUE(bar.findEntry.is_focus());
}

TEST_F(FindBarTest, FindingBackwardsAtTheTopWrapsToTheEnd) {
    // With the cursor at 0, finding backwards wraps to the last "x" at 12, since each "x = n\n"
    // line is 6 characters, and then goes to 6.
    Search("x = 1\nx = 2\nx = 3", "x");
    EXPECT_TRUE(bar.FindPrevious());
    EXPECT_EQ(Selection(), Span(12, 13));
    EXPECT_TRUE(bar.FindPrevious());
    EXPECT_EQ(Selection(), Span(6, 7));
}

TEST_F(FindBarTest, FindingGoesOnWhenAnotherEntryTookTheSelection) {
    Search("x x x", "x");
    bar.replaceEntry.set_text("y");
    EXPECT_TRUE(bar.FindNext());
    // Focus on the entry collapses the buffer selection. The next find still goes on from the
    // match found last and does not start again at offset 0.
    bar.replaceEntry.grab_focus();  // selects the entry's text
    ASSERT_EQ(Selection(), Span(0, 0));
    EXPECT_TRUE(bar.FindNext());
    EXPECT_EQ(Selection(), Span(2, 3));
}

TEST_F(FindBarTest, MatchCaseAndWholeWordNarrowTheMatches) {
    struct Case {
        const char* search;
        bool matchCase;
        bool wholeWord;
        int start;  // of the first match from the top; -1 for none
    };
    // In "Totals = 1 + total + SUB", "Totals" starts at 0, "total" at 13 and "SUB" at 21. For
    // example, "total" without options matches inside "Totals" at 0, but whole-word skips it and
    // lands on 13. A search with no match puts the "error" style class on the find entry.
    const Case cases[] = {
        {"total", false, false, 0}, {"total", true, false, 13}, {"total", false, true, 13},
        {"Total", true, true, -1},  {"TOTALS", false, true, 0}, {"otal", false, true, -1},
        {"sub", false, true, 21},   {"sub", true, true, -1},
    };
    for (const Case& c : cases) {
        Search("Totals = 1 + total + SUB", c.search);
        bar.matchCase.set_active(c.matchCase);
        bar.wholeWord.set_active(c.wholeWord);
        EXPECT_EQ(bar.FindNext(), c.start >= 0) << c.search;
        if (c.start >= 0) {
            EXPECT_EQ(Selection().first, c.start) << c.search;
        }
        EXPECT_EQ(bar.findEntry.get_style_context()->has_class("error"), c.start < 0);
    }
}

TEST_F(FindBarTest, ReplaceAllIsOneUndoStep) {
    // With whole words, all three "a" are replaced, the one after the comment mark included, and
    // one Undo restores them all.
    Search("a = a + 1 ' a", "a");
    bar.wholeWord.set_active(true);
    bar.replaceEntry.set_text("count");
    EXPECT_EQ(bar.ReplaceAll(), 3);
    EXPECT_EQ(Buffer()->get_text(), "count = count + 1 ' count");
    Undo();
    EXPECT_EQ(Buffer()->get_text(), "a = a + 1 ' a");
}

// A replacement that holds the searched text is passed over, not replaced again.
TEST_F(FindBarTest, ReplaceTakesTheSelectedMatchAndMovesToTheNext) {
    Search("a b a", "a");
    bar.replaceEntry.set_text("aa");
    // Nothing is selected at first, so Replace only selects the match at 0–1 and reports that it
    // replaced nothing.
    EXPECT_FALSE(bar.Replace()) << "nothing selected yet: only finds";
    EXPECT_EQ(Selection(), Span(0, 1));
    EXPECT_TRUE(bar.Replace());
    EXPECT_EQ(Buffer()->get_text(), "aa b a");
    // After "aa" replaces offset 0, the search goes on past the inserted text to the "a" at 5.
    EXPECT_EQ(Selection(), Span(5, 6));
    // Focusing the entry takes the selection away from the buffer; the match found last
    // is still the one replaced.
    bar.replaceEntry.grab_focus();
    EXPECT_EQ(Selection(), Span(5, 5));
    // Enter in the replace entry replaces the match remembered at 5–6. Undo then takes back only
    // that one replacement.
    PressAndRelease(window, GDK_KEY_Return);
    EXPECT_EQ(Buffer()->get_text(), "aa b aa");
    Undo();
    EXPECT_EQ(Buffer()->get_text(), "aa b a");
}

TEST_F(FindBarTest, AReadOnlyDocumentIsSearchedButNeverChanged) {
    Search("a a", "a");
    bar.replaceEntry.set_text("b");
    source.Widget().set_editable(false);
    EXPECT_EQ(bar.ReplaceAll(), 0);
    // The first Replace selects 0–1 and the second moves on to 2–3; neither changes the text.
    EXPECT_FALSE(bar.Replace());
    EXPECT_FALSE(bar.Replace());
    EXPECT_EQ(Buffer()->get_text(), "a a");
    EXPECT_EQ(Selection(), Span(2, 3)) << "Replace still finds";
}

TEST_F(FindBarTest, EscapeClosesTheBarAndGivesTheDocumentTheFocus) {
    Search("x", "x");
    PressAndRelease(window, GDK_KEY_Escape);
    EXPECT_FALSE(bar.get_visible());
    EXPECT_TRUE(source.Widget().is_focus());
    // Close reports whether it hid the bar, so a second Close returns false.
    EXPECT_FALSE(bar.Close()) << "already hidden";
    bar.ShowFind();
    EXPECT_TRUE(bar.Close());
}

TEST(FindBarWithoutDocumentTest, FindsNothingAndChangesNothing) {
    // With no view every call does nothing: finds fail and ReplaceAll counts 0.
    FindBar bar{[]() -> SourceView* { return nullptr; }};
    bar.findEntry.set_text("x");
    EXPECT_FALSE(bar.FindNext());
    EXPECT_FALSE(bar.FindPrevious());
    EXPECT_FALSE(bar.Replace());
    EXPECT_EQ(bar.ReplaceAll(), 0);
}

}  // namespace
