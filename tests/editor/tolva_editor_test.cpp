// The main window built on the staged installation: title, layout, welcome text, the
// toolbar's buttons, icons and tooltips, Notify, the opening of tabs and their labels, and
// the question before unsaved changes are lost.
#include "window/tolva_editor.h"

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separatortoolitem.h>
#include <gtkmm/toolbutton.h>

#include <filesystem>

#include "documents/find_bar.h"
#include "documents/tab_label.h"
#include "scripted_dialogs.h"
#include "temp_layout.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

struct ExpectedButton {
    const char* iconName;
    const char* tooltip;
};

// Listed in the order the buttons stand on the toolbar, which ButtonsOf keeps too; that shared
// order lets the tests pair them by index.
const ExpectedButton kButtons[] = {
    {"new-project-icon", "Create a new project."},
    {"open-project-icon", "Open an existing project."},
    {"new-file-icon", "Create a new file."},
    {"open-file-icon", "Open an existing file."},
    {"save-file-icon", "Save the current file."},
    {"save-all-icon", "Save all opened files."},
    {"close-file-icon", "Close the current file."},
    {"open-project-folder-icon", "Explore the project's root folder."},
    {"project-settings-icon", "Edit project settings."},
    {"start-icon", "Build and run the project."},
    {"build-icon", "Build the project."},
    {"open-output-dir-icon", "Explore the output directory."},
    {"stop-icon", "Stop the running translation."},
};

template <typename Widget>
std::vector<Widget*> ChildrenOf(Gtk::Container& container) {
    // A child of another type is kept as nullptr, so the result has the container's order and
    // size.
    std::vector<Widget*> children;
    for (Gtk::Widget* child : container.get_children()) {
        children.push_back(dynamic_cast<Widget*>(child));
    }
    return children;
}

Gtk::Box& MainBox(TolvaEditor& window) { return dynamic_cast<Gtk::Box&>(*window.get_child()); }

Gtk::Toolbar& ToolbarOf(TolvaEditor& window) {
    // The toolbar is the main box's first child; the cast to a reference throws std::bad_cast if
    // the layout differs.
    return dynamic_cast<Gtk::Toolbar&>(*ChildrenOf<Gtk::Widget>(MainBox(window)).front());
}

// The buttons of the commands, without the project panel's toggle.
std::vector<Gtk::ToolButton*> ButtonsOf(TolvaEditor& window) {
    std::vector<Gtk::ToolButton*> buttons;
    for (Gtk::ToolItem* item : ChildrenOf<Gtk::ToolItem>(ToolbarOf(window))) {
        auto* button = dynamic_cast<Gtk::ToolButton*>(item);
        // Items that are not ToolButtons, such as separators, drop out at the cast; the panel
        // toggle is a ToolButton and is left out by its address.
        if (button != nullptr && button != &window.PanelToggle()) buttons.push_back(button);
    }
    return buttons;
}

Glib::RefPtr<Gdk::Pixbuf> ImageOf(Gtk::ToolButton& button) {
    auto* image = dynamic_cast<Gtk::Image*>(button.get_icon_widget());
    // An icon widget that is not an Image gives an empty RefPtr, which the tests read as a button
    // without an image.
    return image != nullptr ? image->get_pixbuf() : Glib::RefPtr<Gdk::Pixbuf>();
}

class TolvaEditorTest : public testing::Test {
protected:
    void SetUp() override {
        // InstalledRoot gives "" when no staged installation is named, and none of these tests can
        // run without one.
        ASSERT_NE(InstalledRoot(), "") << "TOLVA_EDITOR_STAGE names no staged installation";
        // Each test starts from the staged installation. Tests that need a different one point
        // appDir elsewhere before they build the window.
        installation.appDir = InstalledRoot();
    }

    ScriptedDialogs dialogs;
    TempLayout folder;
    Installation installation;
};

