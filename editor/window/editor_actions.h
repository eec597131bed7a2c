// EditorActions: the main window's commands as actions, one Gio::SimpleAction per command,
// each with its keyboard accelerators and the condition under which it can run. A toolbar
// button names its action, so a button and its key always do the same, and the button greys
// out while the action cannot run instead of silently doing nothing.
#pragma once

#include <gdk/gdk.h>
#include <giomm/simpleactiongroup.h>

#include <functional>
#include <string>
#include <vector>

// When a command can run.
enum class Availability { Always, WithProject, WhileRunning };

struct ActionEntry {
    const char* name;                       // in the window's action group "win"
    std::vector<const char*> accelerators;  // as gtk_accelerator_parse reads them
    Availability availability;
    std::function<void()> run;
};

class EditorActions {
public:
    explicit EditorActions(std::vector<ActionEntry> entries);

    Glib::RefPtr<Gio::SimpleActionGroup> Group() const;

    // Enables each action whose condition holds: a project is open, a translation runs or
    // waits to run.
    void Update(bool projectOpen, bool running);

    bool IsEnabled(const std::string& name) const;

    // Runs the enabled action whose accelerator is `keyval` with the modifiers `state`;
    // false when there is none, so the key goes on to the widget that has the focus.
    bool Activate(guint keyval, GdkModifierType state);

private:
    struct Accelerator {
        guint keyval;  // lower case for letters
        GdkModifierType modifiers;
        std::string action;
    };

    std::vector<ActionEntry> entries;
    std::vector<Accelerator> accelerators;
    Glib::RefPtr<Gio::SimpleActionGroup> group;
};
