// The project panel in the main window: the tree follows new, opened and removed files and
// a switch of projects; its menu runs the window's commands with their questions; a file
// activated opens or shows its tab; Rename renames the file and its entries, keeps its tab
// in place, and refuses a name that any file already has; F9 and the toolbar toggle hide it.
#include <gtkmm/notebook.h>

#include <filesystem>

#include "command_fixture.h"
#include "dialogs/project_settings_dialog.h"
#include "key_events.h"

namespace {

class ProjectPanelTest : public CommandTest {
protected:
    ProjectTree& Tree() const { return window->Panel().Tree(); }

    // The files listed, relative to the project folder, the main file marked with "*".
    std::vector<std::string> Listed() const {
        std::vector<std::string> files;
        Tree().store->foreach_iter([&](const Gtk::TreeIter& row) {
            const std::string path = (*row)[Tree().columns.filePath];
            if (path.empty()) return false;
            const bool main = (*row)[Tree().columns.weight] == Pango::WEIGHT_BOLD;
            files.push_back((main ? "*" : "") + Project()->RelativeNameOf(path));
            return false;
        });
        return files;
    }

    void Activate(const std::string& path) {
        ASSERT_TRUE(Tree().SelectFile(path));
        const Gtk::TreeIter selected = Tree().view.get_selection()->get_selected();
        Tree().view.row_activated(Tree().store->get_path(selected), *Tree().view.get_column(0));
    }

    // Selects the file at `path` and runs the context menu's `item` on it.
    void RunMenuItem(Gtk::MenuItem& item, const std::string& path) {
        ASSERT_TRUE(Tree().SelectFile(path));
        item.activate();
    }

    void AddFile(const std::string& name) {
        dialogs.fileChoices.push_back(Site(name));
        Click("Create a new file.");
    }
};

TEST_F(ProjectPanelTest, TheTreeFollowsNewOpenedAndRemovedFilesAndAProjectSwitch) {
    EXPECT_TRUE(Listed().empty());
    CreateProject();
    EXPECT_EQ(Listed(), std::vector<std::string>{"*site.tol"});
    std::filesystem::create_directory(Site("lib"));
    AddFile("lib/util");
    WriteFileBytes(Site("old.tol"), "Print 1\n");
    dialogs.fileChoices.push_back(Site("old.tol"));
    Tree().openFileItem.activate();
    EXPECT_EQ(dialogs.fileRequests.back().title, "Open existing source file...");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"lib/util.tol", "old.tol", "*site.tol"}));

    dialogs.okCancelAnswers = {true, true};
    RunMenuItem(Tree().removeItem, Site("old.tol"));
    RunMenuItem(Tree().removeItem, Site("site.tol"));
    EXPECT_EQ(dialogs.questions,
              (std::vector<std::string>{kRemoveFileQuestion, kRemoveFileQuestion}));
    EXPECT_EQ(dialogs.warnings, std::vector<std::string>{kMainFileStays});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"lib/util.tol", "*site.tol"}));
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "lib/util.tol"}));
    EXPECT_TRUE(std::filesystem::exists(Site("old.tol"))) << "the file stays on disk";

    dialogs.okCancelAnswers = {true};
    CreateProject("other", folder.Root() + "/site2");
    EXPECT_EQ(Listed(), std::vector<std::string>{"*other.tol"});
    window->Projects().CloseProject();
    EXPECT_TRUE(Listed().empty());
}

// New file from the menu is the toolbar's command, greyed out with it: without a project
// the menu asks nothing.
TEST_F(ProjectPanelTest, TheMenusNewFileIsTheToolbarsCommand) {
    Tree().newFileItem.activate();
    EXPECT_TRUE(dialogs.fileRequests.empty());
    CreateProject();
    dialogs.fileChoices.push_back(Site("a.tol"));
    Tree().newFileItem.activate();
    EXPECT_EQ(dialogs.fileRequests.back().title, "Choose new source file...");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a.tol", "*site.tol"}));
}

