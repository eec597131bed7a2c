// DocumentTab: the notebook page of one document, owning it and its view, so the open
// documents are the notebook's pages themselves; its tab label comes with it. A bar above the
// text brings news about the file: when another program changes it, a document without
// unsaved changes reloads itself and says so, one with unsaved changes keeps its text and
// the bar offers Reload and Keep. The page also carries the view's error mark, for the
// error the project's live check reports in this file.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/infobar.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "documents/document.h"
#include "documents/edit_view.h"
#include "documents/error_marks.h"
#include "documents/tab_label.h"

class DocumentTab : public Gtk::Box {
public:
    // Answers of the bar's buttons.
    enum FileBarResponse { kReload = 1, kKeep = 2 };

    // A page for `document`, named `name` on its tab, whose close button calls `close`.
    DocumentTab(std::shared_ptr<Document> document, const std::string& name,
                const std::optional<std::string>& configFolder,
                const std::function<void(DocumentTab&)>& close);

    Document& GetDocument() const;
    const std::shared_ptr<EditView>& View() const;
    ErrorMarks& Marks();
    const std::string& Name() const;
    // The widget for the notebook's tab; the notebook takes it over with the page.
    TabLabel& Label() const;

    // The bar above the text, and what it says; hidden while there is no news.
    Gtk::InfoBar& FileBar();
    std::string FileBarText() const;

private:
    void OnChangedOnDisk();
    void OnFileBarResponse(int response);
    void ShowFileBar(Gtk::MessageType type, const std::string& text, bool canReload);
    bool Reload();

    std::shared_ptr<Document> document;
    std::shared_ptr<EditView> view;
    ErrorMarks marks;
    std::string name;
    TabLabel& label;
    Gtk::InfoBar fileBar;
    Gtk::Label fileBarText;
    Gtk::Button reloadButton{"_Reload", true};
    Gtk::Button keepButton{"_Keep", true};
    Gtk::ScrolledWindow scroller;
};
