// The two project dialogs, built over a window with an open project "site": their titles,
// labels and layout, the folder choosers behind Browse, Apply and Close, and the settings
// dialog's file list with "Open Selected" and "Remove Selected".
#include <gtkmm/checkbutton.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>

#include <filesystem>

#include "command_fixture.h"
#include "dialogs/new_project_dialog.h"
#include "dialogs/project_settings_dialog.h"

namespace {

// RemoveClicked asks this before it checks anything else: the cases below show it asked even when
// the main file is selected, and the refusal comes only after a yes.
const char* const kRemoveQuestion = "Do you really want to remove this file from the project?";

Gtk::Box& BoxOf(Gtk::Dialog& dialog) {
    // The dialogs under test pack their widgets into one box placed first in the content area; the
    // reference cast throws std::bad_cast if that first child is anything else, so a changed
    // layout fails the test instead of reading the wrong widget.
    return dynamic_cast<Gtk::Box&>(*dialog.get_content_area()->get_children().front());
}

// What each child of the dialog's box shows: a label's or button's text, "entry", "list".
std::vector<std::string> Layout(Gtk::Dialog& dialog) {
    std::vector<std::string> shown;
    for (Gtk::Widget* child : BoxOf(dialog).get_children()) {
        // CheckButton derives from Gtk::Button, so it must be tested before the Button branch, or
        // "[Compile Tolva Header]" would come out as "<Compile Tolva Header>"; the separator lines
        // of dashes are labels and come out as their text.
        if (auto* check = dynamic_cast<Gtk::CheckButton*>(child)) {
            shown.push_back("[" + check->get_label() + "]");
        } else if (auto* label = dynamic_cast<Gtk::Label*>(child)) {
            shown.push_back(label->get_text());
        } else if (auto* button = dynamic_cast<Gtk::Button*>(child)) {
            shown.push_back("<" + button->get_label() + ">");
        } else {
            // Any other widget that is not an Entry is named "list", so the file list comes out as
            // "list" whatever widget wraps its tree view.
            shown.push_back(dynamic_cast<Gtk::Entry*>(child) ? "entry" : "list");
        }
    }
    return shown;
}

// Holds the frame both dialogs share; only the title and the default height differ, 370 for the
// new-project dialog and 420 for the settings dialog.
void CheckFrame(Gtk::Dialog& dialog, const char* title, int height) {
    EXPECT_EQ(dialog.get_title(), title);
    EXPECT_EQ(dialog.get_border_width(), 5u);
    int width = 0, defaultHeight = 0;
    dialog.get_default_size(width, defaultHeight);
    EXPECT_EQ(width, 250);
    EXPECT_EQ(defaultHeight, height);
    EXPECT_TRUE(dialog.get_modal());
    EXPECT_EQ(BoxOf(dialog).get_spacing(), 5);
    EXPECT_EQ(dialog.get_content_area()->get_spacing(), 5);
    // get_widget_for_response gives null when no button has that response, and the cast keeps it
    // null, so the assertion below stops the test before either pointer is used.
    auto* close = dynamic_cast<Gtk::Button*>(dialog.get_widget_for_response(Gtk::RESPONSE_CLOSE));
    auto* apply = dynamic_cast<Gtk::Button*>(dialog.get_widget_for_response(Gtk::RESPONSE_APPLY));
    ASSERT_TRUE(close && apply);
    // Buttons made from stock ids keep the id as their label text, so the ids are compared rather
    // than "Close" and "Apply".
    EXPECT_EQ(close->get_label(), "gtk-close");
    EXPECT_EQ(apply->get_label(), "gtk-apply");
}

class ProjectDialogTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // After this, the project "site" has tabs site.tol, a.tol and b.tol, each file made
        // through the queued file choice.
        CreateProject();
        for (const char* name : {"a.tol", "b.tol"}) {
            dialogs.fileChoices.push_back(Site(name));
            Click("Create a new file.");
        }
        // Close acts on the current tab, so page 1, which is a.tol, is picked first; a.tol stays
        // in the project's files without a tab.
        Notebook().set_current_page(1);
        Click("Close the current file.");  // a.tol: listed, without a tab
        // The dialog is built last, so its file list reads the project after a.tol's tab has
        // closed.
        settings = MakeSettings();
    }
    std::unique_ptr<ProjectSettingsDialog> MakeSettings() {
        return std::make_unique<ProjectSettingsDialog>(*window, dialogs, *Project(),
                                                       window->Projects());
    }
    void TearDown() override {
        // The dialog was built over the base fixture's window, dialogs and project, so it goes
        // before the base teardown runs.
        settings.reset();
        CommandTest::TearDown();
    }

    void Select(int row) {
        Gtk::TreeView& list = settings->FileList();
        // Rows follow the project's file order: 0 is site.tol, 1 is a.tol and 2 is b.tol while all
        // three are listed.
        list.get_selection()->select(list.get_model()->children()[row]);
    }

    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Gtk::TreeRow& row : settings->FileList().get_model()->children()) {
            Glib::ustring name, path;
            // Column 0 holds the bare name and column 1 the full path, so a row reads like "a.tol
            // " followed by Site("a.tol").
            row.get_value(0, name);
            row.get_value(1, path);
            rows.push_back(name + " " + path);
        }
        return rows;
    }

    std::unique_ptr<ProjectSettingsDialog> settings;
};

