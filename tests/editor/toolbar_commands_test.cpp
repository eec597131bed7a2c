// Every toolbar button clicked without and with an open project, and every keyboard
// shortcut, each with an assertion on what it did: without a project only the two project
// buttons act and the others are greyed out; with one, each button and key does its own
// command.
#include <gdk/gdkkeysyms.h>
#include <gtkmm/notebook.h>

#include <filesystem>
#include <functional>
#include <set>

#include "command_fixture.h"
#include "documents/find_bar.h"
#include "key_events.h"

namespace {

const char* const kAllButtons[] = {
    "Create a new project.",
    "Open an existing project.",
    "Create a new file.",
    "Open an existing file.",
    "Save the current file.",
    "Save all opened files.",
    "Close the current file.",
    "Explore the project's root folder.",
    "Edit project settings.",
    "Build and run the project.",
    "Build the project.",
    "Explore the output directory.",
    "Stop the running translation.",
};

using ToolbarTest = CommandTest;

// Clicks every button in order with no project. Only New project and Open project ask anything,
// and the dialogs record shows that no other button opened a dialog, ran the launcher or wrote to
// the pane.
TEST_F(ToolbarTest, WithoutAProjectOnlyTheProjectButtonsAsk) {
    const std::string before = PaneText();
    // The single script closes the "New project..." dialog without an answer, so no project is
    // created and the later clicks still meet an empty window.
    dialogs.dialogScripts.push_back(
        [](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CLOSE); });
    dialogs.fileChoices = {std::nullopt};
    for (const char* tooltip : kAllButtons) {
        SCOPED_TRACE(tooltip);
        Click(tooltip);
        EXPECT_FALSE(Project());
        EXPECT_EQ(Notebook().get_n_pages(), 0);
    }
    EXPECT_EQ(dialogs.dialogTitles, std::vector<std::string>{"New project..."});
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Choose project file...");
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.warnings.empty());
    EXPECT_TRUE(dialogs.folderTitles.empty());
    // An empty launcher record and the unchanged pane text show that the greyed-out Explore
    // buttons and the build buttons did nothing.
    EXPECT_EQ(LauncherRuns(), "");
    EXPECT_EQ(PaneText(), before);
}

// A button can be pressed only while its action can run: without a project only the two
// project buttons, with one all but Stop, which waits for a translation to run; keys
// follow the same actions.
TEST_F(ToolbarTest, ButtonsAndKeysAreEnabledOnlyWhileTheirCommandCanRun) {
    // Compares each button's child sensitivity with its membership in `enabled`, and names the
    // tooltip on a mismatch.
    const auto expectEnabled = [this](const std::set<std::string>& enabled) {
        for (const char* tooltip : kAllButtons) {
            EXPECT_EQ(Button(tooltip).get_child()->is_sensitive(), enabled.count(tooltip) == 1)
                << tooltip;
        }
    };
    const std::set<std::string> projectButtons = {kAllButtons[0], kAllButtons[1]};
    expectEnabled(projectButtons);
    // HandleShortcut answers false when the key's action cannot run, so Ctrl+S and F7 are refused
    // like their buttons.
    EXPECT_FALSE(window->HandleShortcut(GDK_KEY_s, GDK_CONTROL_MASK));
    EXPECT_FALSE(window->HandleShortcut(GDK_KEY_F7, GdkModifierType{}));
    CreateProject();
    // With a project open, every button but Stop is expected to be enabled.
    std::set<std::string> withProject(std::begin(kAllButtons), std::end(kAllButtons));
    withProject.erase("Stop the running translation.");
    expectEnabled(withProject);
    // Closing the project brings the set back to the two project buttons.
    window->Projects().CloseProject();
    expectEnabled(projectButtons);
}

