// The editor's start-up: initialises the toolkit, finds the installation root, shows the
// main window, opens the project named on the command line and runs the main loop until
// the window is closed.
#pragma once

#include <string>
#include <vector>

class TolvaEditor;

// The editor's exit status: 0 once the window has been shown.
int tolva_editor_main(int argc, char** argv);

// Opens the project file named by the first of `arguments`, as given on the command line
// (relative to the working folder, or a URI); nothing without arguments.
void OpenStartProject(TolvaEditor& window, const std::vector<std::string>& arguments);
