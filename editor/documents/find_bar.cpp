// The bar's entries act on Enter: the find entry finds (Shift+Enter backwards), the
// replace entry replaces, the line entry goes to the line and hands the focus to the
// document. An entry whose text is not found, or names no line, turns red until the next
// attempt. The search is made afresh whenever the current document's buffer changes.
#include "documents/find_bar.h"

#include <gdk/gdkkeysyms.h>

#include <cstdlib>

#include "documents/source_view.h"

namespace {

// Counts the main, keypad and ISO Enter keys alike, so Enter and Shift+Enter work the same on any
// keyboard.
bool IsEnter(guint keyval) {
    return keyval == GDK_KEY_Return || keyval == GDK_KEY_KP_Enter || keyval == GDK_KEY_ISO_Enter;
}

bool WithShift(const GdkEventKey* event) { return (event->state & GDK_SHIFT_MASK) != 0; }

}  // namespace

// The view is asked for anew on each action rather than kept, so the bar always works on whichever
// document is current at that moment.
FindBar::FindBar(ViewSource currentView)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2), currentView(std::move(currentView)) {
    LayOut();
    Connect();
}

void FindBar::LayOut() {
    lineEntry.set_width_chars(6);
    closeButton.set_image_from_icon_name("window-close-symbolic", Gtk::ICON_SIZE_MENU);
    closeButton.set_relief(Gtk::RELIEF_NONE);
    findRow.pack_start(findLabel, false, false, 0);
    findRow.pack_start(findEntry, true, true, 0);
    findRow.pack_start(previousButton, false, false, 0);
    findRow.pack_start(nextButton, false, false, 0);
    findRow.pack_start(matchCase, false, false, 0);
    findRow.pack_start(wholeWord, false, false, 0);
    findRow.pack_start(lineLabel, false, false, 0);
    findRow.pack_start(lineEntry, false, false, 0);
    findRow.pack_end(closeButton, false, false, 0);
    replaceRow.pack_start(replaceLabel, false, false, 0);
    replaceRow.pack_start(replaceEntry, true, true, 0);
    replaceRow.pack_start(replaceButton, false, false, 0);
    replaceRow.pack_start(replaceAllButton, false, false, 0);
    replaceRow.pack_start(replacedLabel, false, false, 0);
    pack_start(findRow, false, false, 0);
    pack_start(replaceRow, false, false, 0);
    // The children are shown now, and the bar and the replace row are then set to ignore show_all,
    // so a window-wide show_all reveals neither; they appear only through show() in
    // ShowWithFocusOn and ShowReplace.
    show_all_children();
    replaceRow.hide();
    replaceRow.set_no_show_all(true);
    set_no_show_all(true);
}

void FindBar::Connect() {
    previousButton.signal_clicked().connect([this] { FindPrevious(); });
    nextButton.signal_clicked().connect([this] { FindNext(); });
    replaceButton.signal_clicked().connect([this] { Replace(); });
    replaceAllButton.signal_clicked().connect([this] { ReplaceAll(); });
    replaceEntry.signal_activate().connect([this] { Replace(); });
    lineEntry.signal_activate().connect([this] { GoToLine(); });
    closeButton.signal_clicked().connect([this] { Close(); });
    findEntry.signal_key_press_event().connect(sigc::mem_fun(*this, &FindBar::OnFindEntryKeyPress),
                                               false);
    signal_key_press_event().connect(sigc::mem_fun(*this, &FindBar::OnKeyPress), false);
}

// Hiding the replace row here means Ctrl+F after Ctrl+H brings back the plain find bar.
void FindBar::ShowFind() {
    replaceRow.hide();
    ShowWithFocusOn(findEntry);
}

void FindBar::ShowReplace() {
    replaceRow.show();
    ShowWithFocusOn(findEntry);
}

void FindBar::ShowGoToLine() { ShowWithFocusOn(lineEntry); }

void FindBar::ShowWithFocusOn(Gtk::Entry& entry) {
    // Clears the count left by the last Replace all, so an old count is never shown beside a new
    // search.
    replacedLabel.set_text("");
    show();
    entry.grab_focus();
}

bool FindBar::Close() {
    if (!get_visible()) return false;
    hide();
    if (SourceView* view = currentView()) view->Widget().grab_focus();
    return true;
}

