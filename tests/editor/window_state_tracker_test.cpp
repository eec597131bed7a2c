// Following the main window's state on a live window: a restored state is what the window
// and its output pane get, and resizing the window or moving the pane handle is what the
// tracker then reports.
#include <gtest/gtest.h>
#include <gtkmm/textview.h>

#include "key_events.h"
#include "window/window_state.h"

namespace {

// Runs the main loop until `done` holds, for a few seconds at most: the X server answers
// size changes asynchronously.
template <typename Condition>
bool RunUntil(Condition done) {
    const gint64 giveUp = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
    while (!done() && g_get_monotonic_time() < giveUp) g_main_context_iteration(nullptr, FALSE);
    return done();
}

TEST(WindowStateTrackerTest, RestoresAndFollowsSizeAndOutputPane) {
    Gtk::Window window;
    Gtk::Paned panes{Gtk::ORIENTATION_VERTICAL};
    Gtk::TextView notebook, output;
    panes.pack1(notebook, true, true);
    panes.pack2(output, false, true);
    window.add(panes);
    WindowStateTracker tracker(window, panes);
    tracker.Restore({500, 400, false, 120});
    window.show_all();
    const WindowState restored{500, 400, false, 120};
    EXPECT_TRUE(RunUntil([&] { return tracker.Current() == restored; }))
        << tracker.Current().width << "x" << tracker.Current().height << " "
        << tracker.Current().outputPaneHeight;

    window.resize(600, 450);
    const WindowState resized{600, 450, false, 120};
    EXPECT_TRUE(RunUntil([&] { return tracker.Current() == resized; }))
        << "the output pane keeps its height";

    panes.set_position(panes.get_position() - 30);
    EXPECT_TRUE(RunUntil([&] { return tracker.Current().outputPaneHeight == 150; }));
}

}  // namespace