TEST_F(TolvaEditorTest, OpensWithTitleSizeAndWelcomeText) {
    TolvaEditor window(dialogs, installation);
    EXPECT_EQ(window.get_title(), "TolvaBasic ('nix Edition)");
    int width = 0, height = 0;
    window.get_default_size(width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    const std::string welcome = "Welcome to TolvaBasic\nThe 'nix Edition (Version: 1.3)\n\n";
    const std::string text = window.Pane().Text();
    EXPECT_EQ(text.substr(0, welcome.size()), welcome);
    // Past the welcome text there must be more than a lone line end.
    EXPECT_GT(text.size(), welcome.size() + 1) << "the notice line is missing";
    EXPECT_EQ(window.GetSession().Notebook().get_n_pages(), 0);
    EXPECT_EQ(window.GetSession().Project(), nullptr);
}

struct Packing {
    bool expand, fill;
    unsigned padding;
    Gtk::PackType type;
};

// Compares each child's packing with the expected packing, in the box's child order. An ASSERT
// here returns only from this helper, not from the test.
void ExpectPacking(Gtk::Box& box, const std::vector<Packing>& expected) {
    const std::vector<Gtk::Widget*> children = ChildrenOf<Gtk::Widget>(box);
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        gboolean expand = FALSE, fill = FALSE;
        guint padding = 0;
        GtkPackType type = GTK_PACK_START;
        // The packing is read as child properties through the C API, and nullptr ends the list of
        // names, as the varargs call requires.
        gtk_container_child_get(GTK_CONTAINER(box.gobj()), children[i]->gobj(), "expand", &expand,
                                "fill", &fill, "padding", &padding, "pack-type", &type, nullptr);
        EXPECT_EQ(static_cast<bool>(expand), expected[i].expand) << i;
        EXPECT_EQ(static_cast<bool>(fill), expected[i].fill) << i;
        EXPECT_EQ(padding, expected[i].padding) << i;
        EXPECT_EQ(static_cast<Gtk::PackType>(type), expected[i].type) << i;
    }
}

