// LiveErrors: the window's live checking of the open project. It runs a LiveCheck on the
// project while one is open, asks it to check after typing pauses and at once after a save,
// and shows the newest result: the mark in the tab of the reported file, and the error in
// the status bar, which also follows the cursor of the current tab.
#pragma once

#include <gtkmm/textbuffer.h>
#include <gtkmm/widget.h>
#include <sigc++/trackable.h>

#include <memory>
#include <optional>
#include <string>

#include "build/live_check.h"
#include "support/app_location.h"
#include "window/session.h"
#include "window/status_bar.h"

class LiveErrors : public sigc::trackable {
public:
    LiveErrors(Session& session, StatusBar& statusBar, const Installation& installation);

    // The check of the open project; null while none is open or no translator is known.
    LiveCheck* Check() const;
    // Ends the check for good, as the window goes.
    void End();

private:
    void OnProjectChanged();
    void FollowProject();
    std::optional<CheckedProject> Described() const;
    std::optional<std::string> OpenText(const std::string& path) const;
    void OnPageAdded(Gtk::Widget* page, guint number);
    void OnPageRemoved(Gtk::Widget* page, guint number);
    void OnSwitchPage(Gtk::Widget* page, guint number);
    void OnTextChanged();
    void OnModifiedChanged(Gtk::TextBuffer* buffer);
    void OnResult(const std::optional<Report>& report);

    Session& session;
    StatusBar& statusBar;
    const Installation& installation;
    std::optional<CheckedProject> checked;  // what `check` checks
    std::unique_ptr<LiveCheck> check;
};
