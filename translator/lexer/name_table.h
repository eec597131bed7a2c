// A set of names held in one text buffer with an open-addressing index beside it: adding a
// name costs no allocation of its own once the buffers have grown, and a lookup hashes
// nothing when it is given a HashedName. Names leave in the reverse order of their arrival,
// as the names of nested blocks do, which lets a removal simply empty the name's slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/hashed_name.h"

class NameTable {
public:
    static constexpr std::uint32_t kAbsent = UINT32_MAX;

    // The number of name, counted from 0 in order of arrival, or kAbsent. Inline: the
    // expression translator looks up every identifier it meets here.
    std::uint32_t Find(const HashedName& name) const {
        if (slots_.empty()) return kAbsent;
        for (std::size_t slot = FirstSlot(name.hash);; slot = NextSlot(slot)) {
            std::uint32_t number = slots_[slot];
            if (number == kEmpty) return kAbsent;
            if (entries_[number].hash == name.hash && Name(number) == name.text) return number;
        }
    }
    // Adds a name that the table does not hold yet and returns its number.
    std::uint32_t Add(const HashedName& name);
    // The number of name, added when the table does not hold it yet.
    std::uint32_t FindOrAdd(const HashedName& name);
    // Removes the names numbered from size on, latest first.
    void Truncate(std::uint32_t size);
    void Clear() { Truncate(0); }

    std::uint32_t Size() const { return static_cast<std::uint32_t>(entries_.size()); }
    // True when every name starts with a letter or "_": a number or an operator then cannot
    // be one of them, and the expression translator need not look it up.
    bool HoldsOnlyWords() const { return otherNames_ == 0; }
    std::string_view Name(std::uint32_t number) const {
        const Entry& entry = entries_[number];
        return std::string_view(text_).substr(entry.offset, entry.length);
    }
    std::uint32_t HashOf(std::uint32_t number) const { return entries_[number].hash; }

private:
    struct Entry {
        std::uint32_t hash;
        std::size_t offset;  // in text_
        std::size_t length;
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    std::size_t FirstSlot(std::size_t hash) const { return hash & (slots_.size() - 1); }
    std::size_t NextSlot(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
    void Index(std::uint32_t number);
    void Grow();

    std::string text_;                  // the names back to back
    std::vector<Entry> entries_;        // in order of arrival
    std::vector<std::uint32_t> slots_;  // numbers of entries, kEmpty where none; a power of 2
    std::uint32_t otherNames_ = 0;      // names that do not start like a word
};

// A fixed set of words, the few the lexer looks every word it reads up in. Each slot holds a
// word's hash beside its number, so that a word that is none of them, most of them, is turned
// away by the first slot it meets without reading any text.
class WordIndex {
public:
    // The number word gets, counted from 0 in order of arrival; a word added twice keeps its
    // first.
    std::uint32_t Add(const HashedName& word);
    // The number of word, or NameTable::kAbsent. Inline: asked for every word read.
    std::uint32_t Find(const HashedName& word) const {
        if (slots_.empty()) return NameTable::kAbsent;
        for (std::size_t slot = word.hash & mask_;; slot = (slot + 1) & mask_) {
            const Slot& at = slots_[slot];
            if (at.number == NameTable::kAbsent) return NameTable::kAbsent;
            if (at.hash == word.hash && words_[at.number] == word.text) return at.number;
        }
    }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(words_.size()); }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = NameTable::kAbsent;
    };
    void Place(std::uint32_t number, std::uint32_t hash);

    std::vector<std::string> words_;  // by number
    std::vector<std::uint32_t> hashes_;
    std::vector<Slot> slots_;  // a power of 2, at most a quarter full
    std::size_t mask_ = 0;
};
