// The main window: construction of its widget tree, the toolbar built from a table of
// buttons, and the question asked before unsaved changes would be lost by closing the
// window.
#include "window/tolva_editor.h"

#include <gtkmm/box.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>
#include <gtkmm/separatortoolitem.h>
#include <gtkmm/textview.h>
#include <gtkmm/toolbutton.h>

#include "support/app_location.h"
#include "support/editor_state.h"
#include "support/scrolled_around.h"

namespace {

const char* const kWelcomeText =
    "Welcome to TolvaBasic\n"
    "The 'nix Edition (Version: 1.3)\n"
    "\n"
    "Made by the TolvaBasic developers; free to use and to share.\n";

struct IconFile {
    const char* file;
    const char* name;
};

// In the order they are registered; "project-explorer-icon" is on no button.
const IconFile kIconFiles[] = {
    {"newproject.bmp", "new-project-icon"},
    {"openproject.bmp", "open-project-icon"},
    {"newfile.bmp", "new-file-icon"},
    {"openfile.bmp", "open-file-icon"},
    {"savefile.bmp", "save-file-icon"},
    {"saveall.bmp", "save-all-icon"},
    {"closefile.bmp", "close-file-icon"},
    {"projectexplorer.bmp", "project-explorer-icon"},
    {"opencontainingfolder.bmp", "open-project-folder-icon"},
    {"settings.bmp", "project-settings-icon"},
    {"start.bmp", "start-icon"},
    {"build.bmp", "build-icon"},
    {"openoutputdir.bmp", "open-output-dir-icon"},
    {"stop.bmp", "stop-icon"},
};

struct ToolbarEntry {
    const char* iconName;  // null for a separator
    const char* tooltip;
    void (TolvaEditor::*handler)();
};

// The toolbar from left to right.
const ToolbarEntry kToolbar[] = {
    {"new-project-icon", "Create a new project.", &TolvaEditor::on_new_project_clicked},
    {"open-project-icon", "Open an existing project.", &TolvaEditor::on_open_project_clicked},
    {nullptr, nullptr, nullptr},
    {"new-file-icon", "Create a new file.", &TolvaEditor::on_new_file_clicked},
    {"open-file-icon", "Open an existing file.", &TolvaEditor::on_open_clicked},
    {"save-file-icon", "Save the current file.", &TolvaEditor::on_save_clicked},
    {"save-all-icon", "Save all opened files.", &TolvaEditor::on_save__all_clicked},
    {"close-file-icon", "Close the current file.", &TolvaEditor::on_close_file_clicked},
    {"open-project-folder-icon", "Explore the project's root folder.",
     &TolvaEditor::on_open_project_dir_clicked},
    {nullptr, nullptr, nullptr},
    {"project-settings-icon", "Edit project settings.", &TolvaEditor::on_project_settings_clicked},
    {"start-icon", "Build and run the project.", &TolvaEditor::on_start_clicked},
    {"build-icon", "Build the project.", &TolvaEditor::on_build_clicked},
    {"open-output-dir-icon", "Explore the output directory.",
     &TolvaEditor::on_open_output_dir_clicked},
    {"stop-icon", "Stop the running translation.", &TolvaEditor::on_stop_clicked},
};

constexpr int kOutputPaneHeight = 120;

Gtk::TextView& MakeOutputPane() {
    auto* pane = Gtk::make_managed<Gtk::TextView>();
    pane->get_buffer()->set_text(kWelcomeText);
    pane->set_monospace(true);
    pane->set_editable(false);
    pane->set_cursor_visible(false);
    return *pane;
}

}  // namespace

TolvaEditor::TolvaEditor(UserDialogs& dialogs)
    : dialogs(dialogs),
      findBar([this] { return CurrentDocument(); }),
      output(MakeOutputPane()),
      runner(output) {
    set_title("TolvaBasic ('nix Edition)");
    set_default_size(640, 480);
    set_position(Gtk::WIN_POS_CENTER);

    auto* toolbar = Gtk::make_managed<Gtk::Toolbar>();
    toolbar->get_style_context()->add_class("primary-toolbar");
    CreateToolbar(*toolbar);

    documents.clear();
    notebook = Gtk::make_managed<Gtk::Notebook>();
    // Many tabs scroll instead of widening the window past the screen.
    notebook->set_scrollable(true);
    outputPane = &output;
    output.signal_key_press_event().connect(sigc::mem_fun(*this, &TolvaEditor::OnOutputKeyPress),
                                            false);
    output.signal_button_release_event().connect(
        sigc::mem_fun(*this, &TolvaEditor::OnOutputButtonRelease), false);

    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    box->pack_start(*toolbar, false, true, 5);
    box->pack_start(*notebook, true, true, 5);
    box->pack_start(findBar, false, true, 0);
    box->pack_start(*Gtk::make_managed<Gtk::Label>("Output"), false, true, 0);
    // Tall enough for the welcome text and a few lines of the translator's report.
    Gtk::ScrolledWindow& outputScroller = ScrolledAround(*outputPane);
    outputScroller.set_min_content_height(kOutputPaneHeight);
    box->pack_end(outputScroller, false, true, 5);
    add(*box);

    projectPath.clear();
    projectFilePath.clear();
}

TolvaEditor::~TolvaEditor() {
    documents.clear();
    notebook = nullptr;
    outputPane = nullptr;
}

void TolvaEditor::Notify(const std::string& message) { dialogs.ShowWarning(*this, message); }

UserDialogs& TolvaEditor::Dialogs() { return dialogs; }

const IconRegistry& TolvaEditor::Icons() const { return icons; }

FindBar& TolvaEditor::Finder() { return findBar; }

ProjectRunner& TolvaEditor::Runner() { return runner; }

void TolvaEditor::RegisterIcons() {
    for (const IconFile& icon : kIconFiles) icons.Register(icon.name, ConfigFile(icon.file));
}

void TolvaEditor::CreateToolbar(Gtk::Toolbar& toolbar) {
    RegisterIcons();
    toolbar.set_toolbar_style(Gtk::TOOLBAR_ICONS);
    for (const ToolbarEntry& entry : kToolbar) {
        if (entry.iconName == nullptr) {
            toolbar.append(*Gtk::make_managed<Gtk::SeparatorToolItem>());
            continue;
        }
        auto* button = Gtk::make_managed<Gtk::ToolButton>();
        if (const Glib::RefPtr<Gdk::Pixbuf> image = icons.Find(entry.iconName)) {
            button->set_icon_widget(*Gtk::make_managed<Gtk::Image>(image));
        }
        button->set_tooltip_text(entry.tooltip);
        button->signal_clicked().connect([this, &entry] { (this->*entry.handler)(); });
        toolbar.append(*button);
    }
}

bool TolvaEditor::on_delete_event(GdkEventAny*) { return !ConfirmDiscarding(documents); }

void TolvaEditor::Quit() {
    if (ConfirmDiscarding(documents)) hide();
}

bool TolvaEditor::on_key_press_event(GdkEventKey* event) {
    if (HandleShortcut(event->keyval, static_cast<GdkModifierType>(event->state))) return true;
    return Gtk::Window::on_key_press_event(event);
}

void TolvaEditor::on_hide() {
    runner.Translator().Stop();
    Gtk::Window::on_hide();
}
