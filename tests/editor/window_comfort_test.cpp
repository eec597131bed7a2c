// The comfort of the main window, seen from its keys and title: the title names the current
// file and the project and marks unsaved changes; the zoom keys reach every source view and
// the output pane; completion serves every tab with the names of all open documents and
// opens on Ctrl+Space; Escape in the text closes an open list of names first, then the find
// bar.
#include <gtksourceview/gtksource.h>

#include "command_fixture.h"
#include "documents/find_bar.h"
#include "key_events.h"

namespace {

const std::string kEditorTitle = "TolvaBasic ('nix Edition)";

// Pango reports font sizes in Pango units, and dividing by PANGO_SCALE gives points. Two readings
// can then be divided to compare zoom levels directly.
double FontSize(Gtk::Widget& widget) {
    return widget.get_style_context()->get_font().get_size() / double(PANGO_SCALE);
}

// The GtkSourceCompletion of a tab's source view: the object on which completion providers are
// registered and which emits the show and hide signals.
GtkSourceCompletion* CompletionOf(EditView& view) {
    return gtk_source_view_get_completion(GTK_SOURCE_VIEW(view.view.gobj()));
}

class WindowComfortTest : public CommandTest {
protected:
    // Queues the name as the answer to the next file dialog, then runs the create command. The new
    // file opens as the next tab, which the tests address as page 1 after the project's first
    // file.
    void AddFile(const std::string& name) {
        dialogs.fileChoices.push_back(Site(name));
        Click("Create a new file.");
    }

    // Key presses reach the focused widget only once the window is shown and its pending events
    // have run. Switching the page first makes the view that takes focus the visible one.
    void TypeInto(int page) {
        window->show_all();
        Notebook().set_current_page(page);
        View(page).view.grab_focus();
        RunPendingEvents();
    }
};

// The project's first file is site.tol in project site. A typed x marks it unsaved with a leading
// asterisk, saving clears the mark, and closing the project drops both names.
TEST_F(WindowComfortTest, TheTitleNamesTheFileAndTheProjectAndUnsavedChanges) {
    EXPECT_EQ(window->get_title(), kEditorTitle);
    CreateProject();
    EXPECT_EQ(window->get_title(), "site.tol \u2014 site \u2014 " + kEditorTitle);
    Text(0)->insert_at_cursor("x");
    EXPECT_EQ(window->get_title(), "*site.tol \u2014 site \u2014 " + kEditorTitle);
    Click("Save the current file.");
    EXPECT_EQ(window->get_title(), "site.tol \u2014 site \u2014 " + kEditorTitle);
    // AddFile leaves the first tab current, so the title changes only when page 1 is selected by
    // hand.
    AddFile("a");
    EXPECT_EQ(window->get_title(), "site.tol \u2014 site \u2014 " + kEditorTitle);
    Notebook().set_current_page(1);
    EXPECT_EQ(window->get_title(), "a.tol \u2014 site \u2014 " + kEditorTitle);
    window->Projects().CloseProject();
    EXPECT_EQ(window->get_title(), kEditorTitle);
}

TEST_F(WindowComfortTest, ZoomKeysReachTheSourceViewsAndTheOutputPane) {
    CreateProject();
    TypeInto(0);
    const std::string text = Text(0)->get_text();
    const double viewSize = FontSize(View(0).view);
    const double paneSize = FontSize(window->Pane().View());
    const auto control = GDK_CONTROL_MASK;
    // Plus is sent with Shift as well as Control, as it is typed on layouts where plus is a
    // shifted key.
    const auto controlShift = static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK);
    // From 100 the three enlarging keys give 110, 120 and 140, then the two shrinking keys step
    // back through 120 to 110. The levels therefore follow a ladder rather than a fixed increment.
    const struct {
        guint key;
        GdkModifierType state;
        int percent;
    } keys[] = {
        {GDK_KEY_equal, control, 110},       {GDK_KEY_plus, controlShift, 120},
        {GDK_KEY_KP_Add, control, 140},      {GDK_KEY_minus, control, 120},
        {GDK_KEY_KP_Subtract, control, 110},
    };
    for (const auto& key : keys) {
        PressAndRelease(*window, key.key, key.state);
        EXPECT_EQ(window->Aids().Zoom().Percent(), key.percent) << gdk_keyval_name(key.key);
    }
    // The run ends at 110 percent, so both the view and the output pane must be 1.1 times their
    // starting sizes, within 0.01 point.
    EXPECT_NEAR(FontSize(View(0).view), viewSize * 1.1, 0.01);
    EXPECT_NEAR(FontSize(window->Pane().View()), paneSize * 1.1, 0.01);
    AddFile("a");
    EXPECT_NEAR(FontSize(View(1).view), viewSize * 1.1, 0.01) << "a new tab takes the level";
    // Ctrl+0 returns to 100 percent and to exactly the starting size.
    PressAndRelease(*window, GDK_KEY_0, control);
    EXPECT_EQ(window->Aids().Zoom().Percent(), 100);
    EXPECT_DOUBLE_EQ(FontSize(View(0).view), viewSize);
    // Focus stayed in the text view while the zoom keys were pressed, so the text must be
    // unchanged.
    EXPECT_EQ(Text(0)->get_text(), text) << "the keys type nothing";
}

