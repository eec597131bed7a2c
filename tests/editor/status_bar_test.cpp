// The status bar: the cursor's line and column as the followed buffer's cursor moves, the
// error part shown with its summary and hidden again, and a click on it asking for the
// reported place.
#include "window/status_bar.h"

#include <gtest/gtest.h>
#include <gtkmm/window.h>

namespace {

// Takes the first Button among the bar's direct children; the throw ends a test that finds none
// instead of letting it go on without a button.
Gtk::Button& ErrorButton(StatusBar& bar) {
    for (Gtk::Widget* child : bar.get_children()) {
        if (auto* button = dynamic_cast<Gtk::Button*>(child)) return *button;
    }
    throw std::logic_error("the status bar has no error button");
}

TEST(StatusBarTest, FollowsTheCursorOfTheBufferItIsGiven) {
    StatusBar bar;
    const Glib::RefPtr<Gtk::TextBuffer> first = Gtk::TextBuffer::create();
    const Glib::RefPtr<Gtk::TextBuffer> second = Gtk::TextBuffer::create();
    first->set_text("Print 1\n\tLocal ä = 2\n");
    bar.Follow(first);
    EXPECT_EQ(bar.CursorText(), "Line 3, Col 1");  // setting the text leaves it at the end
    first->place_cursor(first->get_iter_at_line_offset(1, 8));
    // The cursor sits at offset 8 of the second line, after "\tLocal ä". The tab and "ä" each
    // count as one column, and columns start at 1, hence Col 9.
    EXPECT_EQ(bar.CursorText(), "Line 2, Col 9");
    first->insert_at_cursor("xy");
    EXPECT_EQ(bar.CursorText(), "Line 2, Col 11");
    bar.Follow(second);
    EXPECT_EQ(bar.CursorText(), "Line 1, Col 1");
    first->place_cursor(first->begin());
    // After Follow(second), moves in the first buffer no longer change the text.
    EXPECT_EQ(bar.CursorText(), "Line 1, Col 1");
    second->set_text("a\nbc");
    // set_text leaves the cursor at the end, after "bc".
    EXPECT_EQ(bar.CursorText(), "Line 2, Col 3");
    // An empty RefPtr follows no buffer and clears the text.
    bar.Follow({});
    EXPECT_EQ(bar.CursorText(), "");
}

TEST(StatusBarTest, ShowsTheErrorUntilClearedAndAsksToGoThere) {
    Gtk::Window window;
    StatusBar bar;
    window.add(bar);
    window.show_all();
    // show_all has just shown the children, yet the error button must stay hidden while no error
    // is set.
    EXPECT_FALSE(ErrorButton(bar).get_visible());
    EXPECT_EQ(bar.ErrorText(), "");

    std::vector<Report> activated;
    bar.signal_error_activated().connect(
        [&](const Report& report) { activated.push_back(report); });
    const Report report{"Identifier not found - zz", "/p/parts/a.tol", 12};
    bar.ShowError(report);
    EXPECT_TRUE(ErrorButton(bar).get_visible());
    // The summary names the file by its base name; the tooltip below carries the full path.
    EXPECT_EQ(bar.ErrorText(), "Identifier not found - zz (a.tol, line 12)");
    EXPECT_EQ(ErrorButton(bar).get_tooltip_text(), "/p/parts/a.tol, line 12");
    ErrorButton(bar).clicked();
    EXPECT_EQ(activated, std::vector<Report>{report});

    bar.ShowError({"Cannot open config/keywords.txt!", "", 0});
    EXPECT_EQ(bar.ErrorText(), "Cannot open config/keywords.txt!");

    bar.ClearError();
    EXPECT_FALSE(ErrorButton(bar).get_visible());
    EXPECT_EQ(bar.ErrorText(), "");
    EXPECT_EQ(bar.Error(), std::nullopt);
    // After ClearError, a click on the hidden button must emit nothing, so activated keeps its one
    // report.
    ErrorButton(bar).clicked();
    EXPECT_EQ(activated.size(), 1u);
    // bar is destroyed before window, so it is taken out first rather than destroyed while still
    // the window's child.
    window.remove();
}

}  // namespace
