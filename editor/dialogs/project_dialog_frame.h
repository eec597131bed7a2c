// What the two project dialogs share: their frame (title, modality, border and size), the
// box of widgets with its Close and Apply buttons, and the Browse buttons' folder chooser.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>

#include <string>

#include "support/user_dialogs.h"

// A modal dialog over `parent`, border 5, `height` pixels high by default and 250 wide.
void FrameProjectDialog(Gtk::Dialog& dialog, Gtk::Window& parent, const std::string& title,
                        int height);

// Puts `box` into the dialog's content area and adds the Close and Apply buttons.
void FinishProjectDialog(Gtk::Dialog& dialog, Gtk::Box& box);

// Runs a folder chooser titled `title` over `parent` and puts the chosen folder's full path
// into `entry`; a cancelled chooser leaves the entry as it was.
void BrowseFolderInto(Gtk::Window& parent, UserDialogs& dialogs, const std::string& title,
                      Gtk::Entry& entry);
