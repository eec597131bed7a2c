// Toggling the comment mark "'" on whole lines (Ctrl+/): the lines of the selection, or the
// cursor's line without one, are commented out, or, when every one of them that is not
// blank is a comment already, uncommented. Blank lines are left alone.
#pragma once

#include <gtkmm/textbuffer.h>

// Marks are put at the smallest indentation of the lines, so the code keeps its shape under
// them, as "' "; uncommenting takes the first mark of each line and one space after it.
// One undo step. `editable` says whether the view lets the user edit; false when nothing
// changed.
bool ToggleLineComments(const Glib::RefPtr<Gtk::TextBuffer>& buffer, bool editable = true);