// Each case starts from the project "site" with the tabs site.tol and a.tol, a.tol current
// and both changed; Build, Start and Stop belong to the build commands and are tested with them.
TEST_F(ToolbarTest, WithAProjectEachButtonDoesItsCommand) {
    // `script` fills in the dialog answers before the click and may be null; `check` inspects the
    // result after it.
    struct Case {
        const char* tooltip;
        std::function<void(ScriptedDialogs&)> script;
        std::function<void(CommandTest&)> check;
    };
    // A single cancelled answer ends the chooser, so only the title of the request is checked.
    const auto cancelChooser = [](ScriptedDialogs& d) { d.fileChoices = {std::nullopt}; };
    // With a project open, New and Open project first ask an OK/Cancel question, and the check
    // counts exactly one. Refusing keeps the project for the next case.
    const auto refuse = [](ScriptedDialogs& d) { d.okCancelAnswers = {false}; };
    const Case cases[] = {
        {"Create a new project.", refuse,
         [](CommandTest& t) { EXPECT_EQ(t.dialogs.questions.size(), 1u); }},
        {"Open an existing project.", refuse,
         [](CommandTest& t) { EXPECT_EQ(t.dialogs.questions.size(), 1u); }},
        {"Create a new file.", cancelChooser,
         [](CommandTest& t) {
             EXPECT_EQ(t.dialogs.fileRequests.back().title, "Choose new source file...");
         }},
        {"Open an existing file.", cancelChooser,
         [](CommandTest& t) {
             EXPECT_EQ(t.dialogs.fileRequests.back().title, "Open existing source file...");
         }},
        {"Save the current file.", nullptr,
         [](CommandTest& t) {
             // Only the current tab, a.tol, is written; site.tol keeps something other than its
             // new text.
             EXPECT_EQ(ReadFileBytes(t.Site("a.tol")), "a\n");
             EXPECT_NE(ReadFileBytes(t.Site("site.tol")), "main\n");
         }},
        {"Save all opened files.", nullptr,
         [](CommandTest& t) {
             EXPECT_EQ(ReadFileBytes(t.Site("a.tol")), "a\n");
             EXPECT_EQ(ReadFileBytes(t.Site("site.tol")), "main\n");
         }},
        {"Close the current file.",
         [](ScriptedDialogs& d) { d.unsavedChangesAnswers = {UnsavedChangesAnswer::Discard}; },
         [](CommandTest& t) { EXPECT_EQ(t.TabTexts(), std::vector<std::string>{"*site.tol"}); }},
        {"Explore the project's root folder.", nullptr,
         [](CommandTest& t) { EXPECT_EQ(t.LauncherRuns(), t.Site() + "|\n"); }},
        {"Edit project settings.",
         [](ScriptedDialogs& d) {
             d.dialogScripts = {[](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CLOSE); }};
         },
         [](CommandTest& t) {
             EXPECT_EQ(t.dialogs.dialogTitles, std::vector<std::string>{"Project settings..."});
         }},
        {"Explore the output directory.", nullptr,
         [](CommandTest& t) { EXPECT_EQ(t.LauncherRuns(), t.OutputFolder() + "|\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tooltip);
        // Each case rebuilds its start: it closes the project, recreates an empty site folder and
        // removes the launcher log, so LauncherRuns shows only this case's run.
        window->Projects().CloseProject();
        std::filesystem::remove_all(Site());
        std::filesystem::create_directories(Site());
        std::filesystem::remove(folder.Root() + "/launcher.log");
        CreateProject();
        // The new-file chooser is answered with a.tol, which becomes the second tab.
        dialogs.fileChoices = {Site("a.tol")};
        Click("Create a new file.");
        Notebook().set_current_page(1);
        // Text(0) is site.tol and Text(1) is a.tol; setting text marks both as changed.
        Text(0)->set_text("main\n");
        Text(1)->set_text("a\n");
        // Fresh dialogs drop the records and answers used by the setup, so the checks see only the
        // click's own.
        dialogs = ScriptedDialogs();
        if (c.script) c.script(dialogs);
        Click(c.tooltip);
        c.check(*this);
        // Clears site.tol's changed mark before the next case closes the project.
        Text(0)->set_modified(false);
    }
}

// Each key runs its button's command.
TEST_F(ToolbarTest, KeyboardShortcutsDoWhatTheirButtonsDo) {
    CreateProject();
    dialogs.fileChoices = {Site("a.tol")};
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_n, GDK_CONTROL_MASK));
    // Ctrl+N ran New file: the chooser's answer a.tol opened as a second tab.
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "a.tol"}));

    dialogs.fileChoices = {std::nullopt};
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_o, GDK_CONTROL_MASK));
    EXPECT_EQ(dialogs.fileRequests.back().title, "Open existing source file...");

    // Ctrl+Page Down and Ctrl+Page Up move to the next and previous tab.
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_Page_Down, GDK_CONTROL_MASK));
    EXPECT_EQ(Notebook().get_current_page(), 1);
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_Page_Up, GDK_CONTROL_MASK));
    EXPECT_EQ(Notebook().get_current_page(), 0);

    Text(0)->set_text("main\n");
    Text(1)->set_text("a\n");
    // Page 0, site.tol, is current, so Ctrl+S writes it and leaves a.tol untouched.
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_s, GDK_CONTROL_MASK));
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "main\n");
    EXPECT_NE(ReadFileBytes(Site("a.tol")), "a\n");
    // With Shift held the keyval is the upper-case GDK_KEY_S; Ctrl+Shift+S saves all files,
    // writing a.tol too.
    EXPECT_TRUE(window->HandleShortcut(
        GDK_KEY_S, static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK)));
    EXPECT_EQ(ReadFileBytes(Site("a.tol")), "a\n");

    // site.tol was just saved, so Ctrl+W closes it without asking.
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_w, GDK_CONTROL_MASK));
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"a.tol"});

    // The window is shown so that its visibility tells whether Ctrl+Q closed it.
    window->show_all();
    Text(0)->set_text("unsaved\n");
    // The first Ctrl+Q gets Cancel and the window stays; the second gets Discard and the window
    // hides. a.tol still holds "a\n", so the discarded text was never written.
    dialogs.unsavedChangesAnswers = {UnsavedChangesAnswer::Cancel, UnsavedChangesAnswer::Discard};
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_q, GDK_CONTROL_MASK));
    EXPECT_TRUE(window->get_visible()) << "cancelled";
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_q, GDK_CONTROL_MASK));
    EXPECT_FALSE(window->get_visible());
    EXPECT_EQ(ReadFileBytes(Site("a.tol")), "a\n");

    // Alt+N and Ctrl+X are not in the window's table and are left unhandled.
    EXPECT_FALSE(window->HandleShortcut(GDK_KEY_n, GDK_MOD1_MASK));
    EXPECT_FALSE(window->HandleShortcut(GDK_KEY_x, GDK_CONTROL_MASK));
}

