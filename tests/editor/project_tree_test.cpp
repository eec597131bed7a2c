// The project tree in a shown window: files sorted into folders with the main file in bold,
// a refresh that keeps folders open or closed as the user left them, activation, and the
// context menu announcing its commands for the file under the pointer.
#include "project/project_tree.h"

#include <gtest/gtest.h>
#include <gtkmm/window.h>
#include <pangomm/attributes.h>

#include "key_events.h"

namespace {

// The tree is placed in a shown window so that row expansion, cell areas and pointer events act as
// they do on screen.
class ProjectTreeTest : public testing::Test {
protected:
    void SetUp() override {
        window.add(tree);
        window.set_default_size(300, 400);
        window.show_all();
        // The list holds a duplicate "lib/util.tol", an empty name and "x//y.tol". The expected
        // outline shows the duplicate once, no row for the empty name, and the double slash as a
        // single folder "x".
        tree.Show("/p",
                  {"main.tol", "lib/util.tol", "lib/sub/deep.tol", "b.tol", "lib/A.tol",
                   "lib/util.tol", "", "x//y.tol"},
                  "main.tol");
        // Lets GTK finish the pending realize and layout work before a test measures or expands
        // rows.
        RunPendingEvents();
    }

    // One line per row, indented by depth: folders end in "/" (and say when they are
    // closed), the main file starts with "*".
    std::string Outline() { return OutlineOf(tree.store->children(), ""); }

    // A row whose filePath column is empty counts as a folder. Children are printed after their
    // parent, indented two more spaces.
    std::string OutlineOf(const Gtk::TreeNodeChildren& rows, const std::string& indent) {
        std::string text;
        for (const Gtk::TreeRow& row : rows) {
            const bool folder = std::string(row[tree.columns.filePath]).empty();
            const bool bold = row[tree.columns.weight] == Pango::WEIGHT_BOLD;
            text += indent + (bold ? "*" : "") + row[tree.columns.name].operator Glib::ustring();
            if (folder) {
                text += tree.view.row_expanded(tree.store->get_path(row)) ? "/" : "/ (closed)";
            }
            text += "\n" + OutlineOf(row.children(), indent + "  ");
        }
        return text;
    }

    // foreach_iter stops at the first row for which the callback returns true. If no row has that
    // folderPath, an empty Path is returned.
    Gtk::TreeModel::Path PathOfFolder(const std::string& folder) {
        Gtk::TreeModel::Path found;
        tree.store->foreach_iter([&](const Gtk::TreeIter& row) {
            if (std::string((*row)[tree.columns.folderPath]) != folder) return false;
            found = tree.store->get_path(row);
            return true;
        });
        return found;
    }

