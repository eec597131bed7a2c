// Key events sent to a shown window through the toolkit's own event handling, so the
// window, its focus widget and their handlers see them as they see a person typing.
#pragma once

#include <gtkmm/window.h>

#include <string>

void RunPendingEvents();

void SendKey(Gtk::Window& window, guint keyval, GdkEventType type, GdkModifierType state = {});

void PressAndRelease(Gtk::Window& window, guint keyval, GdkModifierType state = {});

// Presses and releases the key of each character of `text`, in order.
void TypeKeys(Gtk::Window& window, const std::string& text);