// Under the toolbar, a handle divides the documents from the output pane; beside the
// documents, another one divides them from the project's files.
TEST_F(TolvaEditorTest, StacksToolbarDocumentsAndOutputPaneInPanes) {
    TolvaEditor window(dialogs, installation);
    Gtk::Box& box = MainBox(window);
    EXPECT_EQ(box.get_orientation(), Gtk::ORIENTATION_VERTICAL);
    EXPECT_EQ(box.get_spacing(), 0);
    const std::vector<Gtk::Widget*> children = ChildrenOf<Gtk::Widget>(box);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_TRUE(dynamic_cast<Gtk::Toolbar*>(children[0]));
    Gtk::Paned& outputPanes = window.OutputPanes();
    EXPECT_EQ(children[1], &outputPanes);
    // The toolbar keeps its natural height with 5 pixels of padding, while the panes below expand
    // to take the rest.
    ExpectPacking(box, {{false, true, 5, Gtk::PACK_START}, {true, true, 0, Gtk::PACK_START}});
    EXPECT_EQ(outputPanes.get_orientation(), Gtk::ORIENTATION_VERTICAL);

    auto* sidePanes = dynamic_cast<Gtk::Paned*>(outputPanes.get_child1());
    ASSERT_TRUE(sidePanes);
    EXPECT_EQ(sidePanes->get_orientation(), Gtk::ORIENTATION_HORIZONTAL);
    EXPECT_EQ(sidePanes->get_child1(), &window.Panel().Tree());
    auto* documents = dynamic_cast<Gtk::Box*>(sidePanes->get_child2());
    ASSERT_TRUE(documents);
    // The notebook comes first, then the status bar, then the find bar, all in one box.
    EXPECT_EQ(ChildrenOf<Gtk::Widget>(*documents),
              (std::vector<Gtk::Widget*>{&window.GetSession().Notebook(), &window.Status(),
                                         &window.Finder()}));
    EXPECT_TRUE(window.GetSession().Notebook().get_scrollable());
    // Only the notebook expands; the status and find bars keep their natural height.
    ExpectPacking(*documents, {{true, true, 5, Gtk::PACK_START},
                               {false, true, 0, Gtk::PACK_START},
                               {false, true, 0, Gtk::PACK_START}});

    auto* output = dynamic_cast<Gtk::Box*>(outputPanes.get_child2());
    ASSERT_TRUE(output);
    const std::vector<Gtk::Widget*> outputChildren = ChildrenOf<Gtk::Widget>(*output);
    ASSERT_EQ(outputChildren.size(), 2u);
    auto* label = dynamic_cast<Gtk::Label*>(outputChildren[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->get_text(), "Output");
    auto* scroller = dynamic_cast<Gtk::ScrolledWindow*>(outputChildren[1]);
    ASSERT_TRUE(scroller);
    EXPECT_EQ(scroller->get_child(), &window.Pane().View());
    Gtk::PolicyType horizontal, vertical;
    scroller->get_policy(horizontal, vertical);
    EXPECT_EQ(horizontal, Gtk::POLICY_AUTOMATIC);
    EXPECT_EQ(vertical, Gtk::POLICY_AUTOMATIC);
    // The scroller is packed from the end and expands, so the "Output" label stays on top at its
    // natural height.
    ExpectPacking(*output, {{false, true, 0, Gtk::PACK_START}, {true, true, 5, Gtk::PACK_END}});
}

// The pane shows one row per line, in a monospace font; its rows can be selected but not
// edited, and typing in it searches nothing.
TEST_F(TolvaEditorTest, TheOutputPaneShowsMonospaceRowsThatCannotBeTypedInto) {
    TolvaEditor window(dialogs, installation);
    Gtk::TreeView& pane = window.Pane().View();
    // One column with one text renderer holds each line of output.
    ASSERT_EQ(pane.get_n_columns(), 1u);
    const std::vector<Gtk::CellRenderer*> cells = pane.get_column(0)->get_cells();
    ASSERT_EQ(cells.size(), 1u);
    auto* text = dynamic_cast<Gtk::CellRendererText*>(cells[0]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property_family().get_value(), "Monospace");
    EXPECT_FALSE(text->property_editable());
    EXPECT_FALSE(pane.get_enable_search());
    // The welcome text gives four rows: its two text lines, the empty line and the notice line.
    EXPECT_EQ(window.Pane().RowCount(), 4) << "the welcome text";
}

TEST_F(TolvaEditorTest, TheFindBarStaysHiddenUntilAskedFor) {
    TolvaEditor window(dialogs, installation);
    window.show_all();
    EXPECT_FALSE(window.Finder().get_visible());
    // Ctrl+F is reported as handled, and it shows the find bar.
    EXPECT_TRUE(window.HandleShortcut(GDK_KEY_f, GDK_CONTROL_MASK));
    EXPECT_TRUE(window.Finder().get_visible());
    // With no tab open, FindNext finds nothing and returns false.
    EXPECT_FALSE(window.Finder().FindNext()) << "no document to search";
}

// The twelve buttons of the editor's first toolbar keep their order; the recent projects
// came beside Open Project, the stop button after the twelve, and last, after a separator
// of its own, the toggle of the project panel.
TEST_F(TolvaEditorTest, ToolbarHoldsThirteenButtonsTheRecentProjectsAndThePanelToggle) {
    TolvaEditor window(dialogs, installation);
    Gtk::Toolbar& toolbar = ToolbarOf(window);
    EXPECT_TRUE(toolbar.get_style_context()->has_class("primary-toolbar"));
    // The 18 items are thirteen buttons, the recent projects, three separators and the panel
    // toggle.
    ASSERT_EQ(toolbar.get_n_items(), 18);
    for (int i = 0; i < 18; ++i) {
        const bool separator = dynamic_cast<Gtk::SeparatorToolItem*>(toolbar.get_nth_item(i));
        // Traced: items 0 and 1 create or open projects and 2 holds the recent projects, with a
        // separator at 3. Items 4 to 9 are the six file and folder buttons, with a separator at
        // 10. Items 11 to 15 are settings, start, build, output folder and stop, then a separator
        // at 16 and the toggle at 17.
        EXPECT_EQ(separator, i == 3 || i == 10 || i == 16) << i;
    }
    EXPECT_EQ(toolbar.get_nth_item(2), &window.Recents());
    EXPECT_EQ(toolbar.get_nth_item(17), &window.PanelToggle());
    const std::vector<Gtk::ToolButton*> buttons = ButtonsOf(window);
    ASSERT_EQ(buttons.size(), std::size(kButtons));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(kButtons[i].tooltip);
        // A tool item's tooltip is shown by the button inside it.
        EXPECT_EQ(buttons[i]->get_child()->get_tooltip_text(), kButtons[i].tooltip);
        // The buttons show images only, with empty labels.
        EXPECT_EQ(buttons[i]->get_label(), "");
        const Glib::RefPtr<Gdk::Pixbuf> image = ImageOf(*buttons[i]);
        ASSERT_TRUE(image);
        // The image must be the very pixbuf registered under that name, since comparing RefPtrs
        // compares pointers.
        EXPECT_EQ(image, window.Icons().Find(kButtons[i].iconName));
    }
}

