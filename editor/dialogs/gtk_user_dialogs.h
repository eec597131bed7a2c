// GtkUserDialogs: the editor's questions, messages and choosers as the toolkit's modal
// boxes, parented to the window that asks. The boxes are built by separate functions so
// that their content can be checked without showing them.
#pragma once

#include <gtkmm/entry.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/messagedialog.h>

#include <memory>

#include "support/user_dialogs.h"

class GtkUserDialogs : public UserDialogs {
public:
    void ShowWarning(Gtk::Window& parent, const std::string& message) override;
    bool AskOkCancel(Gtk::Window& parent, const std::string& question) override;
    UnsavedChangesAnswer AskAboutUnsavedChanges(Gtk::Window& parent,
                                                const std::vector<std::string>& fileNames) override;
    DiskChangeAnswer AskAboutChangeOnDisk(Gtk::Window& parent,
                                          const std::string& fileName) override;
    std::optional<std::string> ChooseFile(Gtk::Window& parent,
                                          const FileChooserRequest& request) override;
    std::optional<std::string> ChooseFolder(Gtk::Window& parent, const std::string& title) override;
    std::optional<std::string> AskForName(Gtk::Window& parent, const std::string& question,
                                          const std::string& name) override;
    int RunDialog(Gtk::Dialog& dialog) override;
};

std::unique_ptr<Gtk::MessageDialog> MakeWarningBox(Gtk::Window& parent, const std::string& message);
std::unique_ptr<Gtk::MessageDialog> MakeOkCancelQuestion(Gtk::Window& parent,
                                                         const std::string& question);
std::unique_ptr<Gtk::MessageDialog> MakeUnsavedChangesQuestion(
    Gtk::Window& parent, const std::vector<std::string>& fileNames);
std::unique_ptr<Gtk::MessageDialog> MakeDiskChangeQuestion(Gtk::Window& parent,
                                                           const std::string& fileName);
// The box that asks for a name, and its entry.
struct NameQuestion {
    std::unique_ptr<Gtk::MessageDialog> box;
    Gtk::Entry* entry;
};
NameQuestion MakeNameQuestion(Gtk::Window& parent, const std::string& question,
                              const std::string& name);
std::unique_ptr<Gtk::FileChooserDialog> MakeFileChooser(Gtk::Window& parent,
                                                        const FileChooserRequest& request);
std::unique_ptr<Gtk::FileChooserDialog> MakeFolderChooser(Gtk::Window& parent,
                                                          const std::string& title);

// The answer a response of the unsaved-changes question stands for; closing the box
// without choosing is a cancel.
UnsavedChangesAnswer UnsavedChangesAnswerFor(int response);
// Likewise for the question about a file changed on disk: closing the box leaves the file
// and the document as they are.
DiskChangeAnswer DiskChangeAnswerFor(int response);
