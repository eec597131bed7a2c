// ScrolledAround: puts a widget into a new scrolled container whose scroll bars appear only
// when needed, as the output pane and every document tab are shown.
#pragma once

#include <gtkmm/scrolledwindow.h>

inline Gtk::ScrolledWindow& ScrolledAround(Gtk::Widget& widget) {
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    scroller->add(widget);
    return *scroller;
}
