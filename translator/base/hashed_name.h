// A name with its hash. The lexer hashes each word while it lowers it and hands both to the
// translation's name table, which numbers the word; the number then stands for the name
// everywhere else.
#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a, written out: names are a few characters long, and for them this inline loop costs
// less than the call into the library's hash of arbitrary bytes. A name's hash can be built
// a character at a time, as the lexer does while it reads a word.
// 32 bits: tables of names hold far fewer.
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
