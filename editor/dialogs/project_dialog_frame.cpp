// The frame and buttons of the project dialogs. "gtk-close" and "gtk-apply" are the
// toolkit's stock names, shown translated and with their icons.
#include "dialogs/project_dialog_frame.h"

void FrameProjectDialog(Gtk::Dialog& dialog, Gtk::Window& parent, const std::string& title,
                        int height) {
    dialog.set_title(title);
    dialog.set_transient_for(parent);
    dialog.set_modal(true);
    dialog.set_border_width(5);
    dialog.set_default_size(250, height);
}

void FinishProjectDialog(Gtk::Dialog& dialog, Gtk::Box& box) {
    dialog.get_content_area()->pack_start(box, false, true, 0);
    dialog.get_content_area()->set_spacing(5);
    dialog.add_button("gtk-close", Gtk::RESPONSE_CLOSE);
    dialog.add_button("gtk-apply", Gtk::RESPONSE_APPLY);
    dialog.show_all_children();
}

void BrowseFolderInto(Gtk::Window& parent, UserDialogs& dialogs, const std::string& title,
                      Gtk::Entry& entry) {
    if (const std::optional<std::string> folder = dialogs.ChooseFolder(parent, title)) {
        entry.set_text(*folder);
    }
}
