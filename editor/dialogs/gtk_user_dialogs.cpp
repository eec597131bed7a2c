// The modal boxes behind UserDialogs. Texts are passed as plain text, never as markup or a
// format, so a message shows exactly the characters it holds. Button labels such as
// "gtk-open" are the toolkit's stock names, which it shows translated and with an icon.
#include "dialogs/gtk_user_dialogs.h"

#include <gtkmm/dialog.h>

namespace {

// These response ids are positive so that they never meet the toolkit's own ResponseType values,
// which are all negative.
enum UnsavedChangesResponse { kSaveResponse = 1, kDiscardResponse = 2 };
enum DiskChangeResponse { kOverwriteResponse = 3, kReloadResponse = 4 };

// Each name is given its own line. For example, {"a.tol", "b.tol"} gives "a.tol\nb.tol\n", so the
// secondary text that follows starts after a blank line.
std::string ListOfNames(const std::vector<std::string>& fileNames) {
    std::string list;
    for (const std::string& name : fileNames) list += name + "\n";
    return list;
}

// run blocks in a nested main loop until the chooser is answered. Any response other than accept,
// closing the window included, gives nothing.
std::optional<std::string> ChosenPath(Gtk::FileChooserDialog& chooser) {
    if (chooser.run() != Gtk::RESPONSE_ACCEPT) return std::nullopt;
    return chooser.get_filename();
}

}  // namespace

std::unique_ptr<Gtk::MessageDialog> MakeWarningBox(Gtk::Window& parent,
                                                   const std::string& message) {
    // The false passed in turns markup off, so the message shows its characters as they are; the
    // final true makes the box modal over parent.
    return std::make_unique<Gtk::MessageDialog>(parent, message, false, Gtk::MESSAGE_WARNING,
                                                Gtk::BUTTONS_OK, true);
}

std::unique_ptr<Gtk::MessageDialog> MakeOkCancelQuestion(Gtk::Window& parent,
                                                         const std::string& question) {
    return std::make_unique<Gtk::MessageDialog>(parent, question, false, Gtk::MESSAGE_WARNING,
                                                Gtk::BUTTONS_OK_CANCEL, true);
}

std::unique_ptr<Gtk::MessageDialog> MakeUnsavedChangesQuestion(
    Gtk::Window& parent, const std::vector<std::string>& fileNames) {
    // No stock buttons are used, so that the three answers below are the only ones.
    auto box =
        std::make_unique<Gtk::MessageDialog>(parent, "Some open files have unsaved changes.", false,
                                             Gtk::MESSAGE_WARNING, Gtk::BUTTONS_NONE, true);
    box->set_secondary_text(ListOfNames(fileNames) + "\nSave them before they are closed?");
    box->add_button("_Cancel", Gtk::RESPONSE_CANCEL);
    box->add_button("_Discard changes", kDiscardResponse);
    box->add_button("_Save", kSaveResponse);
    // Enter answers Save.
    box->set_default_response(kSaveResponse);
    return box;
}

std::unique_ptr<Gtk::MessageDialog> MakeDiskChangeQuestion(Gtk::Window& parent,
                                                           const std::string& fileName) {
    auto box = std::make_unique<Gtk::MessageDialog>(
        parent, "'" + fileName + "' was changed on disk by another program.", false,
        Gtk::MESSAGE_WARNING, Gtk::BUTTONS_NONE, true);
    box->set_secondary_text(
        "Overwrite it with the text in the editor, reload the editor's text from disk, or skip "
        "it and leave both as they are?");
    box->add_button("_Skip", Gtk::RESPONSE_CANCEL);
    box->add_button("_Reload", kReloadResponse);
    box->add_button("_Overwrite", kOverwriteResponse);
    // Enter answers Skip, which leaves both the editor's text and the file on disk as they are.
    box->set_default_response(Gtk::RESPONSE_CANCEL);
    return box;
}

// The name is typed at once, and Enter in the entry answers OK: the entry activates the
// box's default response.
NameQuestion MakeNameQuestion(Gtk::Window& parent, const std::string& question,
                              const std::string& name) {
    auto box = MakeOkCancelQuestion(parent, question);
    // The OK/Cancel box is reused with its type changed to a question.
    box->property_message_type() = Gtk::MESSAGE_QUESTION;
    // The box owns the managed entry and destroys it along with itself, so the returned pointer is
    // valid only as long as the box lives.
    auto* entry = Gtk::make_managed<Gtk::Entry>();
    entry->set_text(name);
    entry->set_activates_default(true);
    box->get_message_area()->pack_start(*entry, false, false, 0);
    entry->show();
    entry->grab_focus();
    // OK is the default response, so that Enter pressed in the entry answers OK.
    box->set_default_response(Gtk::RESPONSE_OK);
    return {std::move(box), entry};
}

