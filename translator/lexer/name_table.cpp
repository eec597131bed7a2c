// Linear probing over a table at most half full. Removing the latest name by emptying its slot
// leaves the table exactly as if that name had never been added, and growing re-inserts the
// names in their order of arrival, which keeps that true for every name.
#include "lexer/name_table.h"

#include <algorithm>

#include "lexer/lexer.h"

namespace {

constexpr std::size_t kFirstSlotCount = 16;

bool StartsLikeWord(std::string_view name) {
    return !name.empty() && Lexer::IsIdentStartChar(name[0]);
}

}  // namespace

std::uint32_t NameTable::Add(const HashedName& name) {
    if (2 * (entries_.size() + 1) > slots_.size()) Grow();
    entries_.push_back(Entry{name.hash, text_.size(), name.text.size()});
    text_.append(name.text);
    if (!StartsLikeWord(name.text)) ++otherNames_;
    std::uint32_t number = Size() - 1;
    Index(number);
    return number;
}

std::uint32_t NameTable::FindOrAdd(const HashedName& name) {
    std::uint32_t number = Find(name);
    return number == kAbsent ? Add(name) : number;
}

void NameTable::Truncate(std::uint32_t size) {
    if (size >= Size()) return;
    for (std::uint32_t number = Size(); number-- > size;) {
        std::size_t slot = FirstSlot(entries_[number].hash);
        while (slots_[slot] != number) slot = NextSlot(slot);
        slots_[slot] = kEmpty;
        if (otherNames_ > 0 && !StartsLikeWord(Name(number))) --otherNames_;
    }
    text_.resize(entries_[size].offset);
    entries_.resize(size);
}

void NameTable::Index(std::uint32_t number) {
    std::size_t slot = FirstSlot(entries_[number].hash);
    while (slots_[slot] != kEmpty) slot = NextSlot(slot);
    slots_[slot] = number;
}

void NameTable::Grow() {
    slots_.assign(slots_.empty() ? kFirstSlotCount : 2 * slots_.size(), kEmpty);
    for (std::uint32_t number = 0; number < Size(); ++number) Index(number);
}

std::uint32_t WordIndex::Add(const HashedName& word) {
    std::uint32_t known = Find(word);
    if (known != NameTable::kAbsent) return known;
    auto number = static_cast<std::uint32_t>(words_.size());
    words_.emplace_back(word.text);
    hashes_.push_back(word.hash);
    if (4 * words_.size() > slots_.size()) {
        slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), Slot());
        mask_ = slots_.size() - 1;
        for (std::uint32_t each = 0; each < words_.size(); ++each) Place(each, hashes_[each]);
    } else {
        Place(number, word.hash);
    }
    return number;
}

void WordIndex::Place(std::uint32_t number, std::uint32_t hash) {
    std::size_t slot = hash & mask_;
    while (slots_[slot].number != NameTable::kAbsent) slot = (slot + 1) & mask_;
    slots_[slot] = Slot{hash, number};
}
