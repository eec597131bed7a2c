// The shared command-test window and project steps. The stand-in launcher is a shell
// script, put first on PATH for the test's duration, that appends its arguments to a log.
#include "command_fixture.h"

#include <gtkmm/toolbar.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "dialogs/new_project_dialog.h"
#include "main_loop.h"

// The staged installation is the default root; a derived fixture may replace appDir after this
// runs. "out dir" holds a space on purpose, so that output-folder arguments must stay whole.
void CommandTest::SetUp() {
    ASSERT_NE(InstalledRoot(), "") << "TOLVA_EDITOR_STAGE names no staged installation";
    installation.appDir = InstalledRoot();
    for (const char* sub : {"site", "site2", "out dir", "bin"}) {
        std::filesystem::create_directories(folder.Root() + "/" + sub);
    }
    const std::string launcher = folder.Root() + "/bin/xdg-open";
    // Each run appends every argument followed by '|', then one newline. For example, a run with
    // the single argument /x logs "/x|\n".
    WriteFileBytes(launcher, "#!/bin/sh\nprintf '%s|' \"$@\" >> \"" + folder.Root() +
                                 "/launcher.log\"\necho >> \"" + folder.Root() +
                                 "/launcher.log\"\n");
    // Without the execute bit, the script could not be run as a program when found on PATH.
    chmod(launcher.c_str(), 0755);
    savedPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", (folder.Root() + "/bin:" + savedPath).c_str(), 1);
    // The window is built last, after PATH is changed, and gets the fixture's own dialogs and
    // installation.
    window = std::make_unique<TolvaEditor>(dialogs, installation);
}

void CommandTest::TearDown() {
    window.reset();
    setenv("PATH", savedPath.c_str(), 1);
}

ScriptedDialogs::DialogScript CommandTest::ApplyNewProject(const std::string& name,
                                                           const std::string& folder,
                                                           const std::string& address) const {
    // The output folder, name, folder and address are captured by value because the script runs
    // later, when the New Project dialog opens.
    const std::string output = OutputFolder();
    return [name, folder, output, address](Gtk::Dialog& dialog) {
        auto& newProject = dynamic_cast<NewProjectDialog&>(dialog);
        newProject.nameEntry.set_text(name);
        newProject.authorEntry.set_text("Ann");
        newProject.projectDirEntry.set_text(folder);
        newProject.outputDirEntry.set_text(output);
        newProject.localURLEntry.set_text(address);
        dialog.response(Gtk::RESPONSE_APPLY);
    };
}

void CommandTest::CreateProject(const std::string& name, const std::string& folder,
                                const std::string& address) {
    // The script is queued before the click so that the dialog finds it. An empty folder means
    // Site(), that is <root>/site.
    dialogs.dialogScripts.push_back(
        ApplyNewProject(name, folder.empty() ? Site() : folder, address));
    Click("Create a new project.");
}

Gtk::ToolButton& CommandTest::Button(const std::string& tooltip) const {
    // This expects the window's child to be a Box whose first child is the toolbar; the reference
    // dynamic_casts throw std::bad_cast otherwise.
    auto& box = dynamic_cast<Gtk::Box&>(*window->get_child());
    auto& toolbar = dynamic_cast<Gtk::Toolbar&>(*box.get_children().front());
    for (int i = 0; i < toolbar.get_n_items(); ++i) {
        auto* button = dynamic_cast<Gtk::ToolButton*>(toolbar.get_nth_item(i));
        // A tool item's tooltip is shown by the button inside it.
        if (button != nullptr && button->get_child()->get_tooltip_text() == tooltip) return *button;
    }
    // Items that are not ToolButtons are skipped; when no tooltip matches, this throws.
    throw std::invalid_argument("no button " + tooltip);
}

// The click goes to the button inside the tool item, which runs the action; it reaches the
// button also while it is greyed out, and the action then does nothing.
void CommandTest::Click(const std::string& tooltip) {
    g_signal_emit_by_name(Button(tooltip).get_child()->gobj(), "clicked");
}

void CommandTest::ClickAndWait(const std::string& tooltip) {
    Click(tooltip);
    // EXPECT rather than ASSERT, so the test goes on and its later checks still report.
    EXPECT_TRUE(WaitUntilIdle()) << tooltip << ": the translation did not end";
}

bool CommandTest::WaitUntilIdle(int timeoutMs) {
    const ProjectRunner& runner = window->Builds().Runner();
    // Idle means nothing runs and nothing waits, since a queued Build starts only after the
    // current run ends.
    return RunMainLoopUntil([&] { return !runner.IsRunning() && !runner.Queued(); }, timeoutMs);
}

Session& CommandTest::GetSession() const { return window->GetSession(); }

OpenProject* CommandTest::Project() const { return GetSession().Project(); }

Gtk::Notebook& CommandTest::Notebook() const { return GetSession().Notebook(); }

std::string CommandTest::PaneText() const { return window->Pane().Text(); }

std::vector<std::string> CommandTest::ProjectFileLines() const {
    std::istringstream text(ReadFileBytes(Project()->FilePath()));
    std::vector<std::string> lines;
    // getline splits on newlines, so a final newline adds no empty last line.
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> CommandTest::TabTexts() const {
    std::vector<std::string> texts;
    for (const DocumentTab* tab : GetSession().Tabs()) texts.push_back(tab->Label().Text());
    return texts;
}

// at() throws std::out_of_range for a page beyond the open tabs.
Document& CommandTest::Doc(int page) const { return GetSession().Tabs().at(page)->GetDocument(); }

EditView& CommandTest::View(int page) const { return *GetSession().Tabs().at(page)->View(); }

Glib::RefPtr<Gtk::TextBuffer> CommandTest::Text(int page) const { return Doc(page).Buffer(); }

std::string CommandTest::LauncherRuns() const {
    return ReadFileBytes(folder.Root() + "/launcher.log");
}

std::string CommandTest::Site(const std::string& name) const {
    // Site("") gives <root>/site with no trailing slash; Site("a.tol") gives <root>/site/a.tol.
    return folder.Root() + "/site" + (name.empty() ? "" : "/" + name);
}

std::string CommandTest::OutputFolder() const { return folder.Root() + "/out dir"; }
