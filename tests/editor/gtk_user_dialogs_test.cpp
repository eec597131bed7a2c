// The boxes behind the dialog seam, inspected without being run: a warning shows its text
// literally with a single OK button, a question offers OK and Cancel, the questions about
// unsaved changes and about a file changed on disk name the files and map each of their
// buttons, and closing them, to the right answer, a name question offers the name to
// change, and the choosers carry their titles, buttons, filter and start.
#include "dialogs/gtk_user_dialogs.h"

#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include "main_loop.h"

namespace {

// Walks the widget tree depth first, each parent before its children, starting with the widget
// itself. gtk_container_forall also visits a container's internal children, such as the label and
// button areas built into a message dialog, which a plain child list would leave out.
void CollectAll(GtkWidget* widget, std::vector<GtkWidget*>& found) {
    found.push_back(widget);
    if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer list) {
                // The lambda captures nothing, so it converts to the plain C callback GTK takes.
                // The vector travels through the user-data pointer and is cast back here.
                CollectAll(child, *static_cast<std::vector<GtkWidget*>*>(list));
            },
            &found);
    }
}

// Keeps, in tree order, every widget whose C++ wrapper is of type `Widget`, the root included.
// dynamic_cast yields null for all others, so they are dropped.
template <typename Widget>
std::vector<Widget*> WidgetsIn(Gtk::Widget& root) {
    std::vector<GtkWidget*> all;
    CollectAll(root.gobj(), all);
    std::vector<Widget*> wanted;
    for (GtkWidget* widget : all) {
        if (auto* typed = dynamic_cast<Widget*>(Glib::wrap(widget))) wanted.push_back(typed);
    }
    return wanted;
}

TEST(GtkUserDialogsTest, AWarningShowsItsMessageAsPlainTextWithOneButton) {
    Gtk::Window parent;
    // The text holds printf conversions, Pango tags, an ampersand and quotes, so any formatting or
    // markup step in the box would change what it shows.
    const std::string message = "100% done: %s %d <b>bold</b> & \"quoted\"";
    const auto box = MakeWarningBox(parent, message);
    EXPECT_EQ(box->property_text().get_value(), message);
    EXPECT_FALSE(box->property_use_markup().get_value());
    EXPECT_EQ(box->property_message_type().get_value(), Gtk::MESSAGE_WARNING);
    EXPECT_TRUE(box->get_modal());
    EXPECT_EQ(box->get_transient_for(), &parent);

    std::vector<std::string> labels;
    // The message must appear as the text of some label in the tree, not only in the dialog's
    // property, and appear unchanged.
    for (Gtk::Label* label : WidgetsIn<Gtk::Label>(*box)) labels.push_back(label->get_text());
    EXPECT_NE(std::find(labels.begin(), labels.end(), message), labels.end());
    // Exactly one button in the whole tree, internal children included, and the check below shows
    // that it is the one answering OK.
    EXPECT_EQ(WidgetsIn<Gtk::Button>(*box).size(), 1u);
    EXPECT_TRUE(box->get_widget_for_response(Gtk::RESPONSE_OK));
}

