// Edits are followed after the buffer has made them, when its line count tells how many
// lines came or went, whatever line ends the text uses. Pasting a large text marks the
// whole buffer, which is then read in one pass instead of line by line.
#include "documents/declared_name_index.h"

#include <algorithm>

namespace {

constexpr uint32_t kChanged = 0x80000000u;
constexpr uint32_t kSlotMask = ~kChanged;
// More new lines than this in one edit are read with the whole buffer.
constexpr int kLinesReadOneByOne = 1000;

}  // namespace

DeclaredNameIndex::DeclaredNameIndex(const Glib::RefPtr<Gtk::TextBuffer>& buffer) : buffer(buffer) {
    insertConnection = buffer->signal_insert().connect(
        [this](const Gtk::TextIter& end, const Glib::ustring&, int) { OnInserted(end); }, true);
    eraseConnection = buffer->signal_erase().connect(
        [this](const Gtk::TextIter& at, const Gtk::TextIter&) { OnErased(at); }, true);
}

DeclaredNameIndex::~DeclaredNameIndex() {
    insertConnection.disconnect();
    eraseConnection.disconnect();
}

const Glib::RefPtr<Gtk::TextBuffer>& DeclaredNameIndex::Buffer() const { return buffer; }

const NameCounts& DeclaredNameIndex::Names() {
    if (allChanged) {
        ReadAll();
    } else if (anyChanged) {
        ReadChangedLines();
    }
    return names;
}

// `end` is the end of the inserted text; the lines from the one it started on to this one
// hold it now.
void DeclaredNameIndex::OnInserted(const Gtk::TextIter& end) {
    if (allChanged) return;
    const int added = buffer->get_line_count() - static_cast<int>(lines.size());
    if (added > kLinesReadOneByOne) {
        allChanged = true;
        return;
    }
    const int first = end.get_line() - added;
    lines.insert(lines.begin() + first + 1, added, kChanged);
    MarkChanged(first);
}

// The lines after `at`'s line that the erased text spanned are gone; its own line is what
// remains of the first and the last of them.
void DeclaredNameIndex::OnErased(const Gtk::TextIter& at) {
    if (allChanged) return;
    const int removed = static_cast<int>(lines.size()) - buffer->get_line_count();
    const auto first = lines.begin() + at.get_line() + 1;
    for (auto line = first; line != first + removed; ++line) Forget(*line);
    lines.erase(first, first + removed);
    MarkChanged(at.get_line());
}

void DeclaredNameIndex::MarkChanged(int line) {
    lines[line] |= kChanged;
    anyChanged = true;
}

void DeclaredNameIndex::ReadAll() {
    names = NameCounts();
    slots.resize(1);
    freeSlots.clear();
    lines.assign(buffer->get_line_count(), 0);
    if (!ReadAllByLineFeeds()) {
        Gtk::TextIter start = buffer->begin();
        for (uint32_t& line : lines) {
            Remember(line, NamesOnLineAt(start));
            start.forward_line();
        }
    }
    allChanged = anyChanged = false;
}

// Every line feed ends a buffer line; when there are as many lines as line feeds allow,
// no other character ends one, and the text can be cut at line feeds alone. A carriage
// return before a line feed then stays at the end of its line, where it declares nothing.
bool DeclaredNameIndex::ReadAllByLineFeeds() {
    const std::string text = buffer->get_text().raw();
    if (std::count(text.begin(), text.end(), '\n') + 1 != static_cast<long>(lines.size())) {
        return false;
    }
    size_t start = 0;
    for (uint32_t& line : lines) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::vector<std::string> declared;
        AppendDeclaredNames(std::string_view(text).substr(start, end - start), declared);
        Remember(line, std::move(declared));
        start = end + 1;
    }
    return true;
}

void DeclaredNameIndex::ReadChangedLines() {
    for (size_t number = 0; number < lines.size(); ++number) {
        if ((lines[number] & kChanged) == 0) continue;
        Forget(lines[number]);
        Remember(lines[number], NamesOnLineAt(buffer->get_iter_at_line(static_cast<int>(number))));
    }
    anyChanged = false;
}

std::vector<std::string> DeclaredNameIndex::NamesOnLineAt(const Gtk::TextIter& start) const {
    Gtk::TextIter end = start;
    if (!end.ends_line()) end.forward_to_line_end();
    std::vector<std::string> declared;
    AppendDeclaredNames(buffer->get_text(start, end).raw(), declared);
    return declared;
}

void DeclaredNameIndex::Remember(uint32_t& line, std::vector<std::string> declared) {
    line = 0;
    if (declared.empty()) return;
    names.Add(declared);
    if (freeSlots.empty()) {
        line = static_cast<uint32_t>(slots.size());
        slots.push_back(std::move(declared));
    } else {
        line = freeSlots.back();
        freeSlots.pop_back();
        slots[line] = std::move(declared);
    }
}

void DeclaredNameIndex::Forget(uint32_t& line) {
    const uint32_t slot = line & kSlotMask;
    line &= kChanged;
    if (slot == 0) return;
    names.Remove(slots[slot]);
    slots[slot].clear();
    freeSlots.push_back(slot);
}