// The marks of every match go with the search.
void FindBar::on_hide() {
    // The next search builds a fresh TextSearch in SearchInCurrentView.
    search.reset();
    Gtk::Box::on_hide();
}

TextSearch* FindBar::SearchInCurrentView() {
    SourceView* view = currentView();
    if (view == nullptr) return nullptr;
    // A search on another buffer, for example after switching tabs, is replaced. The options are
    // set again on every call, so a change to the entry or check boxes between presses takes
    // effect at once.
    if (!search || search->Buffer() != view->Buffer()) {
        search = std::make_unique<TextSearch>(view->Buffer());
    }
    search->SetOptions({findEntry.get_text(), matchCase.get_active(), wholeWord.get_active()});
    return search.get();
}

bool FindBar::FindNext() {
    TextSearch* text = SearchInCurrentView();
    // With no current document this counts as not found, so the find entry turns red.
    return Found(text != nullptr && text->SelectNext());
}

bool FindBar::FindPrevious() {
    TextSearch* text = SearchInCurrentView();
    return Found(text != nullptr && text->SelectPrevious());
}

// A read-only document is searched but never changed.
bool FindBar::CurrentViewIsEditable() {
    SourceView* view = currentView();
    return view != nullptr && view->Widget().get_editable();
}

bool FindBar::Replace() {
    // In a read-only document Replace only moves to the next match and reports that nothing was
    // replaced.
    if (!CurrentViewIsEditable()) {
        FindNext();
        return false;
    }
    TextSearch* text = SearchInCurrentView();
    const bool replaced = text->ReplaceSelectedAndSelectNext(replaceEntry.get_text());
    Gtk::TextIter start, end;
    // Whether a selection remains after replacing decides the entry's colour; when no next match
    // could be selected, the selection is empty and the entry turns red.
    Found(text->Buffer()->get_selection_bounds(start, end));
    return replaced;
}

int FindBar::ReplaceAll() {
    // A read-only document or no document gives a count of 0: the entry turns red and the label
    // reads "0 replaced".
    TextSearch* text = CurrentViewIsEditable() ? SearchInCurrentView() : nullptr;
    const int count = text != nullptr ? text->ReplaceAll(replaceEntry.get_text()) : 0;
    ReportFound(findEntry, count > 0);
    replacedLabel.set_text(std::to_string(count) + " replaced");
    return count;
}

// The match is scrolled into view; the focus stays where it is.
bool FindBar::Found(bool found) {
    ReportFound(findEntry, found);
    if (found) {
        SourceView* view = currentView();
        // Found is true only when a current view existed, so view is not null here; the 0.1 margin
        // keeps the match away from the window's edge.
        view->Widget().scroll_to(view->Buffer()->get_insert(), 0.1);
    }
    return found;
}

bool FindBar::GoToLine() {
    SourceView* view = currentView();
    // atoi gives 0 for text that does not start with a number, which GoToLine rejects; "12x" reads
    // as 12.
    const int line = std::atoi(lineEntry.get_text().c_str());
    const bool found = view != nullptr && view->GoToLine(line);
    ReportFound(lineEntry, found);
    // The focus moves to the document only on success; on failure it stays in the red entry so the
    // number can be retyped.
    if (found) view->Widget().grab_focus();
    return found;
}

// The theme draws entries with the "error" style class in red; the class is removed on the next
// success.
void FindBar::ReportFound(Gtk::Entry& entry, bool found) {
    if (found) {
        entry.get_style_context()->remove_class("error");
    } else {
        entry.get_style_context()->add_class("error");
    }
}

void FindBar::FindInDirectionOf(const GdkEventKey* event) {
    if (WithShift(event)) {
        FindPrevious();
    } else {
        FindNext();
    }
}

// Returning true consumes Enter, so it never reaches the entry's own handling; the other entries
// act through their activate signals instead.
bool FindBar::OnFindEntryKeyPress(GdkEventKey* event) {
    if (!IsEnter(event->keyval)) return false;
    FindInDirectionOf(event);
    return true;
}

// Connected ahead of the default handler, so Escape and F3 work from any child of the bar, the
// entries included; Close gives false when already hidden, letting Escape pass on.
bool FindBar::OnKeyPress(GdkEventKey* event) {
    if (event->keyval == GDK_KEY_Escape) return Close();
    if (event->keyval != GDK_KEY_F3) return false;
    FindInDirectionOf(event);
    return true;
}
