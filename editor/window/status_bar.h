// StatusBar: the strip under the notebook. It shows where the cursor is ("Line L, Col C",
// both counted from 1) and, while the project has an error, the error's message with its
// file and line as a flat button that asks to be taken there. Which buffer it follows and
// which error it shows are the window's to say.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/textbuffer.h>
#include <sigc++/signal.h>

#include <optional>
#include <string>

#include "build/translator_report.h"

class StatusBar : public Gtk::Box {
public:
    StatusBar();
    ~StatusBar() override;
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    // Shows the cursor of `buffer` from now on, as it moves; a null buffer shows no place.
    void Follow(const Glib::RefPtr<Gtk::TextBuffer>& buffer);
    void ShowCursor(int line, int column);

    void ShowError(const Report& report);
    void ClearError();
    const std::optional<Report>& Error() const;

    std::string CursorText() const;
    std::string ErrorText() const;

    // The error was clicked: the window goes to its file and line.
    sigc::signal<void(const Report&)>& signal_error_activated();

private:
    void OnCursorMoved();

    Gtk::Label cursor;
    Gtk::Button errorButton;
    Gtk::Label errorLabel;
    Glib::RefPtr<Gtk::TextBuffer> followed;
    sigc::connection cursorMoved;
    std::optional<Report> error;
    sigc::signal<void(const Report&)> errorActivated;
};

// The error part's text: the message, then the file's name and the line.
std::string ErrorSummary(const Report& report);