TEST_F(ProjectPanelTest, ActivatingAFileShowsItsTabOpeningItWhenItHasNone) {
    CreateProject();
    AddFile("a");
    window->Files().Close(*GetSession().Tabs().at(1));
    ASSERT_EQ(TabTexts(), std::vector<std::string>{"site.tol"});
    Activate(Site("a.tol"));
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "a.tol"}));
    EXPECT_EQ(Notebook().get_current_page(), 1);
    EXPECT_EQ(Project()->editFiles, (std::vector<std::string>{"site.tol", "a.tol"}));
    Activate(Site("site.tol"));
    EXPECT_EQ(Notebook().get_n_pages(), 2);
    EXPECT_EQ(Notebook().get_current_page(), 0);
    EXPECT_TRUE(dialogs.warnings.empty());
}

// The renamed file keeps its text, its place among the tabs and in the lists; unsaved text
// is saved first when the user says so.
TEST_F(ProjectPanelTest, RenameMovesTheFileItsEntriesAndItsTab) {
    CreateProject();
    AddFile("a");
    AddFile("b");
    Notebook().set_current_page(1);
    Text(1)->set_text("Print \"a\"\n");
    dialogs.nameAnswers = {"c"};
    dialogs.unsavedChangesAnswers = {UnsavedChangesAnswer::Save};
    RunMenuItem(Tree().renameItem, Site("a.tol"));
    EXPECT_EQ(dialogs.nameQuestions, std::vector<std::string>{"Rename a.tol to:"});
    EXPECT_FALSE(std::filesystem::exists(Site("a.tol")));
    EXPECT_EQ(ReadFileBytes(Site("c.tol")), "Print \"a\"\n");
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "c.tol", "b.tol"}));
    EXPECT_EQ(Notebook().get_current_page(), 1);
    EXPECT_EQ(Doc(1).FilePath(), Site("c.tol"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b.tol", "c.tol", "*site.tol"}));
    const std::vector<std::string> lines = ProjectFileLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.end()),
              (std::vector<std::string>{"EDITFILES", "site.tol", "c.tol", "b.tol", "EDITFILESEND",
                                        "SRCFILES", "site.tol", "c.tol", "b.tol", "SRCFILESEND"}));

    dialogs.nameAnswers = {"main.tol"};
    RunMenuItem(Tree().renameItem, Site("site.tol"));
    EXPECT_EQ(Project()->mainFile, "main.tol");
    EXPECT_EQ(ProjectFileLines().at(3), "main.tol");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b.tol", "c.tol", "*main.tol"}));
    EXPECT_TRUE(dialogs.warnings.empty());
}

// No file is ever replaced: not one of the project, not one on disk outside it, and a bad
// name or a cancel changes nothing.
TEST_F(ProjectPanelTest, RenameRefusesNamesThatAreTaken) {
    CreateProject();
    AddFile("a");
    WriteFileBytes(Site("stray.tol"), "stray\n");
    const std::string before = ReadFileBytes(Site("a.tol"));
    const struct {
        std::optional<std::string> answer;
        const char* warning;  // null for none
    } cases[] = {
        {"site", "A file named site.tol already exists."},
        {"stray.tol", "A file named stray.tol already exists."},
        {"", "A file name cannot be empty or hold a \"/\"."},
        {"x/y", "A file name cannot be empty or hold a \"/\"."},
        {"a.tol", nullptr},
        {std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.value_or("(cancelled)"));
        dialogs.warnings.clear();
        dialogs.nameAnswers = {c.answer};
        RunMenuItem(Tree().renameItem, Site("a.tol"));
        EXPECT_EQ(dialogs.warnings,
                  c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
        EXPECT_EQ(ReadFileBytes(Site("a.tol")), before);
        EXPECT_EQ(ReadFileBytes(Site("stray.tol")), "stray\n");
        EXPECT_EQ(Listed(), (std::vector<std::string>{"a.tol", "*site.tol"}));
    }
}

TEST_F(ProjectPanelTest, F9AndTheToggleHideAndShowThePanel) {
    window->show_all();
    EXPECT_TRUE(Tree().get_visible());
    PressAndRelease(*window, GDK_KEY_F9);
    EXPECT_FALSE(Tree().get_visible());
    EXPECT_FALSE(window->PanelToggle().get_active());
    window->show_all();
    EXPECT_FALSE(Tree().get_visible()) << "showing the window keeps the panel hidden";
    window->PanelToggle().set_active(true);
    EXPECT_TRUE(Tree().get_visible());
}

}  // namespace