// The icons are drawn on magenta, which is keyed out on loading.
TEST_F(TolvaEditorTest, RegistersAllFourteenIconsFromTheInstallation) {
    TolvaEditor window(dialogs, installation);
    // Fourteen: the thirteen button icons plus project-explorer-icon, which no toolbar button
    // shows.
    EXPECT_EQ(window.Icons().Count(), 14u);
    const Glib::RefPtr<Gdk::Pixbuf> explorer = window.Icons().Find("project-explorer-icon");
    ASSERT_TRUE(explorer);
    for (Gtk::ToolButton* button : ButtonsOf(window)) EXPECT_NE(ImageOf(*button), explorer);
    for (const ExpectedButton& button : kButtons) {
        const Glib::RefPtr<Gdk::Pixbuf> icon = window.Icons().Find(button.iconName);
        ASSERT_TRUE(icon) << button.iconName;
        EXPECT_EQ(icon->get_width(), 24);
        EXPECT_EQ(icon->get_height(), 24);
        ASSERT_TRUE(icon->get_has_alpha());
        // With an alpha channel there are four bytes per pixel, so byte 3 is the top left pixel's
        // alpha, which is 0 where magenta was keyed out.
        EXPECT_EQ(icon->get_pixels()[3], 0) << button.iconName << ": top left corner is opaque";
    }
}

TEST_F(TolvaEditorTest, FindsTheIconsFromAnyWorkingFolder) {
    const std::filesystem::path previous = std::filesystem::current_path();
    // Building the window from the temporary folder shows the icons are found through the
    // installation root, not the working folder. The previous folder is put back at once, so later
    // tests run where they began.
    std::filesystem::current_path(folder.Root());
    TolvaEditor window(dialogs, installation);
    std::filesystem::current_path(previous);
    EXPECT_EQ(window.Icons().Count(), 14u);
}

TEST_F(TolvaEditorTest, AMissingIconLeavesItsButtonWithoutImage) {
    // The copied config folder lacks only start.bmp, so exactly one icon fails to load.
    folder.CopyAllInstalledConfigFiles();
    folder.RemoveConfigFile("start.bmp");
    installation.appDir = folder.Root();
    // The warning about the missing icon goes to standard error, captured here so its text can be
    // checked.
    CaptureStderr();
    TolvaEditor window(dialogs, installation);
    const std::string warnings = GetCapturedStderr();
    EXPECT_NE(warnings.find("Tolva Warning: "), std::string::npos);
    EXPECT_NE(warnings.find("start.bmp"), std::string::npos);
    const std::vector<Gtk::ToolButton*> buttons = ButtonsOf(window);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Only the start-icon button may lack an image; every other button keeps its own.
        EXPECT_EQ(!ImageOf(*buttons[i]), std::string(kButtons[i].iconName) == "start-icon") << i;
    }
    EXPECT_EQ(window.Icons().Count(), 13u);
}

TEST_F(TolvaEditorTest, AnUnknownRootStillOpensTheWindow) {
    // With no root, no icons load, yet all thirteen buttons are still built.
    installation.appDir.reset();
    TolvaEditor window(dialogs, installation);
    EXPECT_EQ(window.Icons().Count(), 0u);
    EXPECT_EQ(ButtonsOf(window).size(), std::size(kButtons));
}