TEST_F(WindowComfortTest, CompletionOffersTheNamesOfAllOpenDocumentsInEveryTab) {
    CreateProject();
    AddFile("a");
    // Defines HelperOne in the second tab only; the first tab must still be offered it.
    Text(1)->set_text("Function HelperOne()\nEndFunction\n");
    CompletionProvider& completion = window->Aids().Completion();
    // The one provider object must be registered in the completion of each view, not only the
    // current one.
    for (int page : {0, 1}) {
        GList* providers = gtk_source_completion_get_providers(CompletionOf(View(page)));
        EXPECT_TRUE(g_list_find(providers, completion.gobj())) << page;
    }
    Text(0)->set_text("Hel");
    const auto offered = [&] {
        // Asks the provider directly, at the end of the first text where the prefix Hel stands.
        const std::vector<std::string> names = completion.ProposalsAt(Text(0)->end(), true);
        return std::find(names.begin(), names.end(), "HelperOne") != names.end();
    };
    EXPECT_TRUE(offered());
    // Closing the changed second tab asks about unsaved changes; the queued Discard answer lets it
    // close without saving.
    dialogs.unsavedChangesAnswers = {UnsavedChangesAnswer::Discard};
    window->Files().Close(*GetSession().Tabs().at(1));
    EXPECT_FALSE(offered()) << "a closed document's names go with it";
}

TEST_F(WindowComfortTest, CtrlSpaceListsNamesAndEscapeClosesTheListThenTheFindBar) {
    CreateProject();
    Text(0)->set_text("Pri");
    Text(0)->place_cursor(Text(0)->end());
    // Ctrl+F opens the find bar before the view takes focus, so both the bar and the list are open
    // when the first Escape arrives.
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_f, GDK_CONTROL_MASK));
    TypeInto(0);
    int shown = 0, hidden = 0;
    GtkSourceCompletion* completion = CompletionOf(View(0));
    // The unary plus turns each lambda into a plain function pointer for G_CALLBACK. The swapped
    // connection passes the counter's address as its first argument.
    const gulong onShow = g_signal_connect_swapped(
        completion, "show", G_CALLBACK(+[](int* count) { ++*count; }), &shown);
    const gulong onHide = g_signal_connect_swapped(
        completion, "hide", G_CALLBACK(+[](int* count) { ++*count; }), &hidden);
    PressAndRelease(*window, GDK_KEY_space, GDK_CONTROL_MASK);
    EXPECT_EQ(shown, 1);
    PressAndRelease(*window, GDK_KEY_Escape);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(window->Finder().get_visible()) << "the first Escape closes the list";
    PressAndRelease(*window, GDK_KEY_Escape);
    EXPECT_FALSE(window->Finder().get_visible());
    // The text is still Pri: neither Ctrl+Space nor Escape inserted a proposal.
    EXPECT_EQ(Text(0)->get_text(), "Pri");
    // The handlers point at counters on the stack, so they are disconnected before those counters
    // go out of scope.
    g_signal_handler_disconnect(completion, onShow);
    g_signal_handler_disconnect(completion, onHide);
}

}  // namespace
