// Linear probing over a table at most half full; names are never removed from a NameTable, so
// growing re-inserts them in their order of arrival.
#include "lexer/name_table.h"

#include <algorithm>

#include "lexer/lexer.h"

namespace {

bool StartsLikeWord(std::string_view name) {
    return !name.empty() && Lexer::IsIdentStartChar(name[0]);
}

}  // namespace

std::uint32_t NameTable::Add(const HashedName& name) {
    if (2 * (entries_.size() + 1) > slots_.size()) Grow();
    entries_.push_back(
        Entry{name.hash, name.prefix, text_.size(), static_cast<std::uint32_t>(name.text.size())});
    text_.append(name.text);
    if (!StartsLikeWord(name.text)) ++otherNames_;
    std::uint32_t number = Size() - 1;
    Index(number);
    return number;
}

// Apart from Find, so that the lexer's way to the names it finds at once keeps few registers.
std::uint32_t NameTable::FindAfter(std::size_t slot, const HashedName& name) const {
    while (true) {
        slot = NextSlot(slot);
        const Slot& held = slots_[slot];
        if (held.number == kEmpty) return kAbsent;
        if (Holds(held, name)) return held.number;
    }
}

void NameTable::Index(std::uint32_t number) {
    const Entry& entry = entries_[number];
    std::size_t slot = FirstSlot(entry.hash);
    while (slots_[slot].number != kEmpty) slot = NextSlot(slot);
    slots_[slot] = Slot{entry.prefix, number};
}

void NameTable::Grow() {
    slots_.assign(2 * slots_.size(), Slot{0, kEmpty});
    --shift_;
    mask_ = slots_.size() - 1;
    for (std::uint32_t number = 0; number < Size(); ++number) Index(number);
}

void NumberMap::Add(std::uint32_t name, std::uint32_t value) {
    if (name >= values_.size())
        values_.resize(std::max<std::size_t>(name + 1, 2 * values_.size()), kAbsent);
    values_[name] = value;
    names_.push_back(name);
}

void NumberMap::Truncate(std::size_t size) {
    for (std::size_t i = size; i < names_.size(); ++i) values_[names_[i]] = kAbsent;
    if (size < names_.size()) names_.resize(size);
}
