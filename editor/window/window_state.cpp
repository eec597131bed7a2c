// Sizes are read from the window while it is neither maximised nor full screen, so that
// leaving the maximised state returns to them in the next session too. Values read back
// must be positive sizes; anything else counts as no saved state.
#include "window/window_state.h"

#include <glibmm/main.h>

#include <algorithm>

#include "project/user_settings.h"

namespace {

const char* const kFile = "window-state";
const char* const kGroup = "Window";
// The largest size taken back: beyond any screen, and well inside what the toolkit takes.
constexpr int kLargest = 100000;
// How often the output pane's height is set before the panes are left to themselves.
constexpr int kPanesSizings = 3;

bool IsSize(int value) { return value > 0 && value <= kLargest; }

}  // namespace

std::optional<WindowState> LoadWindowState(const std::string& settingsFolder) {
    const Glib::KeyFile settings = ReadSettingsFile(settingsFolder, kFile);
    WindowState state;
    try {
        state.width = settings.get_integer(kGroup, "Width");
        state.height = settings.get_integer(kGroup, "Height");
        state.maximized = settings.get_boolean(kGroup, "Maximized");
        state.outputPaneHeight = settings.get_integer(kGroup, "OutputPaneHeight");
    } catch (const Glib::Error&) {
        return std::nullopt;
    }
    const bool sound = IsSize(state.width) && IsSize(state.height) && state.outputPaneHeight >= 0 &&
                       state.outputPaneHeight <= kLargest;
    return sound ? std::optional(state) : std::nullopt;
}

std::optional<std::string> SaveWindowState(const std::string& settingsFolder,
                                           const WindowState& state) {
    Glib::KeyFile settings;
    settings.set_integer(kGroup, "Width", state.width);
    settings.set_integer(kGroup, "Height", state.height);
    settings.set_boolean(kGroup, "Maximized", state.maximized);
    settings.set_integer(kGroup, "OutputPaneHeight", state.outputPaneHeight);
    return WriteSettingsFile(settingsFolder, kFile, settings);
}

WindowStateTracker::WindowStateTracker(Gtk::Window& window, Gtk::Paned& panes)
    : window(window), panes(panes) {
    window.get_default_size(width, height);
    windowSized =
        window.signal_size_allocate().connect([this](Gtk::Allocation&) { OnWindowSized(); }, true);
    windowState = window.signal_window_state_event().connect(
        [this](GdkEventWindowState* event) {
            maximized = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
            return false;
        },
        false);
}

WindowStateTracker::~WindowStateTracker() {
    windowSized.disconnect();
    windowState.disconnect();
    panesSized.disconnect();
    panesMove.disconnect();
}

void WindowStateTracker::OnWindowSized() {
    const Glib::RefPtr<const Gdk::Window> gdkWindow = window.get_window();
    const bool resizedByUser =
        gdkWindow && (gdkWindow->get_state() &
                      (Gdk::WINDOW_STATE_MAXIMIZED | Gdk::WINDOW_STATE_FULLSCREEN)) == 0;
    if (resizedByUser) window.get_size(width, height);
}

void WindowStateTracker::Restore(const WindowState& state) {
    width = state.width;
    height = state.height;
    window.set_default_size(width, height);
    if (state.maximized) window.maximize();
    panesSized.disconnect();
    panesSizings = 0;
    panesSized = panes.signal_size_allocate().connect(
        [this, pane = state.outputPaneHeight](Gtk::Allocation&) { OnPanesSized(pane); }, true);
}

// Moving the handle by some pixels changes the lower pane's height by as many, whatever
// the handle's own size. The panes may be sized a few times on the way to the window's
// first size, so the height is checked again until it holds; the handle is moved after
// the sizing, as a move during it would wait for the next one.
void WindowStateTracker::OnPanesSized(int outputPaneHeight) {
    const Gtk::Widget* bottom = panes.get_child2();
    if (bottom == nullptr || !bottom->get_visible()) return;
    const int excess = bottom->get_allocated_height() - outputPaneHeight;
    if (excess == 0 || ++panesSizings > kPanesSizings) {
        panesSized.disconnect();
        return;
    }
    const int position = std::max(0, panes.get_position() + excess);
    panesMove.disconnect();
    panesMove = Glib::signal_idle().connect([this, position] {
        panes.set_position(position);
        return false;
    });
}

WindowState WindowStateTracker::Current() const {
    const Gtk::Widget* bottom = panes.get_child2();
    return {width, height, maximized, bottom != nullptr ? bottom->get_allocated_height() : 0};
}
