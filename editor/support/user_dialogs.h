// UserDialogs: every message, question, chooser and dialog the editor puts to the user goes
// through this seam. The program answers it with the toolkit's modal boxes; tests answer it
// themselves, so that no command ever waits for a person.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Gtk {
class Dialog;
class Window;
}  // namespace Gtk

enum class UnsavedChangesAnswer { Save, Discard, Cancel };

// What to do with a document whose file another program changed since the editor last read
// or wrote it: write the document over it, read it back into the document, or leave both.
enum class DiskChangeAnswer { Overwrite, Reload, Skip };

enum class FileChooserKind { Open, Save };

// What a file chooser shows: its title, the label of its accept button, one filter, the
// folder it starts in and the name it proposes (both optional).
struct FileChooserRequest {
    FileChooserKind kind = FileChooserKind::Open;
    std::string title;
    std::string acceptLabel;
    std::string filterName;
    std::string filterPattern;
    std::optional<std::string> startFolder;
    std::optional<std::string> proposedName;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A modal warning box with a single OK button, showing `message` literally; returns
    // once it has been answered.
    virtual void ShowWarning(Gtk::Window& parent, const std::string& message) = 0;

    // A modal warning box with OK and Cancel; true when it was answered with OK.
    virtual bool AskOkCancel(Gtk::Window& parent, const std::string& question) = 0;

    // Asked before unsaved text would be lost; `fileNames` are the documents concerned.
    virtual UnsavedChangesAnswer AskAboutUnsavedChanges(
        Gtk::Window& parent, const std::vector<std::string>& fileNames) = 0;

    // Asked before a document is written over its file when another program changed that
    // file; `fileName` names the document.
    virtual DiskChangeAnswer AskAboutChangeOnDisk(Gtk::Window& parent,
                                                  const std::string& fileName) = 0;

    // The full path of the chosen file or folder, or nothing when the chooser was cancelled.
    virtual std::optional<std::string> ChooseFile(Gtk::Window& parent,
                                                  const FileChooserRequest& request) = 0;
    virtual std::optional<std::string> ChooseFolder(Gtk::Window& parent,
                                                    const std::string& title) = 0;

    // A modal box asking for a name, with `question` above an entry that starts with `name`;
    // the name entered, or nothing when the box was cancelled.
    virtual std::optional<std::string> AskForName(Gtk::Window& parent, const std::string& question,
                                                  const std::string& name) = 0;

    // Shows one of the editor's own dialogs and runs it until it is answered; returns the
    // answer (a response id). The dialog stays on screen until its owner destroys it.
    virtual int RunDialog(Gtk::Dialog& dialog) = 0;
};