TEST(GtkUserDialogsTest, TheUnsavedChangesQuestionOffersSaveDiscardAndCancel) {
    Gtk::Window parent;
    const auto box = MakeUnsavedChangesQuestion(parent, {"site.tol", "lib/x.tol"});
    const std::string secondary = box->property_secondary_text().get_value();
    // A find result of 0 means the names open the secondary text, in the order given and each
    // ended by a newline.
    EXPECT_EQ(secondary.find("site.tol\nlib/x.tol\n"), 0u) << secondary;
    EXPECT_FALSE(box->property_secondary_use_markup().get_value());
    EXPECT_TRUE(box->get_modal());
    EXPECT_EQ(box->get_transient_for(), &parent);
    std::map<std::string, UnsavedChangesAnswer> answers;
    // Each label maps to the answer of its button's response. Because the map below must equal
    // these three entries, the box has exactly these labels, and each leads to its answer; the
    // underscore marks the mnemonic key.
    for (Gtk::Button* button : WidgetsIn<Gtk::Button>(*box)) {
        answers[button->get_label()] =
            UnsavedChangesAnswerFor(box->get_response_for_widget(*button));
    }
    EXPECT_EQ(answers, (std::map<std::string, UnsavedChangesAnswer>{
                           {"_Save", UnsavedChangesAnswer::Save},
                           {"_Discard changes", UnsavedChangesAnswer::Discard},
                           {"_Cancel", UnsavedChangesAnswer::Cancel}}));
    // Closing the box from the window frame, and a response that is no answer, both count as
    // Cancel, so unsaved work is never dropped by dismissing the question.
    EXPECT_EQ(UnsavedChangesAnswerFor(Gtk::RESPONSE_DELETE_EVENT), UnsavedChangesAnswer::Cancel);
    EXPECT_EQ(UnsavedChangesAnswerFor(Gtk::RESPONSE_NONE), UnsavedChangesAnswer::Cancel);
}

TEST(GtkUserDialogsTest, TheDiskChangeQuestionOffersOverwriteReloadAndSkip) {
    Gtk::Window parent;
    const auto box = MakeDiskChangeQuestion(parent, "lib/x.tol");
    // raw() gives a std::string to search; the file name must appear between single quotes in the
    // primary text.
    EXPECT_NE(box->property_text().get_value().raw().find("'lib/x.tol'"), std::string::npos);
    EXPECT_FALSE(box->property_use_markup().get_value());
    EXPECT_TRUE(box->get_modal());
    EXPECT_EQ(box->get_transient_for(), &parent);
    std::map<std::string, DiskChangeAnswer> answers;
    for (Gtk::Button* button : WidgetsIn<Gtk::Button>(*box)) {
        answers[button->get_label()] = DiskChangeAnswerFor(box->get_response_for_widget(*button));
    }
    EXPECT_EQ(answers,
              (std::map<std::string, DiskChangeAnswer>{{"_Overwrite", DiskChangeAnswer::Overwrite},
                                                       {"_Reload", DiskChangeAnswer::Reload},
                                                       {"_Skip", DiskChangeAnswer::Skip}}));
    // Closing this question from the window frame skips the file.
    EXPECT_EQ(DiskChangeAnswerFor(Gtk::RESPONSE_DELETE_EVENT), DiskChangeAnswer::Skip);
}

TEST(GtkUserDialogsTest, AQuestionOffersOkAndCancel) {
    Gtk::Window parent;
    // The angle brackets would be taken as a tag if markup were on; the text must come back
    // unchanged.
    const std::string question = "Remove <this> file?";
    const auto box = MakeOkCancelQuestion(parent, question);
    EXPECT_EQ(box->property_text().get_value(), question);
    EXPECT_FALSE(box->property_use_markup().get_value());
    EXPECT_EQ(box->property_message_type().get_value(), Gtk::MESSAGE_WARNING);
    EXPECT_TRUE(box->get_widget_for_response(Gtk::RESPONSE_OK));
    EXPECT_TRUE(box->get_widget_for_response(Gtk::RESPONSE_CANCEL));
    EXPECT_EQ(WidgetsIn<Gtk::Button>(*box).size(), 2u);
}

