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
    entries_.push_back(Entry{static_cast<std::uint32_t>(name.hash >> 32),
                             static_cast<std::uint32_t>(name.text.size()), name.prefix,
                             text_.size()});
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
        std::uint32_t number = slots_[slot];
        if (number == kEmpty) return kAbsent;
        if (Holds(number, name)) return number;
    }
}

// The slot is taken from the high half of the hash, all a table of fewer than 2^32 slots uses.
void NameTable::Index(std::uint32_t number) {
    std::size_t slot = FirstSlot(std::uint64_t{entries_[number].highHash} << 32);
    while (slots_[slot] != kEmpty) slot = NextSlot(slot);
    slots_[slot] = number;
}

void NameTable::Grow() {
    slots_.assign(2 * slots_.size(), kEmpty);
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
