// Session: what the main window works on: the open project and its documents, each shown on
// one page of the notebook. A page is the document's DocumentTab, so the documents are found
// from the notebook's pages, by widget; there is no second list to keep in step with them.
#pragma once

#include <gtkmm/notebook.h>
#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "documents/document_tab.h"
#include "project/open_project.h"
#include "support/app_location.h"

class Session {
public:
    // Documents find their highlighting and word lists below `installation`.
    explicit Session(const Installation& installation);

    Gtk::Notebook& Notebook();

    // The open project; null while none is open.
    OpenProject* Project() const;
    // Makes `project` the open project, in place of one that is still open.
    void SetProject(std::unique_ptr<OpenProject> project);
    // Forgets the project and closes every tab, the last one first, without saving anything.
    void CloseProject();
    // Emitted when a project opens or closes.
    sigc::signal<void()>& signal_project_changed();

    // Opens a tab for the file at `filePath`, named `name`, after the last page; it does not
    // become the current page. `problem` tells why the file could not be read; the tab
    // opens all the same.
    DocumentTab& OpenTab(const std::string& filePath, const std::string& name,
                         std::optional<std::string>& problem);
    // The tabs in page order.
    std::vector<DocumentTab*> Tabs() const;
    DocumentTab* CurrentTab() const;
    DocumentTab* TabWithPath(const std::string& filePath) const;
    void ShowTab(DocumentTab& tab);
    // Closes the tab; its text is discarded without saving.
    void RemoveTab(DocumentTab& tab);
    // What a tab's close button does.
    void SetCloseRequest(std::function<void(DocumentTab&)> close);

    // How the documents are named to the user: relative to the project folder.
    std::string NameOf(const std::string& filePath) const;

private:
    const Installation& installation;
    mutable Gtk::Notebook notebook;  // its pages are looked at by const queries too
    std::unique_ptr<OpenProject> project;
    std::function<void(DocumentTab&)> closeRequest;
    sigc::signal<void()> projectChanged;
};
