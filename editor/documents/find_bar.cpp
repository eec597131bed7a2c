// The bar's entries act on Enter; an entry whose text is not found, or names no line,
// turns red until the next attempt.
#include "documents/find_bar.h"

#include <gdk/gdkkeysyms.h>

#include <cstdlib>

#include "documents/edit_view.h"

FindBar::FindBar(DocumentSource currentDocument)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5), currentDocument(std::move(currentDocument)) {
    lineEntry.set_width_chars(6);
    closeButton.set_image_from_icon_name("window-close-symbolic", Gtk::ICON_SIZE_MENU);
    closeButton.set_relief(Gtk::RELIEF_NONE);
    pack_start(findLabel, false, false, 0);
    pack_start(findEntry, true, true, 0);
    pack_start(nextButton, false, false, 0);
    pack_start(lineLabel, false, false, 0);
    pack_start(lineEntry, false, false, 0);
    pack_end(closeButton, false, false, 0);
    findEntry.signal_activate().connect([this] { FindNext(); });
    nextButton.signal_clicked().connect([this] { FindNext(); });
    lineEntry.signal_activate().connect([this] { GoToLine(); });
    closeButton.signal_clicked().connect([this] { hide(); });
    signal_key_press_event().connect(sigc::mem_fun(*this, &FindBar::OnKeyPress), false);
    show_all_children();
    set_no_show_all(true);
}

void FindBar::ShowFind() { ShowWithFocusOn(findEntry); }

void FindBar::ShowGoToLine() { ShowWithFocusOn(lineEntry); }

void FindBar::ShowWithFocusOn(Gtk::Entry& entry) {
    show();
    entry.grab_focus();
}

bool FindBar::FindNext() {
    const std::shared_ptr<EditView> document = currentDocument();
    const bool found = document && document->source.SelectNextMatch(findEntry.get_text());
    ReportFound(findEntry, found);
    if (found) document->view.grab_focus();
    return found;
}

bool FindBar::GoToLine() {
    const std::shared_ptr<EditView> document = currentDocument();
    const int line = std::atoi(lineEntry.get_text().c_str());
    const bool found = document && document->source.GoToLine(line);
    ReportFound(lineEntry, found);
    if (found) document->view.grab_focus();
    return found;
}

void FindBar::ReportFound(Gtk::Entry& entry, bool found) {
    if (found) {
        entry.get_style_context()->remove_class("error");
    } else {
        entry.get_style_context()->add_class("error");
    }
}

bool FindBar::OnKeyPress(GdkEventKey* event) {
    if (event->keyval != GDK_KEY_Escape) return false;
    hide();
    return true;
}
