// A document whose file another program changes or removes while it is open: one without
// unsaved changes reloads itself and says so in the bar above its text; one with unsaved
// changes keeps its text and the bar offers Reload and Keep; a removed file leaves its text
// as the one copy, unsaved. The editor's own saves raise nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "command_fixture.h"
#include "main_loop.h"

namespace {

class DocumentTabTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        CreateProject();
        // Let the monitor settle on the file the project just wrote.
        RunMainLoopUntil([] { return false; }, 100);
    }

    DocumentTab& Tab() const { return *GetSession().Tabs().at(0); }

    // Waits until the bar shows something; what it shows.
    std::string WaitForBar() {
        RunMainLoopUntil([this] { return !Tab().FileBarText().empty(); }, 5000);
        return Tab().FileBarText();
    }

    // Another program writes `text` into site.tol, in place or by renaming a new file over it.
    void ChangeOnDisk(const std::string& text, bool replace) {
        if (!replace) return WriteFileBytes(Site("site.tol"), text);
        WriteFileBytes(Site(".site.tol.new"), text);
        std::rename(Site(".site.tol.new").c_str(), Site("site.tol").c_str());
    }
};

TEST_F(DocumentTabTest, AnUnmodifiedDocumentReloadsItselfAndSaysSo) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "written in place");
        const std::string text = replace ? "Print \"replaced\"\n" : "Print \"in place\"\n";
        ChangeOnDisk(text, replace);
        ASSERT_TRUE(RunMainLoopUntil([&] { return Text(0)->get_text() == text; }, 5000))
            << Text(0)->get_text();
        EXPECT_EQ(WaitForBar(), "site.tol was changed by another program and has been reloaded.");
        EXPECT_EQ(Tab().FileBar().get_message_type(), Gtk::MESSAGE_INFO);
        EXPECT_FALSE(Doc(0).HasUnsavedChanges());
        EXPECT_EQ(TabTexts(), std::vector<std::string>{"site.tol"});
        Tab().FileBar().response(Gtk::RESPONSE_CLOSE);
        EXPECT_EQ(Tab().FileBarText(), "");
    }
    EXPECT_TRUE(dialogs.warnings.empty());
}

// Reload takes the other program's text; Keep keeps the editor's, which the next save then
// writes without asking again.
TEST_F(DocumentTabTest, AModifiedDocumentOffersReloadAndKeep) {
    struct Case {
        DocumentTab::FileBarResponse answer;
        const char* textAfterwards;
        bool unsaved;
    };
    const Case cases[] = {
        {DocumentTab::kReload, "other 1\n", false},
        {DocumentTab::kKeep, "mine\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Text(0)->set_text("mine\n");
        const std::string onDisk = c.answer == DocumentTab::kReload ? "other 1\n" : "other 2\n";
        ChangeOnDisk(onDisk, false);
        EXPECT_EQ(WaitForBar(),
                  "site.tol was changed by another program. Reload it and lose the changes made "
                  "here, or keep them?");
        EXPECT_EQ(Tab().FileBar().get_message_type(), Gtk::MESSAGE_WARNING);
        EXPECT_EQ(Text(0)->get_text(), "mine\n") << "the text changed before an answer";
        Tab().FileBar().response(c.answer);
        EXPECT_EQ(Tab().FileBarText(), "");
        EXPECT_EQ(Text(0)->get_text(), c.textAfterwards);
        EXPECT_EQ(Doc(0).HasUnsavedChanges(), c.unsaved);
        Click("Save the current file.");
        EXPECT_TRUE(dialogs.diskChangeFiles.empty());
        EXPECT_EQ(ReadFileBytes(Site("site.tol")), c.textAfterwards);
    }
}

TEST_F(DocumentTabTest, ARemovedFileLeavesItsTextAsAnUnsavedCopy) {
    const std::string text = Text(0)->get_text();
    std::filesystem::remove(Site("site.tol"));
    EXPECT_EQ(WaitForBar(), "site.tol was removed by another program. Saving it writes it again.");
    EXPECT_EQ(Text(0)->get_text(), text);
    EXPECT_TRUE(Doc(0).HasUnsavedChanges());
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"*site.tol"});
    Click("Save the current file.");
    EXPECT_TRUE(dialogs.diskChangeFiles.empty());
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), text);
}

TEST_F(DocumentTabTest, TheEditorsOwnSavesRaiseNothing) {
    for (const char* text : {"Print 1\n", "Print 22\n", "Print 333\n"}) {
        Text(0)->set_text(text);
        Click("Save the current file.");
    }
    RunMainLoopUntil([] { return false; }, 500);
    EXPECT_EQ(Tab().FileBarText(), "");
    EXPECT_EQ(Text(0)->get_text(), "Print 333\n");
    EXPECT_FALSE(Doc(0).HasUnsavedChanges());
}

}  // namespace