    Gtk::Window window;
    ProjectTree tree;
};

TEST_F(ProjectTreeTest, ListsTheFilesByFolderWithTheMainFileInBold) {
    // At each level folders come before files. The main file is the only row drawn in bold.
    EXPECT_EQ(Outline(),
              "lib/\n"
              "  sub/\n"
              "    deep.tol\n"
              "  A.tol\n"
              "  util.tol\n"
              "x/\n"
              "  y.tol\n"
              "b.tol\n"
              "*main.tol\n");
}

TEST_F(ProjectTreeTest, RefreshingKeepsFoldersAsTheUserLeftThem) {
    // lib/sub and x are closed by hand before the refresh; lib stays open.
    tree.view.collapse_row(PathOfFolder("lib/sub"));
    tree.view.collapse_row(PathOfFolder("x"));
    // The refresh adds a file to the closed lib/sub and a new folder docs, and it moves the main
    // file to lib/util.tol. The new folder appears open and the closed folders stay closed.
    tree.Refresh({"main.tol", "lib/util.tol", "lib/sub/deep.tol", "lib/sub/new.tol", "x/y.tol",
                  "docs/read.tol", "lib/A.tol"},
                 "lib/util.tol");
    EXPECT_EQ(Outline(),
              "docs/\n"
              "  read.tol\n"
              "lib/\n"
              "  sub/ (closed)\n"
              "    deep.tol\n"
              "    new.tol\n"
              "  A.tol\n"
              "  *util.tol\n"
              "x/ (closed)\n"
              "  y.tol\n"
              "main.tol\n");
    // Show with another root forgets the closed folders of the previous project.
    tree.Show("/q", {"a/b.tol"}, "");
    EXPECT_EQ(Outline(), "a/\n  b.tol\n") << "another project starts with every folder open";
}

TEST_F(ProjectTreeTest, ActivatingAFileAnnouncesItsFullPath) {
    std::vector<std::string> activated;
    tree.signal_file_activated().connect(
        [&activated](const std::string& path) { activated.push_back(path); });
    ASSERT_TRUE(tree.SelectFile("/p/lib/sub/deep.tol"));
    Gtk::TreeIter selected = tree.view.get_selection()->get_selected();
    // Activating a file row announces the root joined with its relative name. Activating the lib
    // folder announces nothing but toggles it, from open to closed.
    tree.view.row_activated(tree.store->get_path(selected), *tree.view.get_column(0));
    tree.view.row_activated(PathOfFolder("lib"), *tree.view.get_column(0));
    EXPECT_EQ(activated, std::vector<std::string>{"/p/lib/sub/deep.tol"});
    EXPECT_FALSE(tree.view.row_expanded(PathOfFolder("lib"))) << "a folder opens and closes";
    EXPECT_FALSE(tree.SelectFile("/p/none.tol"));
}

TEST_F(ProjectTreeTest, TheContextMenuActsOnTheFileUnderThePointer) {
    std::vector<std::string> commands;
    tree.signal_new_file().connect([&commands] { commands.push_back("new"); });
    tree.signal_open_file().connect([&commands] { commands.push_back("open"); });
    tree.signal_remove_file().connect(
        [&commands](const std::string& path) { commands.push_back("remove " + path); });
    tree.signal_rename_file().connect(
        [&commands](const std::string& path) { commands.push_back("rename " + path); });

    // The cell area is taken while b.tol is selected; main.tol is selected next, so only the click
    // can move the selection back to b.tol.
    ASSERT_TRUE(tree.SelectFile("/p/b.tol"));
    Gdk::Rectangle cell;
    tree.view.get_cell_area(tree.store->get_path(tree.view.get_selection()->get_selected()),
                            *tree.view.get_column(0), cell);
    tree.SelectFile("/p/main.tol");
    // A right-button press is built 5 pixels into b.tol's cell at half its height. The window gets
    // an extra reference because gdk_event_free releases the one the event holds.
    GdkEvent* click = gdk_event_new(GDK_BUTTON_PRESS);
    click->button.window = GDK_WINDOW(g_object_ref(tree.view.get_bin_window()->gobj()));
    click->button.button = GDK_BUTTON_SECONDARY;
    click->button.x = cell.get_x() + 5;
    click->button.y = cell.get_y() + cell.get_height() / 2;
    // The event is given the default seat's pointer as its device, as a real press would carry.
    gdk_event_set_device(click, gdk_seat_get_pointer(gdk_display_get_default_seat(
                                    gdk_window_get_display(click->button.window))));
    gtk_main_do_event(click);
    gdk_event_free(click);
    RunPendingEvents();
    EXPECT_TRUE(tree.menu.get_visible());
    EXPECT_EQ(tree.SelectedFile(), "/p/b.tol");
    tree.menu.popdown();
    // Each item is activated in turn. Remove and rename carry the file that the right click
    // selected.
    for (Gtk::MenuItem* item :
         {&tree.newFileItem, &tree.openFileItem, &tree.removeItem, &tree.renameItem}) {
        item->activate();
    }
    // With a folder selected, remove and rename are made insensitive, since they need a file.
    tree.view.get_selection()->select(PathOfFolder("lib"));
    EXPECT_FALSE(tree.removeItem.get_sensitive());
    EXPECT_FALSE(tree.renameItem.get_sensitive());
    EXPECT_EQ(commands,
              (std::vector<std::string>{"new", "open", "remove /p/b.tol", "rename /p/b.tol"}));
}

TEST_F(ProjectTreeTest, ClearingListsNothing) {
    // Clear leaves no rows and no selection, so SelectedFile returns an empty string.
    tree.Clear();
    EXPECT_EQ(Outline(), "");
    EXPECT_EQ(tree.SelectedFile(), "");
}

}  // namespace
