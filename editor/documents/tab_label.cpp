// The label follows the buffer's modified flag, which saving and loading clear, so the
// "*" comes and goes with every edit, save and undo back to the saved text; a load may make
// the document read-only or writable again.
#include "documents/tab_label.h"

#include "documents/document.h"

TabLabel::TabLabel(const std::string& name, Document& document, std::function<void()> close)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4), name(name), document(document) {
    closeButton.set_image_from_icon_name("window-close-symbolic", Gtk::ICON_SIZE_MENU);
    closeButton.set_relief(Gtk::RELIEF_NONE);
    closeButton.set_focus_on_click(false);
    closeButton.set_tooltip_text("Close this file.");
    closeButton.signal_clicked().connect(std::move(close));
    pack_start(label, true, true, 0);
    pack_start(closeButton, false, false, 0);
    document.Buffer()->signal_modified_changed().connect(sigc::mem_fun(*this, &TabLabel::Refresh));
    document.signal_loaded().connect(sigc::mem_fun(*this, &TabLabel::Refresh));
    Refresh();
    show_all();
}

std::string TabLabel::Text() const { return label.get_text(); }

Gtk::Button& TabLabel::CloseButton() { return closeButton; }

void TabLabel::Refresh() {
    const std::string marker = document.HasUnsavedChanges() ? "*" : "";
    label.set_text(marker + name + (document.IsReadOnly() ? " [read-only]" : ""));
}
