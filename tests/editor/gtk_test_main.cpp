// Entry point of the window and view tests: they need a display, and fail at once, saying so,
// when there is none: a run that could not test the windows must not pass for one that did.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/application.h>

#include <iostream>

#include "temp_layout.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The windows open on the X server the tests were given, typed keys reach the views
    // through the plain input method, and no accessibility service is looked for, whatever
    // the desktop around the tests would choose.
    g_setenv("GDK_BACKEND", "x11", TRUE);
    g_setenv("GTK_IM_MODULE", "gtk-im-context-simple", TRUE);
    g_setenv("NO_AT_BRIDGE", "1", TRUE);
    // The editor's caches and settings go to folders of this run alone, never to the home
    // folder; the toolkit reads the variables once, so they are set before anything else.
    const TempLayout userFolders;
    g_setenv("XDG_CACHE_HOME", (userFolders.Root() + "/cache").c_str(), TRUE);
    g_setenv("XDG_CONFIG_HOME", (userFolders.Root() + "/config").c_str(), TRUE);
    if (!gtk_init_check(&argc, &argv)) {
        std::cerr << "No display to open windows on: the editor's window tests cannot run.\n";
        return 1;
    }
    // The application object sets up the toolkit's C++ wrappers; its main loop is not run.
    const auto application = Gtk::Application::create(Glib::ustring(), Gio::APPLICATION_NON_UNIQUE);
    return RUN_ALL_TESTS();
}
