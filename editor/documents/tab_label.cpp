// The label follows the buffer's modified flag, which saving and loading clear, so the
// "*" comes and goes with every edit, save and undo back to the saved text.
#include "documents/tab_label.h"

#include "documents/edit_view.h"

TabLabel::TabLabel(const std::string& name, EditView& document, std::function<void()> close)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4),
      name(name),
      buffer(document.buffer),
      readOnly(document.IsReadOnly()) {
    closeButton.set_image_from_icon_name("window-close-symbolic", Gtk::ICON_SIZE_MENU);
    closeButton.set_relief(Gtk::RELIEF_NONE);
    closeButton.set_focus_on_click(false);
    closeButton.set_tooltip_text("Close this file.");
    closeButton.signal_clicked().connect(std::move(close));
    pack_start(label, true, true, 0);
    pack_start(closeButton, false, false, 0);
    buffer->signal_modified_changed().connect(sigc::mem_fun(*this, &TabLabel::Refresh));
    Refresh();
    show_all();
}

std::string TabLabel::Text() const { return label.get_text(); }

Gtk::Button& TabLabel::CloseButton() { return closeButton; }

void TabLabel::Refresh() {
    const std::string marker = buffer->get_modified() ? "*" : "";
    label.set_text(marker + name + (readOnly ? " [read-only]" : ""));
}
