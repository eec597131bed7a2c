// TabLabel: the label of a document's tab. It shows the document's name, with a leading
// "*" while the document has unsaved changes and " [read-only]" for a file that is never
// written back, and a small close button that runs the close-file command for its tab.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/textbuffer.h>

#include <functional>
#include <string>

class Document;

class TabLabel : public Gtk::Box {
public:
    TabLabel(const std::string& name, Document& document, std::function<void()> close);

    std::string Text() const;
    Gtk::Button& CloseButton();

private:
    void Refresh();

    std::string name;
    Document& document;
    Gtk::Label label;
    Gtk::Button closeButton;
};