TEST_F(TolvaEditorTest, NotifyShowsItsTextLiterally) {
    TolvaEditor window(dialogs, installation);
    // Percent signs, markup and quotes must reach the warning untouched, neither formatted nor
    // parsed as markup.
    window.Notify("100% done: %s %d <b>bold</b> & \"quoted\"");
    EXPECT_EQ(dialogs.warnings,
              std::vector<std::string>{"100% done: %s %d <b>bold</b> & \"quoted\""});
}

class TabTest : public TolvaEditorTest {
protected:
    std::string Path(const std::string& name) const { return folder.Root() + "/" + name; }

    Document& Open(const std::string& name) {
        // Whatever is written to standard error while opening is captured and dropped.
        CaptureStderr();
        DocumentTab& tab = window.Keeper().OpenTab(Path(name), name, window);
        GetCapturedStderr();
        return tab.GetDocument();
    }

    std::string TabText(int page) { return window.GetSession().Tabs().at(page)->Label().Text(); }
    Gtk::Notebook& Notebook() { return window.GetSession().Notebook(); }

    // Sends the window the request to close that clicking its close button sends; true
    // when the window refused to close.
    bool RequestClose() {
        // A delete event needs the window's GdkWindow, which exists only once the widget is
        // realized.
        gtk_widget_realize(GTK_WIDGET(window.gobj()));
        GdkEvent* event = gdk_event_new(GDK_DELETE);
        // gdk_event_free releases the event's window reference, so a reference is taken here for
        // it.
        event->any.window = GDK_WINDOW(g_object_ref(window.get_window()->gobj()));
        // gtk_widget_event returns true when a handler stopped the event; for a delete event, that
        // means the window stays open.
        const bool refused = gtk_widget_event(GTK_WIDGET(window.gobj()), event);
        gdk_event_free(event);
        return refused;
    }

    // Built after the base class's members, from the dialogs and installation that the fixture
    // holds.
    TolvaEditor window{dialogs, installation};
};

TEST_F(TabTest, OpensAFileInANewTab) {
    WriteFileBytes(Path("main.tol"), "Print \"Hi\"\n");
    Document& document = Open("main.tol");
    EXPECT_TRUE(dialogs.warnings.empty());
    ASSERT_EQ(Notebook().get_n_pages(), 1);
    EXPECT_EQ(Notebook().get_current_page(), 0);
    EXPECT_EQ(TabText(0), "main.tol");
    EXPECT_EQ(document.FilePath(), Path("main.tol"));
    EXPECT_EQ(document.Buffer()->get_text(), "Print \"Hi\"\n");
    // The cursor starts at the top of the opened text.
    EXPECT_EQ(document.Buffer()->get_insert()->get_iter().get_offset(), 0);
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_FALSE(document.IsReadOnly());
    // other.tol does not exist; it opens in a second tab that stays behind the first.
    Open("other.tol");
    EXPECT_EQ(Notebook().get_current_page(), 0) << "a new tab does not become the current one";
}

TEST_F(TabTest, AFileThatIsNotUtf8OpensReadOnlyAndIsNeverSaved) {
    const std::string latin1 = "Print \"caf\xe9\"\n";
    WriteFileBytes(Path("latin1.tol"), latin1);
    Document& document = Open("latin1.tol");
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(Path("latin1.tol")), std::string::npos);
    EXPECT_NE(dialogs.warnings[0].find("not valid UTF-8"), std::string::npos);
    EXPECT_EQ(Notebook().get_n_pages(), 1);
    EXPECT_EQ(TabText(0), "latin1.tol [read-only]");
    EXPECT_TRUE(document.IsReadOnly());
    Gtk::TextView& view = window.GetSession().Tabs()[0]->View()->view;
    EXPECT_FALSE(view.get_editable());
    // The byte 0xE9 alone is not UTF-8, so it is shown as the replacement character, whose UTF-8
    // bytes are EF BF BD.
    EXPECT_EQ(document.Buffer()->get_text(), "Print \"caf\xEF\xBF\xBD\"\n");

    // An interactive insert with an uneditable view changes nothing.
    document.Buffer()->insert_interactive_at_cursor("x", view.get_editable());
    // Saving the read-only document reports no error but leaves the file on disk as it was.
    EXPECT_EQ(document.Save(), std::nullopt);
    EXPECT_EQ(ReadFileBytes(Path("latin1.tol")), latin1);
    EXPECT_FALSE(RequestClose()) << "a read-only document has nothing to save";
}

