// The file commands on a real window with an open project "site": new and open file inside
// and outside the project folder (and in the sibling folder "site2"), the ".tol" suffix
// rule, saving, closing tabs with their bookkeeping, and the question before unsaved text
// of a closed tab is lost.
#include <gtkmm/notebook.h>

#include <filesystem>

#include "command_fixture.h"
#include "documents/tab_label.h"

namespace {

// The texts handed to Click to choose a command.
const char* const kNew = "Create a new file.";
const char* const kOpen = "Open an existing file.";
const char* const kClose = "Close the current file.";

class FileCommandTest : public CommandTest {
protected:
    // The lib folder is made before the project, so the cases can pick paths under "lib".
    void SetUp() override {
        CommandTest::SetUp();
        std::filesystem::create_directories(Site("lib"));
        CreateProject();
    }

    // Gives the text expected at the start of a newly created file. The name is the path relative
    // to the project folder, for example "lib/x.tol".
    std::string Header(const std::string& name) const {
        return "'Project: site\n'File: " + name + "\n'Author: Ann\n";
    }

    // Queues the answer for the next file chooser; several calls answer several choosers in turn.
    void Choose(const std::string& path) { dialogs.fileChoices.push_back(path); }
};

TEST_F(FileCommandTest, NewFileAsksForANameInTheProjectFolder) {
    // A null choice stands for cancelling the dialog, so no file is made and the single tab stays.
    dialogs.fileChoices = {std::nullopt};
    Click(kNew);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileChooserRequest& chooser = dialogs.fileRequests[0];
    EXPECT_EQ(chooser.kind, FileChooserKind::Save);
    EXPECT_EQ(chooser.title, "Choose new source file...");
    EXPECT_EQ(chooser.acceptLabel, "gtk-save");
    EXPECT_EQ(chooser.filterName, "TolvaBasic Source Files (*.tol)");
    EXPECT_EQ(chooser.filterPattern, "*.tol");
    EXPECT_EQ(chooser.startFolder, Site());
    EXPECT_EQ(chooser.proposedName, "untitled.tol");
    EXPECT_EQ(Notebook().get_n_pages(), 1);
}

TEST_F(FileCommandTest, NewFileCreatesListsAndOpensItOrSaysWhyNot) {
    struct Case {
        std::string chosen;
        const char* name;     // entry, label and the file's own name; null when refused
        const char* message;  // null when none
    };
    const std::string root = folder.Root();
    // The cases run in order and depend on each other: "util.tol", made by the first case, is
    // refused by the last. The suffix is added only when the name does not already end in
    // lowercase "tol", so "utiltol" stays as it is while "b.TOL" becomes "b.TOL.tol". "site2"
    // starts with the same characters as "site" but is still outside, so the folder test goes by
    // whole folder names.
    const Case cases[] = {
        {Site("util"), "util.tol", nullptr},
        {Site("utiltol"), "utiltol", nullptr},
        {Site("lib/x.tol"), "lib/x.tol", nullptr},
        {Site("b.TOL"), "b.TOL.tol", nullptr},
        {root + "/elsewhere.tol", nullptr, "New file must be in project root folder."},
        {root + "/site2/a.tol", nullptr, "New file must be in project root folder."},
        {Site("site.tol"), nullptr, "File already exists in project."},
        {Site("util.tol"), nullptr, "File already exists in project."},
    };
    // Starts with the main file; each accepted case appends its name, and the lists, the tabs and
    // the project file must keep that order.
    std::vector<std::string> listed = {"site.tol"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        dialogs.warnings.clear();
        Choose(c.chosen);
        Click(kNew);
        EXPECT_EQ(dialogs.warnings,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (c.name != nullptr) {
            listed.push_back(c.name);
            EXPECT_EQ(ReadFileBytes(Site(c.name)), Header(c.name));
            EXPECT_EQ(TabTexts().back(), c.name);
            EXPECT_EQ(Text(Notebook().get_n_pages() - 1)->get_text(), Header(c.name));
        }
        EXPECT_EQ(Project()->srcFiles, listed);
        EXPECT_EQ(Project()->editFiles, listed);
        EXPECT_EQ(TabTexts(), listed);
    }
    // The refused file in "site2" must not have been created.
    EXPECT_FALSE(std::filesystem::exists(folder.Root() + "/site2/a.tol"));
    // The project file on disk is rewritten as names are added; its line at index 11 holds the
    // first one added.
    EXPECT_EQ(ProjectFileLines().at(11), "util.tol");
}

// The name is listed and saved before the file is created, as the project records it.
TEST_F(FileCommandTest, ANewFileThatExistsOnDiskIsListedButNotOverwritten) {
    // The file exists before New is chosen. The warning names its path, its bytes stay as they
    // were, and no tab opens for it.
    WriteFileBytes(Site("old.tol"), "Print 1\n");
    Choose(Site("old.tol"));
    Click(kNew);
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(Site("old.tol")), std::string::npos);
    EXPECT_EQ(ReadFileBytes(Site("old.tol")), "Print 1\n");
    EXPECT_EQ(Project()->srcFiles, (std::vector<std::string>{"site.tol", "old.tol"}));
    EXPECT_EQ(Notebook().get_n_pages(), 1);
}

// The project file cannot be replaced (a folder took its name): the user is told, and the
// new file is still made and opened.
TEST_F(FileCommandTest, AProjectFileThatCannotBeSavedIsReportedToTheUser) {
    // A folder with the project file's name makes saving the project fail.
    std::filesystem::remove(Site("site.tpr"));
    std::filesystem::create_directory(Site("site.tpr"));
    Choose(Site("a.tol"));
    // The same warning is also printed to stderr with the "Tolva Warning: " prefix, so stderr is
    // captured to compare.
    testing::internal::CaptureStderr();
    Click(kNew);
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(Site("site.tpr")), std::string::npos) << dialogs.warnings[0];
    EXPECT_EQ(printed, "Tolva Warning: " + dialogs.warnings[0] + "\n");
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "a.tol"}));
}