// Enter in the entry answers OK with the name as typed.
TEST(GtkUserDialogsTest, ANameQuestionOffersTheNameToChange) {
    Gtk::Window parent;
    const NameQuestion asked = MakeNameQuestion(parent, "Rename a.tol to:", "a.tol");
    EXPECT_EQ(asked.box->property_text().get_value(), "Rename a.tol to:");
    EXPECT_FALSE(asked.box->property_use_markup().get_value());
    EXPECT_TRUE(asked.box->get_modal());
    EXPECT_EQ(asked.box->get_transient_for(), &parent);
    EXPECT_EQ(asked.entry->get_text(), "a.tol");
    // The returned entry is the only entry in the box, so it is the one the user types into.
    EXPECT_EQ(WidgetsIn<Gtk::Entry>(*asked.box), std::vector<Gtk::Entry*>{asked.entry});
    int answer = Gtk::RESPONSE_NONE;
    asked.box->signal_response().connect([&answer](int response) { answer = response; });
    // The box must be shown before the entry can hold the focus.
    asked.box->show();
    EXPECT_TRUE(asked.entry->is_focus());
    // activate() does what Enter does in the entry.
    asked.entry->activate();
    // A button activated by a key is shown pressed for a moment before it answers.
    EXPECT_TRUE(RunMainLoopUntil([&answer] { return answer == Gtk::RESPONSE_OK; }));
}

// Gives "(none)" when no widget answers the response or it is not a button, so a missing button
// shows as a readable mismatch instead of a null dereference.
std::string ButtonLabel(Gtk::Dialog& dialog, int response) {
    auto* button = dynamic_cast<Gtk::Button*>(dialog.get_widget_for_response(response));
    return button != nullptr ? std::string(button->get_label()) : "(none)";
}

TEST(GtkUserDialogsTest, AFileChooserShowsWhatItIsAskedFor) {
    Gtk::Window parent;
    const std::string start = g_get_tmp_dir();
    FileChooserRequest request;
    request.kind = FileChooserKind::Save;
    request.title = "Choose new source file...";
    request.acceptLabel = "gtk-save";
    request.filterName = "TolvaBasic Source Files (*.tol)";
    request.filterPattern = "*.tol";
    request.startFolder = start;
    request.proposedName = "untitled.tol";
    const auto chooser = MakeFileChooser(parent, request);
    EXPECT_EQ(chooser->get_title(), "Choose new source file...");
    EXPECT_EQ(chooser->get_action(), Gtk::FILE_CHOOSER_ACTION_SAVE);
    EXPECT_TRUE(chooser->get_modal());
    EXPECT_EQ(chooser->get_transient_for(), &parent);
    // The cancel label is the same whatever the request says; the accept button carries the
    // request's acceptLabel as given.
    EXPECT_EQ(ButtonLabel(*chooser, Gtk::RESPONSE_CANCEL), "gtk-cancel");
    EXPECT_EQ(ButtonLabel(*chooser, Gtk::RESPONSE_ACCEPT), "gtk-save");
    // ASSERT stops the test before list_filters()[0] is read from an empty list.
    ASSERT_EQ(chooser->list_filters().size(), 1u);
    EXPECT_EQ(chooser->list_filters()[0]->get_name(), "TolvaBasic Source Files (*.tol)");
    // In a save chooser the proposed name is the name already filled in.
    EXPECT_EQ(chooser->get_current_name(), "untitled.tol");

    // The same request with only `kind` changed shows that `kind` alone picks the chooser's
    // action.
    request.kind = FileChooserKind::Open;
    EXPECT_EQ(MakeFileChooser(parent, request)->get_action(), Gtk::FILE_CHOOSER_ACTION_OPEN);
}

TEST(GtkUserDialogsTest, AFolderChooserSelectsFolders) {
    Gtk::Window parent;
    const auto chooser = MakeFolderChooser(parent, "Select output directory");
    EXPECT_EQ(chooser->get_title(), "Select output directory");
    EXPECT_EQ(chooser->get_action(), Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER);
    EXPECT_TRUE(chooser->get_modal());
    EXPECT_EQ(ButtonLabel(*chooser, Gtk::RESPONSE_CANCEL), "gtk-cancel");
    // The folder chooser's accept label is fixed, since only a title is passed in.
    EXPECT_EQ(ButtonLabel(*chooser, Gtk::RESPONSE_ACCEPT), "gtk-open");
}

}  // namespace
