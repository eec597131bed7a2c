// The menu is built each time it is shown, after the projects that are gone were dropped,
// so it shows the list as it is kept, and no item goes while it runs its command. A list that
// cannot be written stays in use for this session; the reason goes to standard error, as
// the editor's other diagnostics do.
#include "window/recent_menu.h"

#include <gtkmm/separatormenuitem.h>

#include <iostream>

RecentMenu::RecentMenu(Gtk::Window& window, UserDialogs& dialogs, Session& session,
                       ProjectCommands& projects, const std::string& settingsFolder)
    : window(window),
      dialogs(dialogs),
      session(session),
      projects(projects),
      recent(settingsFolder) {
    button.set_image_from_icon_name("pan-down-symbolic", Gtk::ICON_SIZE_BUTTON);
    button.set_relief(Gtk::RELIEF_NONE);
    button.set_tooltip_text("Open a recent project.");
    button.signal_clicked().connect(sigc::mem_fun(*this, &RecentMenu::Popup));
    add(button);
    reopenItem.set_active(recent.ReopenLastOnStart());
    reopenItem.signal_toggled().connect(
        [this] { Warn(recent.SetReopenLastOnStart(reopenItem.get_active())); });
    menu.attach_to_widget(button);
    session.signal_project_changed().connect(sigc::mem_fun(*this, &RecentMenu::OnProjectChanged));
}

void RecentMenu::Popup() {
    DropMissing();
    Rebuild();
    menu.popup_at_widget(&button, Gdk::GRAVITY_SOUTH_WEST, Gdk::GRAVITY_NORTH_WEST, nullptr);
}

void RecentMenu::ReopenLast() {
    if (session.Project() || !recent.ReopenLastOnStart() || recent.Projects().empty()) return;
    const std::string last = recent.Projects().front();
    DropMissing();
    if (!recent.Projects().empty() && recent.Projects().front() == last) {
        projects.OpenProjectFile(last);
    }
}

const RecentProjects& RecentMenu::Recent() const { return recent; }

Gtk::Menu& RecentMenu::Menu() { return menu; }

Gtk::CheckMenuItem& RecentMenu::ReopenItem() { return reopenItem; }

void RecentMenu::OnProjectChanged() {
    if (const OpenProject* project = session.Project()) Warn(recent.Add(project->FilePath()));
}

void RecentMenu::DropMissing() {
    std::string messages;
    for (const std::string& message : recent.DropMissing()) messages += message + "\n";
    if (messages.empty()) return;
    messages.pop_back();
    dialogs.ShowWarning(window, messages);
}

void RecentMenu::Rebuild() {
    for (Gtk::Widget* item : menu.get_children()) {
        if (item != &reopenItem) menu.remove(*item);
    }
    for (const std::string& path : recent.Projects()) {
        auto* item = Gtk::make_managed<Gtk::MenuItem>(path);
        item->signal_activate().connect([this, path] { projects.OpenRecentProject(path); });
        menu.append(*item);
    }
    if (recent.Projects().empty()) {
        auto* none = Gtk::make_managed<Gtk::MenuItem>("No recent projects");
        none->set_sensitive(false);
        menu.append(*none);
    }
    menu.append(*Gtk::make_managed<Gtk::SeparatorMenuItem>());
    if (reopenItem.get_parent() == nullptr) menu.append(reopenItem);
    menu.reorder_child(reopenItem, -1);
    menu.show_all();
}

void RecentMenu::Warn(const std::optional<std::string>& failure) {
    if (failure) std::cerr << "Tolva Warning: " << *failure << "\n";
}
