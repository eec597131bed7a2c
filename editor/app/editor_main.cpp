// Start-up of the editor. The toolkit takes its own options from the process arguments;
// what remains may name a project file to open, so a file manager or a desktop entry can
// open projects. The application object only runs the main loop, which ends when the main
// window is closed.
#include "app/editor_main.h"

#include <giomm/file.h>
#include <gtkmm/application.h>

#include <memory>

#include "dialogs/gtk_user_dialogs.h"
#include "support/app_location.h"
#include "window/tolva_editor.h"

// An argument that names no local file (a remote URI) is refused under its own name.
void OpenStartProject(TolvaEditor& window, const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        window.Recents().ReopenLast();
        return;
    }
    const std::string path = Gio::File::create_for_commandline_arg(arguments.front())->get_path();
    window.Projects().OpenProjectFile(path.empty() ? arguments.front() : path);
}

void StartWindow(TolvaEditor& window, const std::vector<std::string>& arguments) {
    window.RestoreWindowState();
    window.show_all();
    OpenStartProject(window, arguments);
}

int tolva_editor_main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    const Installation installation = LocateApplication();
    const Glib::RefPtr<Gtk::Application> application =
        Gtk::Application::create(Glib::ustring(), Gio::APPLICATION_NON_UNIQUE);
    GtkUserDialogs dialogs;
    auto window = std::make_unique<TolvaEditor>(dialogs, installation);
    StartWindow(*window, std::vector<std::string>(argv + 1, argv + argc));
    application->run(*window);
    window.reset();
    return 0;
}