TEST_F(ProjectDialogTest, TheNewProjectDialogIsLaidOutAsListed) {
    NewProjectDialog dialog(*window, dialogs);
    CheckFrame(dialog, "New project...", 370);
    EXPECT_EQ(Layout(dialog),
              (std::vector<std::string>{"Project Name:", "entry", "Author Name:", "entry",
                                        "Project folder:", "entry", "<Browse>", "---------------",
                                        "Output Directory:", "entry", "<Browse>",
                                        "Local URL:", "entry"}));
}

TEST_F(ProjectDialogTest, BrowseFillsTheFolderEntryUnlessCancelled) {
    NewProjectDialog dialog(*window, dialogs);
    dialog.projectDirEntry.set_text("typed");
    // One folder answer is used per chooser opened: the nullopt stands for a cancelled chooser,
    // and the third answer goes to the settings dialog, because both dialogs share the same
    // dialogs object.
    dialogs.folderChoices = {std::nullopt, Site(), folder.Root() + "/out dir"};
    dialog.BrowseProjectDirectory();
    EXPECT_EQ(dialog.projectDirEntry.get_text(), "typed");
    dialog.BrowseProjectDirectory();
    EXPECT_EQ(dialog.projectDirEntry.get_text(), Site());
    settings->BrowseOutputDirectory();
    EXPECT_EQ(settings->outputDirEntry.get_text(), folder.Root() + "/out dir");
    // A title is recorded for every chooser opened, including the cancelled one.
    EXPECT_EQ(dialogs.folderTitles,
              (std::vector<std::string>{"Select project directory", "Select project directory",
                                        "Select output directory"}));
}

TEST_F(ProjectDialogTest, TheSettingsDialogShowsTheProjectAndItsFiles) {
    CheckFrame(*settings, "Project settings...", 420);
    EXPECT_EQ(
        Layout(*settings),
        (std::vector<std::string>{"Output Directory:", "entry", "<Browse>", "Local URL:", "entry",
                                  "---------------", "[Compile Tolva Header]", "[Trace Tolva Code]",
                                  "[Output Comments]", "---------------", "Project files:", "list",
                                  "<Open Selected>", "<Remove Selected>"}));
    // The entries start from the open project: its output folder and a local URL ending in the
    // project name.
    EXPECT_EQ(settings->outputDirEntry.get_text(), OutputFolder());
    EXPECT_EQ(settings->localURLEntry.get_text(), "http://localhost/site");
    EXPECT_FALSE(settings->headerCheck.get_active());
    EXPECT_EQ(settings->FileList().get_column(0)->get_title(), "Filename");
    EXPECT_EQ(settings->FileList().get_column(1)->get_title(), "Path");
    // a.tol is listed although it has no tab, so the list shows the project's files rather than
    // the open tabs.
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"site.tol " + Site("site.tol"), "a.tol " + Site("a.tol"),
                                        "b.tol " + Site("b.tol")}));
}

