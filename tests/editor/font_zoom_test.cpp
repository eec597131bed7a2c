// Zooming the fonts of text and tree views: in and out in steps from the size the view has without
// zoom, back to it on reset, within bounds, and a view added later takes the current level.
#include "window/font_zoom.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/textview.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include "key_events.h"

namespace {

double FontSize(Gtk::Widget& view) {
    return view.get_style_context()->get_font().get_size() / double(PANGO_SCALE);
}

TEST(FontZoomTest, ScalesEveryViewFromItsUnzoomedSize) {
    Gtk::Window window;
    Gtk::Box box;
    Gtk::TextView first;
    Gtk::TreeView second;
    box.pack_start(first);
    box.pack_start(second);
    window.add(box);
    window.show_all();
    const double unzoomed = FontSize(first);
    ASSERT_GT(unzoomed, 0);
    FontZoom zoom;
    zoom.Add(first);
    EXPECT_DOUBLE_EQ(FontSize(first), unzoomed);
    zoom.ZoomIn();
    zoom.ZoomIn();
    EXPECT_EQ(zoom.Percent(), 120);
    EXPECT_NEAR(FontSize(first), unzoomed * 1.2, 0.01);
    zoom.Add(second);
    EXPECT_NEAR(FontSize(second), unzoomed * 1.2, 0.01);
    for (int i = 0; i < 4; ++i) zoom.ZoomOut();
    EXPECT_EQ(zoom.Percent(), 80);
    EXPECT_NEAR(FontSize(second), unzoomed * 0.8, 0.01);
    zoom.Reset();
    EXPECT_DOUBLE_EQ(FontSize(first), unzoomed);
    EXPECT_DOUBLE_EQ(FontSize(second), unzoomed);
}

TEST(FontZoomTest, StaysWithinItsLevels) {
    FontZoom zoom;
    for (int i = 0; i < 40; ++i) zoom.ZoomOut();
    EXPECT_EQ(zoom.Percent(), 50);
    for (int i = 0; i < 40; ++i) zoom.ZoomIn();
    EXPECT_EQ(zoom.Percent(), 300);
    zoom.SetPercent(133);
    EXPECT_EQ(zoom.Percent(), 140);
    zoom.SetPercent(-5);
    EXPECT_EQ(zoom.Percent(), 50);
}

}  // namespace
