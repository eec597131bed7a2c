// FontZoom: one zoom level shared by the text and tree views given to it (the documents'
// source views, the output pane), changed in steps with Ctrl++ and Ctrl+- and reset with Ctrl+0.
// The level scales the font size the views would have without it.
#pragma once

#include <gtkmm/cssprovider.h>
#include <gtkmm/widget.h>

class FontZoom {
public:
    FontZoom();

    // The view follows the zoom level from now on, starting with the current one.
    void Add(Gtk::Widget& view);

    void ZoomIn();
    void ZoomOut();
    void Reset();

    // The level in percent of the unzoomed size; 100 when not zoomed.
    int Percent() const;
    // Takes the nearest level to `percent` (a level kept from an earlier session).
    void SetPercent(int percent);

private:
    void Apply();

    Glib::RefPtr<Gtk::CssProvider> style;
    int level;  // index into the levels
};
