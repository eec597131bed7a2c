// The actions live in one group that the window inserts under the name "win"; buttons refer
// to them as "win.<name>". Keys are matched against the parsed accelerators by the window
// itself, before the focus widget sees them, so that a document's own key bindings (such as
// Ctrl+Page Down in a text view) never shadow a command.
#include "window/editor_actions.h"

#include <gtk/gtk.h>

namespace {

constexpr auto kModifiers =
    static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK);

bool Holds(Availability availability, bool projectOpen, bool running) {
    switch (availability) {
        case Availability::Always: return true;
        case Availability::WithProject: return projectOpen;
        case Availability::WhileRunning: return running;
    }
    return false;
}

}  // namespace

EditorActions::EditorActions(std::vector<ActionEntry> actionEntries)
    : entries(std::move(actionEntries)), group(Gio::SimpleActionGroup::create()) {
    for (const ActionEntry& entry : entries) {
        const std::function<void()> run = entry.run;
        group->add_action(entry.name, [run] { run(); });
        for (const char* accelerator : entry.accelerators) {
            guint keyval = 0;
            GdkModifierType modifiers = {};
            gtk_accelerator_parse(accelerator, &keyval, &modifiers);
            accelerators.push_back({gdk_keyval_to_lower(keyval), modifiers, entry.name});
        }
    }
}

Glib::RefPtr<Gio::SimpleActionGroup> EditorActions::Group() const { return group; }

void EditorActions::Update(bool projectOpen, bool running) {
    for (const ActionEntry& entry : entries) {
        const auto action =
            Glib::RefPtr<Gio::SimpleAction>::cast_dynamic(group->lookup_action(entry.name));
        action->set_enabled(Holds(entry.availability, projectOpen, running));
    }
}

bool EditorActions::IsEnabled(const std::string& name) const {
    return group->get_action_enabled(name);
}

bool EditorActions::Activate(guint keyval, GdkModifierType state) {
    const guint key = gdk_keyval_to_lower(keyval);
    const auto modifiers = static_cast<GdkModifierType>(state & kModifiers);
    for (const Accelerator& accelerator : accelerators) {
        if (accelerator.keyval != key || accelerator.modifiers != modifiers) continue;
        if (!IsEnabled(accelerator.action)) return false;
        group->activate_action(accelerator.action);
        return true;
    }
    return false;
}
