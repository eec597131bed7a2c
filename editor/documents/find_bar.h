// FindBar: the small bar under the notebook for finding text in the current document
// (Ctrl+F), replacing it (Ctrl+H) and going to a line of it (Ctrl+G). Hidden until asked
// for; Escape or its close button hides it again. Finding leaves the focus in the bar, so
// pressing Enter again finds again and never types into the document.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>

#include <functional>
#include <memory>

#include "documents/text_search.h"

class SourceView;

class FindBar : public Gtk::Box {
public:
    // The view of the current document, or null when there is none.
    using ViewSource = std::function<SourceView*()>;

    explicit FindBar(ViewSource currentView);

    void ShowFind();
    void ShowReplace();
    void ShowGoToLine();
    // Hides the bar and gives the focus back to the document; false when it was hidden
    // already, so that Escape in the document can fall through to other uses.
    bool Close();

    // Select the next (previous) match of the find entry's text after (before) the
    // selection, wrapping around at the end (start); false when the text does not occur.
    bool FindNext();
    bool FindPrevious();
    // Replaces the selected match with the replace entry's text and selects the next one;
    // with no match selected, only selects the next. False when nothing was replaced.
    // A read-only document is never changed.
    bool Replace();
    // Replaces every match, as one undo step; the number replaced.
    int ReplaceAll();
    // Moves the cursor to the start of the line whose number is in the line entry; false
    // when there is no such line.
    bool GoToLine();

    Gtk::Entry findEntry;
    Gtk::Entry replaceEntry;
    Gtk::Entry lineEntry;
    Gtk::CheckButton matchCase{"Match case"};
    Gtk::CheckButton wholeWord{"Whole word"};

protected:
    void on_hide() override;

private:
    void LayOut();
    void Connect();
    void ShowWithFocusOn(Gtk::Entry& entry);
    TextSearch* SearchInCurrentView();
    bool CurrentViewIsEditable();
    bool Found(bool found);
    void ReportFound(Gtk::Entry& entry, bool found);
    void FindInDirectionOf(const GdkEventKey* event);
    bool OnKeyPress(GdkEventKey* event);
    bool OnFindEntryKeyPress(GdkEventKey* event);

    ViewSource currentView;
    std::unique_ptr<TextSearch> search;  // on the buffer searched last; marks its matches
    Gtk::Box findRow{Gtk::ORIENTATION_HORIZONTAL, 5};
    Gtk::Box replaceRow{Gtk::ORIENTATION_HORIZONTAL, 5};
    Gtk::Label findLabel{"Find:"};
    Gtk::Button previousButton{"Previous"};
    Gtk::Button nextButton{"Next"};
    Gtk::Label lineLabel{"Go to line:"};
    Gtk::Button closeButton;
    Gtk::Label replaceLabel{"Replace with:"};
    Gtk::Button replaceButton{"Replace"};
    Gtk::Button replaceAllButton{"Replace all"};
    Gtk::Label replacedLabel;
};
