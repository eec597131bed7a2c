// Names numbered once. A NameTable holds each name it is given once, in one text buffer with an
// open-addressing index beside it, and numbers the names in order of arrival: the lexer hands
// every word it reads to a translation's table, and from then on the word is its number. A
// NumberMap keeps a value for some of those names by their number, so that a scope or a list
// is asked about a name without hashing or comparing any text.
#pragma once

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

    // The number of name, counted from 0 in order of arrival, or kAbsent. Inline, as is the
    // comparison: the lexer asks for every word it reads.
    std::uint32_t Find(const HashedName& name) const {
        if (slots_.empty()) return kAbsent;
        for (std::size_t slot = FirstSlot(name.hash);; slot = NextSlot(slot)) {
            std::uint32_t number = slots_[slot];
            if (number == kEmpty) return kAbsent;
            if (Holds(number, name)) return number;
        }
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
        std::uint32_t hash;
        std::uint32_t length;
        std::uint64_t prefix;  // NamePrefix of the name
        std::size_t offset;    // in text_
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    // Only a name longer than its prefix is compared byte for byte, past the prefix.
    bool Holds(std::uint32_t number, const HashedName& name) const {
        const Entry& entry = entries_[number];
        if (entry.hash != name.hash || entry.length != name.text.size()) return false;
        if (entry.prefix != name.prefix) return false;
        return entry.length <= sizeof entry.prefix ||
               std::memcmp(text_.data() + entry.offset + sizeof entry.prefix,
                           name.text.data() + sizeof entry.prefix,
                           entry.length - sizeof entry.prefix) == 0;
    }
    std::size_t FirstSlot(std::size_t hash) const { return hash & (slots_.size() - 1); }
    std::size_t NextSlot(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
    void Index(std::uint32_t number);
    void Grow();

    std::string text_;                  // the names back to back
    std::vector<Entry> entries_;        // in order of arrival
    std::vector<std::uint32_t> slots_;  // numbers of entries, kEmpty where none; a power of 2
    std::uint32_t otherNames_ = 0;      // names that do not start like a word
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
