// Names looked up in several tables. A HashedName carries its hash, computed once, and the
// name tables accept it in place of a string: an identifier checked against the keywords, the
// program's names and the current scope is hashed once rather than once per table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// FNV-1a, written out: names are a few characters long, and for them this inline loop costs
// less than the call into the library's hash of arbitrary bytes. A name's hash can be built
// a character at a time, as the lexer does while it reads a word.
// 32 bits: tables of names hold far fewer, and a token carries the hash of its word.
inline constexpr std::uint32_t kNameHashStart = 2166136261u;
inline std::uint32_t NameHashStep(std::uint32_t hash, char c) {
    return (hash ^ static_cast<unsigned char>(c)) * 16777619u;
}
inline std::uint32_t HashOfName(std::string_view name) {
    std::uint32_t hash = kNameHashStart;
    for (char c : name) hash = NameHashStep(hash, c);
    return hash;
}

// A view of a name with its hash; the viewed text must outlive it and stay unchanged.
struct HashedName {
    explicit HashedName(std::string_view name) : text(name), hash(HashOfName(name)) {}
    // A name whose hash is known already: it must be HashOfName(name).
    HashedName(std::string_view name, std::uint32_t knownHash) : text(name), hash(knownHash) {}
    std::string_view text;
    std::uint32_t hash;
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return HashOfName(name); }
    std::size_t operator()(const HashedName& name) const { return name.hash; }
};

struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    bool operator()(const HashedName& a, std::string_view b) const { return a.text == b; }
    bool operator()(std::string_view a, const HashedName& b) const { return a == b.text; }
};

template <typename Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, NameEqual>;
