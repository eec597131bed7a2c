// ScriptedDialogs: answers the editor's questions, choosers and dialogs from a script and
// records what was asked, standing in for the modal boxes so that tests never wait for a
// person. A question that comes without a scripted answer fails the test and is cancelled.
#pragma once

#include <gtest/gtest.h>
#include <gtkmm/dialog.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "support/user_dialogs.h"

class ScriptedDialogs : public UserDialogs {
public:
    // Fills the dialog it is given and answers it, typically with dialog.response(...).
    using DialogScript = std::function<void(Gtk::Dialog&)>;

    std::vector<std::string> warnings;
    std::vector<const Gtk::Window*> warningParents;  // the window each warning was shown over
    std::vector<std::string> questions;
    std::deque<bool> okCancelAnswers;
    std::vector<std::vector<std::string>> unsavedChangesFiles;
    std::deque<UnsavedChangesAnswer> unsavedChangesAnswers;
    std::vector<std::string> diskChangeFiles;
    std::deque<DiskChangeAnswer> diskChangeAnswers;
    std::vector<FileChooserRequest> fileRequests;
    std::deque<std::optional<std::string>> fileChoices;
    std::vector<std::string> folderTitles;
    std::deque<std::optional<std::string>> folderChoices;
    std::vector<std::string> nameQuestions;
    std::deque<std::optional<std::string>> nameAnswers;
    std::vector<std::string> dialogTitles;
    std::deque<DialogScript> dialogScripts;

    void ShowWarning(Gtk::Window& parent, const std::string& message) override {
        warnings.push_back(message);
        warningParents.push_back(&parent);
    }

    bool AskOkCancel(Gtk::Window&, const std::string& question) override {
        questions.push_back(question);
        return Next(okCancelAnswers, false, question);
    }

    UnsavedChangesAnswer AskAboutUnsavedChanges(Gtk::Window&,
                                                const std::vector<std::string>& files) override {
        unsavedChangesFiles.push_back(files);
        return Next(unsavedChangesAnswers, UnsavedChangesAnswer::Cancel, "unsaved changes");
    }

    DiskChangeAnswer AskAboutChangeOnDisk(Gtk::Window&, const std::string& fileName) override {
        diskChangeFiles.push_back(fileName);
        return Next(diskChangeAnswers, DiskChangeAnswer::Skip, "changed on disk: " + fileName);
    }

    std::optional<std::string> ChooseFile(Gtk::Window&,
                                          const FileChooserRequest& request) override {
        fileRequests.push_back(request);
        return Next(fileChoices, std::optional<std::string>(), request.title);
    }

    std::optional<std::string> ChooseFolder(Gtk::Window&, const std::string& title) override {
        folderTitles.push_back(title);
        return Next(folderChoices, std::optional<std::string>(), title);
    }

    std::optional<std::string> AskForName(Gtk::Window&, const std::string& question,
                                          const std::string&) override {
        nameQuestions.push_back(question);
        return Next(nameAnswers, std::optional<std::string>(), question);
    }

    // The answer is the response the script gave; a dialog without a script is closed.
    int RunDialog(Gtk::Dialog& dialog) override {
        dialogTitles.push_back(dialog.get_title());
        int response = Gtk::RESPONSE_DELETE_EVENT;
        sigc::connection answer =
            dialog.signal_response().connect([&response](int given) { response = given; });
        if (DialogScript script = Next(dialogScripts, DialogScript(), dialog.get_title())) {
            script(dialog);
        }
        answer.disconnect();
        return response;
    }

private:
    template <typename Answer>
    static Answer Next(std::deque<Answer>& answers, Answer cancel, const std::string& asked) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected: " << asked;
            return cancel;
        }
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
