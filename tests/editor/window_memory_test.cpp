// What the main window keeps for the next session, in the user's settings folder (a
// temporary one in these tests): the projects opened last, in a menu that drops those that
// are gone; the last project, opened again at a start without arguments unless that is
// turned off; and the window's size and output pane height, restored in a second window
// as in a second start, while the very first start keeps the default size.
#include <gtkmm/separatormenuitem.h>

#include <filesystem>

#include "app/editor_main.h"
#include "command_fixture.h"
#include "main_loop.h"
#include "project/user_settings.h"

namespace {

class WindowMemoryTest : public CommandTest {
protected:
    // Every test starts as the very first start does, with nothing kept.
    void SetUp() override {
        std::filesystem::remove_all(UserSettingsFolder());
        CommandTest::SetUp();
    }

    // A window closed by the user, and the next start of the editor without arguments.
    void Restart() {
        window->Quit();
        window = std::make_unique<TolvaEditor>(dialogs, installation);
        StartWindow(*window, {});
        HandlePendingEvents();
    }

    std::string ProjectFile(const std::string& folderName, const std::string& name) const {
        return std::filesystem::weakly_canonical(folder.Root() + "/" + folderName + "/" + name +
                                                 ".tpr")
            .string();
    }

    // The projects the menu offers when it is opened, in its order.
    std::vector<std::string> MenuProjects() const {
        window->show_all();
        window->Recents().Popup();
        EXPECT_TRUE(window->Recents().Menu().get_visible());
        window->Recents().Menu().popdown();
        std::vector<std::string> labels;
        for (Gtk::Widget* child : window->Recents().Menu().get_children()) {
            auto* item = dynamic_cast<Gtk::MenuItem*>(child);
            if (item == nullptr || dynamic_cast<Gtk::SeparatorMenuItem*>(item) ||
                item == &window->Recents().ReopenItem()) {
                continue;
            }
            labels.push_back(item->get_label());
        }
        return labels;
    }

    Gtk::MenuItem& MenuItemFor(const std::string& projectFile) const {
        for (Gtk::Widget* child : window->Recents().Menu().get_children()) {
            auto* item = dynamic_cast<Gtk::MenuItem*>(child);
            if (item != nullptr && item->get_label() == projectFile) return *item;
        }
        throw std::invalid_argument("no menu item " + projectFile);
    }
};

TEST_F(WindowMemoryTest, RecentProjectsAreTheLastOpenedAndThoseGoneAreDropped) {
    EXPECT_EQ(MenuProjects(), std::vector<std::string>{"No recent projects"});
    std::filesystem::create_directory(folder.Root() + "/site3");
    CreateProject();
    dialogs.okCancelAnswers = {true, true};
    CreateProject("two", folder.Root() + "/site2");
    CreateProject("three", folder.Root() + "/site3");
    const std::vector<std::string> three = {
        ProjectFile("site3", "three"), ProjectFile("site2", "two"), ProjectFile("site", "site")};
    EXPECT_EQ(window->Recents().Recent().Projects(), three);
    EXPECT_EQ(MenuProjects(), three);

    std::filesystem::remove_all(folder.Root() + "/site2");
    const std::vector<std::string> two = {ProjectFile("site3", "three"),
                                          ProjectFile("site", "site")};
    EXPECT_EQ(MenuProjects(), two);
    EXPECT_EQ(dialogs.warnings,
              std::vector<std::string>{"The project " + ProjectFile("site2", "two") +
                                       " no longer exists; it was removed from the recent "
                                       "projects."});
    EXPECT_EQ(window->Recents().Recent().Projects(), two);

    dialogs.okCancelAnswers = {true};
    MenuItemFor(ProjectFile("site", "site")).activate();
    EXPECT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_EQ(dialogs.questions.back(), kOpenQuestion);
    ASSERT_TRUE(Project());
    EXPECT_EQ(Project()->FilePath(), Site("site.tpr"));
    EXPECT_EQ(MenuProjects(), (std::vector<std::string>{ProjectFile("site", "site"),
                                                        ProjectFile("site3", "three")}));
}

TEST_F(WindowMemoryTest, AStartWithoutArgumentsReopensTheLastProjectUnlessTurnedOff) {
    CreateProject();
    Restart();
    ASSERT_TRUE(Project());
    EXPECT_EQ(Project()->FilePath(), Site("site.tpr"));
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"site.tol"});
    EXPECT_TRUE(window->Recents().ReopenItem().get_active());

    window->Recents().ReopenItem().set_active(false);
    Restart();
    EXPECT_FALSE(Project());
    EXPECT_FALSE(window->Recents().ReopenItem().get_active());
    EXPECT_EQ(MenuProjects(), std::vector<std::string>{ProjectFile("site", "site")});

    window->Recents().ReopenItem().set_active(true);
    std::filesystem::remove_all(Site());
    Restart();
    EXPECT_FALSE(Project());
    ASSERT_EQ(dialogs.warnings.size(), 1u) << "the project that is gone is dropped, saying so";
    EXPECT_NE(dialogs.warnings[0].find(ProjectFile("site", "site")), std::string::npos);
    EXPECT_EQ(MenuProjects(), std::vector<std::string>{"No recent projects"});
}

TEST_F(WindowMemoryTest, SizeAndOutputPaneHeightComeBackAfterARestart) {
    window->Quit();
    window = std::make_unique<TolvaEditor>(dialogs, installation);
    StartWindow(*window, {});
    int width = 0, height = 0;
    window->get_size(width, height);
    EXPECT_EQ(width, 640) << "the first start keeps the default size";
    EXPECT_EQ(height, 480);

    window->resize(820, 610);
    Gtk::Paned& panes = window->OutputPanes();
    ASSERT_TRUE(RunMainLoopUntil([&] {
        window->get_size(width, height);
        return width == 820 && height == 610;
    }));
    panes.set_position(panes.get_position() - 60);
    HandlePendingEvents();
    const int paneHeight = panes.get_child2()->get_allocated_height();
    EXPECT_GT(paneHeight, 180);

    Restart();
    Gtk::Paned& restored = window->OutputPanes();
    EXPECT_TRUE(RunMainLoopUntil([&] {
        window->get_size(width, height);
        return width == 820 && height == 610 &&
               restored.get_child2()->get_allocated_height() == paneHeight;
    })) << width
        << "x" << height << ", output pane " << restored.get_child2()->get_allocated_height();
}

}  // namespace
