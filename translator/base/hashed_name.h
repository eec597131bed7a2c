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
// less than the call into the library's hash of arbitrary bytes.
inline std::size_t HashOfName(std::string_view name) {
    std::uint64_t hash = 14695981039346656037u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    return static_cast<std::size_t>(hash);
}

// A view of a name with its hash; the viewed text must outlive it and stay unchanged.
struct HashedName {
    explicit HashedName(std::string_view name) : text(name), hash(HashOfName(name)) {}
    std::string_view text;
    std::size_t hash;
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