TEST_F(ProjectDialogTest, ApplyChangesTheSavedProjectAndCloseChangesNothing) {
    const std::string before = ReadFileBytes(Project()->FilePath());
    const auto edit = [](Gtk::Dialog& dialog) {
        // The reference cast throws if the shown dialog is not the settings dialog.
        auto& settings = dynamic_cast<ProjectSettingsDialog&>(dialog);
        settings.outputDirEntry.set_text("/srv/www");
        settings.localURLEntry.set_text("http://localhost:8080");
        settings.headerCheck.set_active(true);
        settings.commentsCheck.set_active(true);
    };
    // Each Click of the command shows one dialog and uses the next script in order: first Close,
    // then Apply, after identical edits.
    dialogs.dialogScripts = {[&](Gtk::Dialog& dialog) {
                                 edit(dialog);
                                 dialog.response(Gtk::RESPONSE_CLOSE);
                             },
                             [&](Gtk::Dialog& dialog) {
                                 edit(dialog);
                                 dialog.response(Gtk::RESPONSE_APPLY);
                             }};
    Click("Edit project settings.");
    EXPECT_EQ(ReadFileBytes(Project()->FilePath()), before);
    Click("Edit project settings.");
    const std::vector<std::string> lines = ProjectFileLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 9),
              (std::vector<std::string>{"site", "Ann", "site.tol", "/srv/www",
                                        "http://localhost:8080", "true", "false", "true"}));
    EXPECT_TRUE(Project()->compileHeader);
    EXPECT_FALSE(Project()->traceCode);
}

TEST_F(ProjectDialogTest, OpenSelectedOpensAFileOrShowsItsTab) {
    // With no row selected, nothing opens and the two tabs stay.
    settings->OpenSourceFile();  // nothing selected
    EXPECT_EQ(Notebook().get_n_pages(), 2);
    Select(1);
    settings->OpenSourceFile();
    // a.tol had no tab, so its new tab is appended after b.tol, becomes current, and is appended
    // to editFiles, which is then saved.
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "b.tol", "a.tol"}));
    EXPECT_EQ(Notebook().get_current_page(), 2);
    EXPECT_EQ(Project()->editFiles, (std::vector<std::string>{"site.tol", "b.tol", "a.tol"}));
    EXPECT_EQ(ProjectFileLines().at(12), "a.tol");
    Select(0);
    settings->OpenSourceFile();
    // An already open file gets a warning, its tab is made current, and no tab is added.
    EXPECT_EQ(dialogs.warnings,
              std::vector<std::string>{"site.tol is already open in the editor."});
    EXPECT_EQ(Notebook().get_current_page(), 0);
    EXPECT_EQ(Notebook().get_n_pages(), 3);
}

// A file that cannot be read is reported over the settings dialog, in front of it, not over
// the main window behind it; its tab opens all the same.
TEST_F(ProjectDialogTest, OpenSelectedShowsAReadFailureOverTheDialog) {
    std::filesystem::remove(Site("a.tol"));
    // A directory under the file's name makes reading it fail while the path still exists.
    std::filesystem::create_directory(Site("a.tol"));
    Select(1);
    settings->OpenSourceFile();
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(Site("a.tol")), std::string::npos);
    EXPECT_EQ(dialogs.warningParents, std::vector<const Gtk::Window*>{settings.get()});
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "b.tol", "a.tol [read-only]"}));
}