TEST_F(TabTest, AFileThatExistsButCannotBeReadOpensReadOnly) {
    // A folder under a .tol name exists, yet it cannot be read as a file.
    std::filesystem::create_directory(Path("folder.tol"));
    Document& document = Open("folder.tol");
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(Path("folder.tol")), std::string::npos);
    EXPECT_TRUE(document.IsReadOnly());
    EXPECT_EQ(Notebook().get_n_pages(), 1);
}

TEST_F(TabTest, AMissingFileOpensAnEmptyTabThatSavingCreates) {
    Document& document = Open("new.tol");
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(Path("new.tol")), std::string::npos);
    EXPECT_FALSE(document.IsReadOnly());
    document.Buffer()->set_text("Print 1\n");
    // A "*" before the name marks unsaved changes, and it goes away once the save succeeds.
    EXPECT_EQ(TabText(0), "*new.tol");
    EXPECT_EQ(document.Save(), std::nullopt);
    EXPECT_EQ(ReadFileBytes(Path("new.tol")), "Print 1\n");
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_EQ(TabText(0), "new.tol");
}

TEST_F(TabTest, ClosingWithoutUnsavedChangesAsksNothing) {
    WriteFileBytes(Path("a.tol"), "a");
    Open("a.tol");
    EXPECT_FALSE(RequestClose());
    EXPECT_TRUE(dialogs.unsavedChangesFiles.empty());
}

TEST_F(TabTest, ClosingWithUnsavedChangesFollowsTheAnswer) {
    struct Case {
        UnsavedChangesAnswer answer;
        bool staysOpen;
        const char* fileAfterwards;
    };
    const Case cases[] = {
        {UnsavedChangesAnswer::Cancel, true, "old"},
        {UnsavedChangesAnswer::Discard, false, "old"},
        {UnsavedChangesAnswer::Save, false, "new"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(Path("a.tol"), "old");
        while (Notebook().get_n_pages() > 0) Notebook().remove_page(0);
        // Tabs from the previous case were removed just above, so the question lists only this
        // case's a.tol.
        Open("a.tol").Buffer()->set_text("new");
        dialogs.unsavedChangesAnswers = {c.answer};
        dialogs.unsavedChangesFiles.clear();
        // Cancel keeps the window and the old text, Discard closes without writing, and Save
        // writes "new" before closing.
        EXPECT_EQ(RequestClose(), c.staysOpen);
        EXPECT_EQ(dialogs.unsavedChangesFiles,
                  std::vector<std::vector<std::string>>{{Path("a.tol")}});
        EXPECT_EQ(ReadFileBytes(Path("a.tol")), c.fileAfterwards);
    }
}

TEST_F(TabTest, AFailedSaveOnClosingKeepsTheWindowOpen) {
    std::filesystem::create_directory(Path("sub"));
    WriteFileBytes(Path("sub/a.tol"), "old");
    WriteFileBytes(Path("b.tol"), "old");
    Document& lost = Open("sub/a.tol");
    Document& kept = Open("b.tol");
    lost.Buffer()->set_text("new");
    kept.Buffer()->set_text("new");
    // With its folder gone, a.tol can no longer be saved.
    std::filesystem::remove_all(Path("sub"));
    dialogs.unsavedChangesAnswers = {UnsavedChangesAnswer::Save};
    // Overwrite is scripted in case saving the vanished a.tol asks about a change on disk; answers
    // left unused fail nothing.
    dialogs.diskChangeAnswers = {DiskChangeAnswer::Overwrite};
    EXPECT_TRUE(RequestClose());
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(Path("sub/a.tol")), std::string::npos);
    // The failure on a.tol does not stop b.tol from being saved.
    EXPECT_EQ(ReadFileBytes(Path("b.tol")), "new");
    // a.tol keeps its unsaved mark, matching the window's refusal to close.
    EXPECT_TRUE(lost.HasUnsavedChanges());
}

}  // namespace