TEST_F(FileCommandTest, OpenFileListsAndOpensItOrSaysWhyNot) {
    WriteFileBytes(Site("lib/x.tol"), "Print \"x\"\n");
    WriteFileBytes(folder.Root() + "/site2/y.tol", "y");
    struct Case {
        std::string chosen;
        const char* message;
        std::vector<std::string> srcFiles, editFiles;
    };
    // The second case reopens the file opened by the first, and the third lies in the sibling
    // folder. Both are refused and leave the lists as the first case set them.
    const Case cases[] = {
        {Site("lib/x.tol"), nullptr, {"site.tol", "lib/x.tol"}, {"site.tol", "lib/x.tol"}},
        {Site("lib/x.tol"),
         "File already opened in the editor.",
         {"site.tol", "lib/x.tol"},
         {"site.tol", "lib/x.tol"}},
        {folder.Root() + "/site2/y.tol",
         "File to open must be located in the project root folder.",
         {"site.tol", "lib/x.tol"},
         {"site.tol", "lib/x.tol"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        dialogs.warnings.clear();
        Choose(c.chosen);
        Click(kOpen);
        EXPECT_EQ(dialogs.warnings,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(Project()->srcFiles, c.srcFiles);
        EXPECT_EQ(Project()->editFiles, c.editFiles);
        EXPECT_EQ(TabTexts(), c.editFiles);
    }
    EXPECT_EQ(Text(1)->get_text(), "Print \"x\"\n");
    const FileChooserRequest& chooser = dialogs.fileRequests.back();
    EXPECT_EQ(chooser.kind, FileChooserKind::Open);
    EXPECT_EQ(chooser.title, "Open existing source file...");
    EXPECT_EQ(chooser.acceptLabel, "gtk-open");
    EXPECT_EQ(chooser.startFolder, Site());
    // Opening proposes no file name, unlike New.
    EXPECT_FALSE(chooser.proposedName);
}

TEST_F(FileCommandTest, OpeningAListedFileWithoutATabAddsItToTheOpenFilesOnly) {
    Choose(Site("a.tol"));
    Click(kNew);
    Notebook().set_current_page(1);
    // Closing the tab removes the name from editFiles only; srcFiles keeps it.
    Click(kClose);
    ASSERT_EQ(Project()->editFiles, std::vector<std::string>{"site.tol"});
    Choose(Site("a.tol"));
    // The name is already in srcFiles, so reopening it adds it to editFiles without a duplicate in
    // srcFiles.
    Click(kOpen);
    EXPECT_EQ(Project()->srcFiles, (std::vector<std::string>{"site.tol", "a.tol"}));
    EXPECT_EQ(Project()->editFiles, (std::vector<std::string>{"site.tol", "a.tol"}));
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "a.tol"}));
}

