// The main window's open documents: opening a tab, removing one with the renumbering that
// keeps document i on notebook page i, finding documents, saving them without writing over
// a file that another program changed unasked, and the question asked before unsaved text
// would be lost.
#include <gtkmm/notebook.h>

#include <algorithm>

#include "documents/edit_view.h"
#include "documents/tab_label.h"
#include "project/project_paths.h"
#include "support/editor_state.h"
#include "support/scrolled_around.h"
#include "window/tolva_editor.h"

namespace {

// Keeps the documents in their given order and leaves out read-only ones, so those are never named
// in the question and never saved by SaveModifiedDocuments.
std::vector<std::shared_ptr<EditView>> WithUnsavedChanges(
    const std::vector<std::shared_ptr<EditView>>& concerned) {
    std::vector<std::shared_ptr<EditView>> unsaved;
    std::copy_if(concerned.begin(), concerned.end(), std::back_inserter(unsaved),
                 [](const auto& document) {
                     return document->HasUnsavedChanges() && !document->IsReadOnly();
                 });
    return unsaved;
}

std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<EditView>>& documents) {
    std::vector<std::string> names;
    // The names are the documents' paths as RelativeNameOf gives them, in the same order as
    // `documents`.
    for (const auto& document : documents) names.push_back(RelativeNameOf(document->filePath));
    return names;
}

}  // namespace

void TolvaEditor::OpenTab(const std::string& filePath, const std::string& label, int page) {
    auto document = std::make_shared<EditView>();
    document->page = page;
    document->filePath = filePath;
    // A reading problem is only reported; the tab opens anyway.
    if (const std::optional<std::string> problem = document->Load()) Notify(*problem);
    Gtk::ScrolledWindow& scroller = ScrolledAround(document->view);
    auto* tabLabel = Gtk::make_managed<TabLabel>(
        label, *document, [this, &scroller] { CloseFileOnPage(notebook->page_num(scroller)); });
    // append_page always adds the last page, so document i stays on page i only when `page` equals
    // the number of documents already open.
    notebook->append_page(scroller, *tabLabel);
    documents.push_back(document);
    notebook->show_all();
}

void TolvaEditor::RemoveDocument(int page) {
    notebook->remove_page(page);
    // Erasing by index depends on document i being on page i. Example: removing page 1 of pages 0,
    // 1 and 2 leaves the documents numbered 0 and 2, which the loop renumbers to 0 and 1.
    documents.erase(documents.begin() + page);
    for (std::size_t i = 0; i < documents.size(); ++i) documents[i]->page = static_cast<int>(i);
}

std::shared_ptr<EditView> TolvaEditor::DocumentWithPath(const std::string& filePath) const {
    const auto found = std::find_if(documents.begin(), documents.end(), [&](const auto& document) {
        return document->filePath == filePath;
    });
    // The first document with exactly this path string; a path written differently for the same
    // file is not found.
    return found != documents.end() ? *found : nullptr;
}

std::shared_ptr<EditView> TolvaEditor::CurrentDocument() const {
    // With no pages open, get_current_page gives -1, which no document's page matches, so the
    // result is empty.
    const int page = notebook->get_current_page();
    const auto found =
        std::find_if(documents.begin(), documents.end(),
                     [page](const auto& document) { return document->page == page; });
    return found != documents.end() ? *found : nullptr;
}

bool TolvaEditor::SaveDocument(EditView& document, Gtk::Window& parent) {
    if (document.IsReadOnly()) return true;
    if (document.ChangedOnDisk()) {
        switch (dialogs.AskAboutChangeOnDisk(parent, RelativeNameOf(document.filePath))) {
            case DiskChangeAnswer::Overwrite: break;
            // A successful reload counts as saved, because the document then matches its file.
            case DiskChangeAnswer::Reload: return ReloadDocument(document, parent);
            case DiskChangeAnswer::Skip: return false;
        }
    }
    if (const std::optional<std::string> error = document.Save()) {
        dialogs.ShowWarning(parent, *error);
        return false;
    }
    return true;
}

// A file that vanished leaves the document's text as it was, still unsaved.
bool TolvaEditor::ReloadDocument(EditView& document, Gtk::Window& parent) {
    const std::optional<std::string> problem = document.Load();
    if (problem) dialogs.ShowWarning(parent, *problem);
    return !problem;
}

bool TolvaEditor::SaveEach(const std::vector<std::shared_ptr<EditView>>& concerned,
                           Gtk::Window& parent) {
    bool allSaved = true;
    for (const std::shared_ptr<EditView>& document : concerned) {
        // SaveDocument is called before the && so that each document is tried even after a
        // failure.
        allSaved = SaveDocument(*document, parent) && allSaved;
    }
    return allSaved;
}

// Every open document is written, not only changed ones; read-only ones are skipped and count as
// saved.
bool TolvaEditor::SaveDocuments() { return SaveEach(documents, *this); }

// The result is dropped; failures have already been shown one by one.
void TolvaEditor::SaveModifiedDocuments() { SaveEach(WithUnsavedChanges(documents), *this); }

bool TolvaEditor::ConfirmDiscarding(const std::vector<std::shared_ptr<EditView>>& concerned,
                                    Gtk::Window& parent) {
    const std::vector<std::shared_ptr<EditView>> unsaved = WithUnsavedChanges(concerned);
    if (unsaved.empty()) return true;
    const UnsavedChangesAnswer answer = dialogs.AskAboutUnsavedChanges(parent, NamesOf(unsaved));
    // Cancel gives false and Discard gives true without saving; Save writes only the unsaved
    // documents.
    if (answer != UnsavedChangesAnswer::Save) return answer == UnsavedChangesAnswer::Discard;
    return SaveEach(unsaved, parent);
}

bool TolvaEditor::ConfirmDiscarding(const std::vector<std::shared_ptr<EditView>>& concerned) {
    // The main window is the parent of the questions and warnings.
    return ConfirmDiscarding(concerned, *this);
}
