// The main window's size, whether it is maximised, and the height of the output pane under
// the notebook, kept per user between sessions in the file "window-state" of the user's
// settings folder. WindowStateTracker follows them on the live window, so that the size
// kept is the one the window had before it was maximised.
#pragma once

#include <gtkmm/paned.h>
#include <gtkmm/window.h>

#include <optional>
#include <string>

struct WindowState {
    int width = 0;
    int height = 0;
    bool maximized = false;
    int outputPaneHeight = 0;  // of the lower child of the panes

    bool operator==(const WindowState&) const = default;
};

// The state kept in `settingsFolder`; none on the very first start (no file) or when the
// file holds no sound state, and the window keeps its default size and place.
std::optional<WindowState> LoadWindowState(const std::string& settingsFolder);

// The reason when the state could not be written.
std::optional<std::string> SaveWindowState(const std::string& settingsFolder,
                                           const WindowState& state);

class WindowStateTracker {
public:
    // `panes` is vertical, with the output pane as its second child.
    WindowStateTracker(Gtk::Window& window, Gtk::Paned& panes);
    ~WindowStateTracker();
    WindowStateTracker(const WindowStateTracker&) = delete;
    WindowStateTracker& operator=(const WindowStateTracker&) = delete;

    // Call before the window is shown: sets its size and maximised state, and gives the
    // output pane its height once the panes have been given their size.
    void Restore(const WindowState& state);

    WindowState Current() const;

private:
    void OnWindowSized();
    void OnPanesSized(int outputPaneHeight);

    Gtk::Window& window;
    Gtk::Paned& panes;
    int width = 0;
    int height = 0;
    bool maximized = false;
    int panesSizings = 0;
    sigc::connection windowSized;
    sigc::connection windowState;
    sigc::connection panesSized;
    sigc::connection panesMove;
};
