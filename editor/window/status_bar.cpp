// The cursor's place is taken from the buffer's "cursor-position" property, which changes
// with every move and edit; the label is set only when the text differs, so typing costs a
// comparison. The error part names the file by its base name, the full path in its tooltip.
#include "window/status_bar.h"

#include <glibmm/miscutils.h>

StatusBar::StatusBar() : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 12) {
    cursor.set_xalign(0);
    errorLabel.set_ellipsize(Pango::ELLIPSIZE_END);
    errorLabel.set_xalign(0);
    errorButton.add(errorLabel);
    errorButton.set_relief(Gtk::RELIEF_NONE);
    // This keeps the window's show_all from revealing the error part while no error is held;
    // ShowError shows it explicitly.
    errorButton.set_no_show_all(true);
    errorButton.signal_clicked().connect([this] {
        if (error) errorActivated.emit(*error);
    });
    pack_start(cursor, Gtk::PACK_SHRINK);
    pack_start(errorButton, Gtk::PACK_EXPAND_WIDGET);
}

// Disconnecting keeps a buffer that lives on from calling OnCursorMoved on a destroyed bar.
StatusBar::~StatusBar() { cursorMoved.disconnect(); }

void StatusBar::Follow(const Glib::RefPtr<Gtk::TextBuffer>& buffer) {
    // The previous buffer is let go first, so only one buffer ever drives the label.
    cursorMoved.disconnect();
    followed = buffer;
    if (!buffer) {
        cursor.set_text("");
        return;
    }
    cursorMoved = buffer->property_cursor_position().signal_changed().connect(
        sigc::mem_fun(*this, &StatusBar::OnCursorMoved));
    // Called once now so the label is right before the first move.
    OnCursorMoved();
}

void StatusBar::OnCursorMoved() {
    const Gtk::TextIter at = followed->get_insert()->get_iter();
    ShowCursor(at.get_line() + 1, at.get_line_offset() + 1);
}

void StatusBar::ShowCursor(int line, int column) {
    const std::string text = "Line " + std::to_string(line) + ", Col " + std::to_string(column);
    if (cursor.get_text().raw() != text) cursor.set_text(text);
}

void StatusBar::ShowError(const Report& report) {
    error = report;
    errorLabel.set_text(ErrorSummary(report));
    errorButton.set_tooltip_text(report.file.empty()
                                     ? report.message
                                     : report.file + ", line " + std::to_string(report.line));
    errorButton.show();
    // The label needs its own show, since no-show-all on the button kept show_all from reaching
    // it.
    errorLabel.show();
}

void StatusBar::ClearError() {
    error.reset();
    errorLabel.set_text("");
    errorButton.set_tooltip_text("");
    errorButton.hide();
}

const std::optional<Report>& StatusBar::Error() const { return error; }

std::string StatusBar::CursorText() const { return cursor.get_text(); }

std::string StatusBar::ErrorText() const {
    // The button's visibility decides, not the held Report, so the text is returned only while the
    // error part is on screen.
    return errorButton.get_visible() ? errorLabel.get_text().raw() : "";
}

sigc::signal<void(const Report&)>& StatusBar::signal_error_activated() { return errorActivated; }

std::string ErrorSummary(const Report& report) {
    if (report.file.empty()) return report.message;
    return report.message + " (" + Glib::path_get_basename(report.file) + ", line " +
           std::to_string(report.line) + ")";
}