TEST_F(FileCommandTest, ClosingATabRenumbersTheRestAndTheLastTabStays) {
    Choose(Site("a.tol"));
    Click(kNew);
    Notebook().set_current_page(0);
    // Closing tab 0 moves the remaining document to index 0, and its path must follow it.
    Click(kClose);
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"a.tol"});
    EXPECT_EQ(Doc(0).FilePath(), Site("a.tol"));
    EXPECT_EQ(Project()->editFiles, std::vector<std::string>{"a.tol"});
    EXPECT_EQ(Project()->srcFiles, (std::vector<std::string>{"site.tol", "a.tol"}));
    EXPECT_EQ(ProjectFileLines().at(10), "a.tol");
    // Now only one tab is left, so closing is refused with a warning.
    Click(kClose);
    EXPECT_EQ(dialogs.warnings,
              std::vector<std::string>{"Project must have at least one source file open."});
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"a.tol"});
}

TEST_F(FileCommandTest, TheTabsCloseButtonClosesThatTab) {
    Choose(Site("a.tol"));
    Click(kNew);
    Notebook().set_current_page(1);
    // Looked up again on each call, because the first click removes page 0 and the other tab then
    // becomes page 0. The button closes the page it labels even though page 1 is current.
    const auto closeButton = [this] {
        return dynamic_cast<TabLabel&>(*Notebook().get_tab_label(*Notebook().get_nth_page(0)))
            .CloseButton()
            .gobj();
    };
    g_signal_emit_by_name(closeButton(), "clicked");
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"a.tol"});
    g_signal_emit_by_name(closeButton(), "clicked");  // the last tab stays
    EXPECT_EQ(dialogs.warnings,
              std::vector<std::string>{"Project must have at least one source file open."});
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"a.tol"});
}

TEST_F(FileCommandTest, ClosingATabWithUnsavedTextAsksAndFollowsTheAnswer) {
    struct Case {
        UnsavedChangesAnswer answer;
        bool closed;
        const char* fileAfterwards;
    };
    // Cancel keeps the tab and its changed text. Discard closes it and leaves the file with its
    // header. Save writes "changed\n" and then closes.
    const Case cases[] = {
        {UnsavedChangesAnswer::Cancel, false, nullptr},
        {UnsavedChangesAnswer::Discard, true, nullptr},
        {UnsavedChangesAnswer::Save, true, "changed\n"},
    };
    for (const Case& c : cases) {
        Choose(Site("a.tol"));
        Click(kNew);
        Notebook().set_current_page(1);
        Text(1)->set_text("changed\n");
        dialogs.unsavedChangesAnswers = {c.answer};
        dialogs.unsavedChangesFiles.clear();
        Click(kClose);
        EXPECT_EQ(dialogs.unsavedChangesFiles, std::vector<std::vector<std::string>>{{"a.tol"}});
        EXPECT_EQ(Notebook().get_n_pages(), c.closed ? 1 : 2);
        EXPECT_EQ(ReadFileBytes(Site("a.tol")),
                  c.fileAfterwards ? c.fileAfterwards : Header("a.tol"));
        if (!c.closed) {
            EXPECT_EQ(Text(1)->get_text(), "changed\n");
        }
        // The tab, the lists and the file are put back by hand, so the next case's New is not
        // refused as "File already exists in project.".
        if (!c.closed) GetSession().RemoveTab(*GetSession().Tabs().at(1));
        Project()->srcFiles = {"site.tol"};
        Project()->editFiles = {"site.tol"};
        std::filesystem::remove(Site("a.tol"));
    }
}

TEST_F(FileCommandTest, SaveAllGoesOnAfterAFailureAndLeavesTheProjectFileAlone) {
    Choose(Site("lib/a.tol"));
    Click(kNew);
    const std::string projectFile = ReadFileBytes(Project()->FilePath());
    Text(0)->set_text("main\n");
    Text(1)->set_text("lib\n");
    // With lib removed, writing lib/a.tol fails. The queued Overwrite answer lets a disk-change
    // question, if one is asked, go on to that write.
    std::filesystem::remove_all(Site("lib"));
    dialogs.diskChangeAnswers = {DiskChangeAnswer::Overwrite};
    Click("Save all opened files.");
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(Site("lib/a.tol")), std::string::npos);
    // The main file is still saved after the failure, and the project file keeps its exact bytes.
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "main\n");
    EXPECT_EQ(ReadFileBytes(Project()->FilePath()), projectFile);
}

TEST_F(FileCommandTest, SaveWritesOnlyTheCurrentDocument) {
    Choose(Site("a.tol"));
    Click(kNew);
    Text(0)->set_text("main\n");
    Text(1)->set_text("a\n");
    Notebook().set_current_page(1);
    Click("Save the current file.");
    EXPECT_EQ(ReadFileBytes(Site("a.tol")), "a\n");
    // site.tol still holds the header it was created with, so its unsaved "main\n" was not
    // written.
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), Header("site.tol"));
}

}  // namespace