std::unique_ptr<Gtk::FileChooserDialog> MakeFileChooser(Gtk::Window& parent,
                                                        const FileChooserRequest& request) {
    // Every kind other than Save opens a file.
    const Gtk::FileChooserAction action = request.kind == FileChooserKind::Save
                                              ? Gtk::FILE_CHOOSER_ACTION_SAVE
                                              : Gtk::FILE_CHOOSER_ACTION_OPEN;
    auto chooser = std::make_unique<Gtk::FileChooserDialog>(parent, request.title, action);
    chooser->set_modal(true);
    chooser->add_button("gtk-cancel", Gtk::RESPONSE_CANCEL);
    chooser->add_button(request.acceptLabel, Gtk::RESPONSE_ACCEPT);
    // The chooser has just this one filter, so it lists only the files that match the pattern.
    const Glib::RefPtr<Gtk::FileFilter> filter = Gtk::FileFilter::create();
    filter->set_name(request.filterName);
    filter->add_pattern(request.filterPattern);
    chooser->add_filter(filter);
    if (request.startFolder) chooser->set_current_folder(*request.startFolder);
    // Only a save chooser has a name to propose.
    if (request.proposedName && action == Gtk::FILE_CHOOSER_ACTION_SAVE) {
        chooser->set_current_name(*request.proposedName);
    }
    return chooser;
}

std::unique_ptr<Gtk::FileChooserDialog> MakeFolderChooser(Gtk::Window& parent,
                                                          const std::string& title) {
    auto chooser = std::make_unique<Gtk::FileChooserDialog>(parent, title,
                                                            Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER);
    chooser->set_modal(true);
    chooser->add_button("gtk-cancel", Gtk::RESPONSE_CANCEL);
    chooser->add_button("gtk-open", Gtk::RESPONSE_ACCEPT);
    return chooser;
}

UnsavedChangesAnswer UnsavedChangesAnswerFor(int response) {
    switch (response) {
        case kSaveResponse: return UnsavedChangesAnswer::Save;
        case kDiscardResponse: return UnsavedChangesAnswer::Discard;
        // Escape or closing the window gives a response of its own, which counts as Cancel here.
        default: return UnsavedChangesAnswer::Cancel;
    }
}

DiskChangeAnswer DiskChangeAnswerFor(int response) {
    switch (response) {
        case kOverwriteResponse: return DiskChangeAnswer::Overwrite;
        case kReloadResponse: return DiskChangeAnswer::Reload;
        // Closing the window counts as Skip, the same as the Skip button.
        default: return DiskChangeAnswer::Skip;
    }
}

void GtkUserDialogs::ShowWarning(Gtk::Window& parent, const std::string& message) {
    // The box lives only until the end of this statement and is destroyed once it has been
    // answered.
    MakeWarningBox(parent, message)->run();
}

bool GtkUserDialogs::AskOkCancel(Gtk::Window& parent, const std::string& question) {
    return MakeOkCancelQuestion(parent, question)->run() == Gtk::RESPONSE_OK;
}

UnsavedChangesAnswer GtkUserDialogs::AskAboutUnsavedChanges(
    Gtk::Window& parent, const std::vector<std::string>& fileNames) {
    return UnsavedChangesAnswerFor(MakeUnsavedChangesQuestion(parent, fileNames)->run());
}

DiskChangeAnswer GtkUserDialogs::AskAboutChangeOnDisk(Gtk::Window& parent,
                                                      const std::string& fileName) {
    return DiskChangeAnswerFor(MakeDiskChangeQuestion(parent, fileName)->run());
}

std::optional<std::string> GtkUserDialogs::ChooseFile(Gtk::Window& parent,
                                                      const FileChooserRequest& request) {
    return ChosenPath(*MakeFileChooser(parent, request));
}

std::optional<std::string> GtkUserDialogs::ChooseFolder(Gtk::Window& parent,
                                                        const std::string& title) {
    return ChosenPath(*MakeFolderChooser(parent, title));
}

std::optional<std::string> GtkUserDialogs::AskForName(Gtk::Window& parent,
                                                      const std::string& question,
                                                      const std::string& name) {
    const NameQuestion asked = MakeNameQuestion(parent, question, name);
    if (asked.box->run() != Gtk::RESPONSE_OK) return std::nullopt;
    // raw() returns the entry's text as its UTF-8 bytes.
    return asked.entry->get_text().raw();
}

int GtkUserDialogs::RunDialog(Gtk::Dialog& dialog) {
    // show_all makes visible the children packed into the dialog as well, before run blocks until
    // the dialog is answered.
    dialog.show_all();
    return dialog.run();
}
