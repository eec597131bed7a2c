// Names numbered once. A NameTable holds each name it is given once, in one text buffer with an
// open-addressing index beside it, and numbers the names in order of arrival: the lexer hands
// every word it reads to a translation's table, and from then on the word is its number. A
// NumberMap keeps a value for some of those names by their number, so that a scope or a list
// is asked about a name without hashing or comparing any text.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/hashed_name.h"

class NameTable {
public:
    static constexpr std::uint32_t kAbsent = UINT32_MAX;

    NameTable() : slots_(kFirstSlotCount, kEmpty) {}

    // The number of name, counted from 0 in order of arrival, or kAbsent. Inline, the first
    // slot looked at: the lexer asks for every word it reads, and most are found there.
    std::uint32_t Find(const HashedName& name) const {
        std::size_t slot = FirstSlot(name.hash);
        std::uint32_t number = slots_[slot];
        if (number == kEmpty) return kAbsent;
        if (Holds(number, name)) return number;
        return FindAfter(slot, name);
    }
    // The number of name, added when the table does not hold it yet.
    std::uint32_t FindOrAdd(const HashedName& name) {
        std::uint32_t number = Find(name);
        return number == kAbsent ? Add(name) : number;
    }
    // Adds a name that the table does not hold yet and returns its number.
    std::uint32_t Add(const HashedName& name);

    std::uint32_t Size() const { return static_cast<std::uint32_t>(entries_.size()); }
    // True when every name starts with a letter or "_": a number or an operator then cannot
    // be one of them, and need not be looked up.
    bool HoldsOnlyWords() const { return otherNames_ == 0; }
    std::string_view Name(std::uint32_t number) const {
        const Entry& entry = entries_[number];
        return std::string_view(text_).substr(entry.offset, entry.length);
    }

private:
    struct Entry {
        std::uint32_t highHash;  // the high half of the name's hash, from which slots are taken
        std::uint32_t length;
        std::uint64_t prefix;  // NamePrefix of the name
        std::size_t offset;    // in text_
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    static constexpr std::size_t kFirstSlotCount = 16;

    // A name shorter than its prefix is the prefix alone; a longer one has its length and the
    // bytes past the prefix compared too.
    bool Holds(std::uint32_t number, const HashedName& name) const {
        const Entry& entry = entries_[number];
        constexpr std::size_t kPrefix = sizeof entry.prefix;
        if (entry.prefix != name.prefix) return false;
        if (name.text.size() < kPrefix) return true;
        if (entry.length != name.text.size()) return false;
        return entry.length == kPrefix ||
               std::memcmp(text_.data() + entry.offset + kPrefix, name.text.data() + kPrefix,
                           entry.length - kPrefix) == 0;
    }
    std::uint32_t FindAfter(std::size_t slot, const HashedName& name) const;
    // The high bits of a hash depend on every byte of the name.
    std::size_t FirstSlot(std::uint64_t hash) const { return hash >> shift_; }
    std::size_t NextSlot(std::size_t slot) const { return (slot + 1) & mask_; }
    void Index(std::uint32_t number);
    void Grow();

    std::string text_;                  // the names back to back
    std::vector<Entry> entries_;        // in order of arrival
    std::vector<std::uint32_t> slots_;  // numbers of entries, kEmpty where none is; a power of 2
    // A hash shifted right by this gives a slot: 64 less the bits of the slots' count.
    int shift_ = 64 - std::countr_zero(kFirstSlotCount);
    std::size_t mask_ = kFirstSlotCount - 1;  // of a slot's index
    std::uint32_t otherNames_ = 0;            // names that do not start like a word
};

// A value for each of some names, by the names' numbers in a NameTable: a lookup reads one
// element. Names leave in the reverse order of their arrival, as the names of nested blocks
// do, and emptying the map touches only the names it holds, so that a scope reused for the
// next function body costs nothing for the names of the program around it.
class NumberMap {
public:
    static constexpr std::uint32_t kAbsent = NameTable::kAbsent;

    // The value of name, or kAbsent; any number may be asked, kAbsent too.
    std::uint32_t Find(std::uint32_t name) const {
        return name < values_.size() ? values_[name] : kAbsent;
    }
    bool Contains(std::uint32_t name) const { return Find(name) != kAbsent; }
    // Gives a name the map does not hold yet its value.
    void Add(std::uint32_t name, std::uint32_t value);
    // The names in order of arrival.
    const std::vector<std::uint32_t>& Names() const { return names_; }
    std::size_t Size() const { return names_.size(); }
    // Removes the names from the size-th arrival on.
    void Truncate(std::size_t size);
    void Clear() { Truncate(0); }

private:
    std::vector<std::uint32_t> values_;  // by name number, kAbsent for names not held
    std::vector<std::uint32_t> names_;
};
