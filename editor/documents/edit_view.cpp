// Re-casing works on character offsets of the buffer. A key release notes the run of
// letters and digits just left of the cursor as the word being typed; once the character
// before the cursor is something else, the word is finished and looked up. Strings and
// comments are left alone, as is text that is no longer the remembered word. A click or a
// cursor move other than typing forgets the word, so only a word just typed is re-cased.
#include "documents/edit_view.h"

#include <algorithm>

#include "documents/completion_words.h"
#include "documents/word_files.h"

namespace {

bool IsAsciiLetterOrDigit(gunichar c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

EditView::EditView(Document& document, const std::optional<std::string>& configFolder)
    : document(document),
      source(document.Source()),
      view(source.Widget()),
      buffer(document.Buffer()),
      words(ReadKnownWords(configFolder)),
      wordIndex(words) {
    view.set_editable(!document.IsReadOnly());
    loadedConnection = document.signal_loaded().connect(
        [this] { view.set_editable(!this->document.IsReadOnly()); });
    keyReleaseConnection =
        view.signal_key_release_event().connect(sigc::mem_fun(*this, &EditView::onKeyPress), false);
    buttonPressConnection = view.signal_button_press_event().connect(
        [this](GdkEventButton*) {
            ForgetWord();
            return false;
        },
        false);
    // Typing moves the cursor without setting the insert mark; arrows, clicks, undo and
    // the find bar set it.
    cursorMoveConnection = buffer->signal_mark_set().connect(
        [this](const Gtk::TextIter&, const Glib::RefPtr<Gtk::TextMark>& mark) {
            if (mark == buffer->get_insert()) ForgetWord();
        });
}

EditView::~EditView() {
    keyReleaseConnection.disconnect();
    buttonPressConnection.disconnect();
    cursorMoveConnection.disconnect();
    loadedConnection.disconnect();
}

void EditView::ForgetWord() {
    currentWord.reset();
    lastCursor = -1;
}

bool EditView::onKeyPress(GdkEventKey*) {
    const int cursor = buffer->get_insert()->get_iter().get_offset();
    if (!CheckForString(cursor) || cursor == lastCursor) return false;
    lastCursor = cursor;
    std::string typed = TokenLeftOfCursor(cursor - 1);
    if (typed.empty()) {
        FinishWord(cursor);
    } else {
        std::reverse(typed.begin(), typed.end());
        currentWord = typed;
    }
    return false;
}

bool EditView::CheckForString(int offset) const {
    const Gtk::TextIter cursor = buffer->get_iter_at_offset(offset);
    Gtk::TextIter lineStart = cursor;
    lineStart.set_line_offset(0);
    return IsCodeAtEndOf(buffer->get_slice(lineStart, cursor).raw());
}

std::string EditView::TokenLeftOfCursor(int offset) const {
    std::string token;
    if (offset < 0) return token;
    Gtk::TextIter at = buffer->get_iter_at_offset(offset);
    while (IsAsciiLetterOrDigit(at.get_char())) {
        token += static_cast<char>(at.get_char());
        if (!at.backward_char()) break;
    }
    return token;
}

// The typed word was finished by the character before `cursor`. The earliest known word
// that matches it ignoring case decides; an exact match needs no change.
void EditView::FinishWord(int cursor) {
    if (!currentWord) return;
    const std::string* known = wordIndex.FirstMatch(*currentWord);
    if (known == nullptr) return;
    if (*known != *currentWord) ReplaceWordEndingAt(cursor - 1, *known);
    currentWord = "";
}

// Only the remembered word is replaced, and only as a whole word: when the text before the
// cursor is something else, or the end of a longer word, it stays as it is. The spelling
// matches an ASCII word, so its length in bytes is its length in characters.
void EditView::ReplaceWordEndingAt(int end, const std::string& spelling) {
    const int start = end - static_cast<int>(spelling.size());
    if (start < 0 || !TokenLeftOfCursor(start - 1).empty()) return;
    const Gtk::TextIter from = buffer->get_iter_at_offset(start);
    const Gtk::TextIter to = buffer->get_iter_at_offset(end);
    const std::string found = buffer->get_slice(from, to).raw();
    if (found == spelling || !EqualsIgnoringAsciiCase(found, spelling)) return;
    buffer->begin_user_action();
    const auto [at, erased] = buffer->erase_interactive(from, to, view.get_editable());
    if (erased) buffer->insert_interactive(at, spelling, view.get_editable());
    buffer->end_user_action();
}
