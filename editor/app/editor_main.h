// The editor's start-up: initialises the toolkit, finds the installation root, shows the
// main window as the user left it, opens the project named on the command line (or the last
// one) and runs the main loop until the window is closed.
#pragma once

#include <string>
#include <vector>

class TolvaEditor;

// The editor's exit status: 0 once the window has been shown.
int tolva_editor_main(int argc, char** argv);

// Opens the project file named by the first of `arguments`, as given on the command line
// (relative to the working folder, or a URI); without arguments the last project opened,
// unless the user turned that off.
void OpenStartProject(TolvaEditor& window, const std::vector<std::string>& arguments);

// Gives `window` its size and panes from the last session, shows it and opens the start
// project named by `arguments` as OpenStartProject does.
void StartWindow(TolvaEditor& window, const std::vector<std::string>& arguments);