TEST_F(ProjectDialogTest, RemoveSelectedForgetsFilesButNeverTheMainFile) {
    struct Case {
        int row;
        bool confirmed;
        const char* message;
        std::vector<std::string> rows, srcFiles, editFiles;
    };
    // The cases run in order on one shared state, each starting where the last one left: a refused
    // main file, a cancelled removal, then b.tol (which has a tab) and a.tol (which has none)
    // removed.
    const Case cases[] = {
        {0,
         true,
         "Tolva Basic: You cannot remove the main source file.",
         {"site.tol", "a.tol", "b.tol"},
         {"site.tol", "a.tol", "b.tol"},
         {"site.tol", "b.tol"}},
        {2,
         false,
         nullptr,
         {"site.tol", "a.tol", "b.tol"},
         {"site.tol", "a.tol", "b.tol"},
         {"site.tol", "b.tol"}},
        {2, true, nullptr, {"site.tol", "a.tol"}, {"site.tol", "a.tol"}, {"site.tol"}},
        {1, true, nullptr, {"site.tol"}, {"site.tol"}, {"site.tol"}},
    };
    for (const Case& c : cases) {
        // The offset into cases names the failing case as 0 to 3.
        SCOPED_TRACE(&c - cases);
        dialogs.warnings.clear();
        dialogs.questions.clear();
        // One answer per case, since each removal asks exactly one question.
        dialogs.okCancelAnswers = {c.confirmed};
        Select(c.row);
        settings->RemoveClicked();
        EXPECT_EQ(dialogs.questions, std::vector<std::string>{kRemoveQuestion});
        EXPECT_EQ(dialogs.warnings,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        std::vector<std::string> rows;
        for (const std::string& name : c.rows) rows.push_back(name + " " + Site(name));
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(Project()->srcFiles, c.srcFiles);
        EXPECT_EQ(Project()->editFiles, c.editFiles);
        // Each removal of a file with a tab also closes that tab, so the tab texts always match
        // editFiles.
        EXPECT_EQ(TabTexts(), c.editFiles);
    }
    EXPECT_TRUE(std::filesystem::exists(Site("b.tol"))) << "the file stays on disk";
    EXPECT_EQ(ProjectFileLines().at(13), "site.tol");
}

TEST_F(ProjectDialogTest, RemovingAFileWithUnsavedTextAsksAndFollowsTheAnswer) {
    const std::string saved = ReadFileBytes(Site("b.tol"));
    struct Case {
        UnsavedChangesAnswer answer;
        bool removed;
        bool written;
    };
    const Case cases[] = {
        {UnsavedChangesAnswer::Cancel, false, false},
        {UnsavedChangesAnswer::Discard, true, false},
        {UnsavedChangesAnswer::Save, true, true},
    };
    for (const Case& c : cases) {
        // The answer is an enum class, so it is cast to print in the trace.
        SCOPED_TRACE(static_cast<int>(c.answer));
        WriteFileBytes(Site("b.tol"), saved);
        // The dialog is destroyed before its project is closed, and the reopen then rebuilds the
        // tabs site.tol and b.tol from the saved site.tpr.
        settings.reset();
        window->Projects().CloseProject();
        window->Projects().OpenProjectFile(Site("site.tpr"));
        settings = MakeSettings();
        // Tab 1 is b.tol in the reopened project; setting its text leaves it with unsaved changes.
        Text(1)->set_text("changed\n");
        dialogs.okCancelAnswers = {true};
        dialogs.unsavedChangesAnswers = {c.answer};
        dialogs.unsavedChangesFiles.clear();
        Select(2);
        settings->RemoveClicked();
        // The unsaved-changes question is asked once, naming only b.tol.
        EXPECT_EQ(dialogs.unsavedChangesFiles, std::vector<std::vector<std::string>>{{"b.tol"}});
        EXPECT_EQ(Notebook().get_n_pages(), c.removed ? 1 : 2);
        EXPECT_EQ(Rows().size(), c.removed ? 2u : 3u);
        EXPECT_EQ(ReadFileBytes(Site("b.tol")), c.written ? "changed\n" : saved);
        if (!c.removed) {
            EXPECT_EQ(Text(1)->get_text(), "changed\n");
        }
        // After Cancel the tab keeps its changed text, so its modified flag is cleared, letting
        // the next case start from an unmodified tab.
        if (!c.removed) Text(1)->set_modified(false);
        // Put the file back for the next case.
        Project()->srcFiles = {"site.tol", "a.tol", "b.tol"};
        Project()->editFiles = {"site.tol", "b.tol"};
        // Saving writes the restored lists to site.tpr, which the next case reopens.
        Project()->Save();
    }
}

}  // namespace
