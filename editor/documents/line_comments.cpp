// Lines are addressed by number, and no edit adds or removes a line, so the numbers stay
// valid across the edits. A selection that ends at the very start of a line does not take
// that line in.
#include "documents/line_comments.h"

#include <algorithm>
#include <climits>

namespace {

constexpr char kMark = '\'';

struct LineRange {
    int first;
    int last;
};

LineRange SelectedLines(const Glib::RefPtr<Gtk::TextBuffer>& buffer) {
    Gtk::TextIter start, end;
    buffer->get_selection_bounds(start, end);
    int last = end.get_line();
    if (last > start.get_line() && end.starts_line()) --last;
    return {start.get_line(), last};
}

// The number of blanks and tabs a line starts with; -1 for a blank line.
int Indentation(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line) {
    Gtk::TextIter at = buffer->get_iter_at_line(line);
    int count = 0;
    while (!at.ends_line() && (at.get_char() == ' ' || at.get_char() == '\t')) {
        at.forward_char();
        ++count;
    }
    return at.ends_line() ? -1 : count;
}

bool IsComment(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line, int indentation) {
    return buffer->get_iter_at_line_offset(line, indentation).get_char() == kMark;
}

void Comment(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line, int column, bool editable) {
    buffer->insert_interactive(buffer->get_iter_at_line_offset(line, column), "' ", editable);
}

void Uncomment(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line, int indentation,
               bool editable) {
    const Gtk::TextIter mark = buffer->get_iter_at_line_offset(line, indentation);
    Gtk::TextIter end = mark;
    end.forward_char();
    if (end.get_char() == ' ') end.forward_char();
    buffer->erase_interactive(mark, end, editable);
}

}  // namespace

bool ToggleLineComments(const Glib::RefPtr<Gtk::TextBuffer>& buffer, bool editable) {
    if (!editable) return false;
    const LineRange lines = SelectedLines(buffer);
    int column = INT_MAX;
    bool allComments = true;
    for (int line = lines.first; line <= lines.last; ++line) {
        const int indentation = Indentation(buffer, line);
        if (indentation < 0) continue;
        column = std::min(column, indentation);
        allComments = allComments && IsComment(buffer, line, indentation);
    }
    if (column == INT_MAX) return false;
    buffer->begin_user_action();
    for (int line = lines.first; line <= lines.last; ++line) {
        const int indentation = Indentation(buffer, line);
        if (indentation < 0) continue;
        if (allComments) {
            Uncomment(buffer, line, indentation, editable);
        } else {
            Comment(buffer, line, column, editable);
        }
    }
    buffer->end_user_action();
    return true;
}