// Keys pressed while a document has the focus reach the window's table first, also those
// the text view has bindings of its own for.
TEST_F(ToolbarTest, ShortcutsWorkWhileTypingInADocument) {
    CreateProject();
    dialogs.fileChoices = {Site("a.tol")};
    Click("Create a new file.");
    window->show_all();
    // The pending events are run so the text view really has the focus before any key arrives.
    View(0).view.grab_focus();
    RunPendingEvents();
    // The typed "x" lands in site.tol, which is therefore marked changed.
    TypeKeys(*window, "x");
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"*site.tol", "a.tol"}));
    // Ctrl+Page Down is also a text view binding, yet it switches the tab.
    PressAndRelease(*window, GDK_KEY_Page_Down, GDK_CONTROL_MASK);
    EXPECT_EQ(Notebook().get_current_page(), 1);
    PressAndRelease(*window, GDK_KEY_s,
                    static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK));
    // The saved bytes equal the buffer, including the typed "x", and the "*" marks are gone.
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), Text(0)->get_text());
    EXPECT_NE(ReadFileBytes(Site("site.tol")).find('x'), std::string::npos);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "a.tol"}));
}

TEST_F(ToolbarTest, FindAndGoToLineWorkOnTheCurrentDocument) {
    CreateProject();
    Text(0)->set_text("x = 1\nPrint x\n");
    FindBar& finder = window->Finder();
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_g, GDK_CONTROL_MASK));
    finder.lineEntry.set_text("2");
    EXPECT_TRUE(finder.GoToLine());
    EXPECT_EQ(Text(0)->get_insert()->get_iter().get_offset(), 6);
    finder.findEntry.set_text("print");
    EXPECT_TRUE(finder.FindNext());
    Gtk::TextIter from, to;
    Text(0)->get_selection_bounds(from, to);
    EXPECT_EQ(from.get_offset(), 6);
    EXPECT_EQ(to.get_offset(), 11);
    finder.findEntry.set_text("input");
    EXPECT_FALSE(finder.FindNext());
}

// The keys of replace, find next and previous, and comment toggling reach the find bar and
// the current document.
TEST_F(ToolbarTest, FindAndCommentKeysReachTheBarAndTheDocument) {
    CreateProject();
    Text(0)->set_text("a = 1\na = 2\n");
    FindBar& finder = window->Finder();
    // Ctrl+H opens the bar with its replace entry visible.
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_h, GDK_CONTROL_MASK));
    EXPECT_TRUE(finder.replaceEntry.get_visible());
    finder.findEntry.set_text("a =");
    const auto selectionStart = [this] {
        Gtk::TextIter from, to;
        Text(0)->get_selection_bounds(from, to);
        return from.get_offset();
    };
    // F3 selects the match at 0 and then the one at 6; Shift+F3 goes back to 0.
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_F3, GdkModifierType{}));
    EXPECT_EQ(selectionStart(), 0);
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_F3, GdkModifierType{}));
    EXPECT_EQ(selectionStart(), 6);
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_F3, GDK_SHIFT_MASK));
    EXPECT_EQ(selectionStart(), 0);

    Text(0)->place_cursor(Text(0)->begin());
    // Ctrl+/ comments only the line holding the cursor, prefixing it with "' ".
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_slash, GDK_CONTROL_MASK));
    EXPECT_EQ(Text(0)->get_text(), "' a = 1\na = 2\n");
}

}  // namespace
