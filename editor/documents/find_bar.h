// FindBar: the small bar under the notebook for finding text in the current document
// (Ctrl+F) and going to a line of it (Ctrl+G). Hidden until asked for; Escape or its close
// button hides it again.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>

#include <functional>
#include <memory>

class EditView;

class FindBar : public Gtk::Box {
public:
    using DocumentSource = std::function<std::shared_ptr<EditView>()>;

    explicit FindBar(DocumentSource currentDocument);

    void ShowFind();
    void ShowGoToLine();

    // Selects the next match of the find entry's text after the selection, wrapping around
    // at the end; false when the text does not occur.
    bool FindNext();
    // Moves the cursor to the start of the line whose number is in the line entry; false
    // when there is no such line.
    bool GoToLine();

    Gtk::Entry findEntry;
    Gtk::Entry lineEntry;

private:
    void ShowWithFocusOn(Gtk::Entry& entry);
    void ReportFound(Gtk::Entry& entry, bool found);
    bool OnKeyPress(GdkEventKey* event);

    DocumentSource currentDocument;
    Gtk::Label findLabel{"Find:"};
    Gtk::Button nextButton{"Next"};
    Gtk::Label lineLabel{"Go to line:"};
    Gtk::Button closeButton;
};
