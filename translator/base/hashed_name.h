// A name with its hash. The lexer hashes each word while it lowers it and hands both to the
// translation's name table, which numbers the word; the number then stands for the name
// everywhere else.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// The first eight bytes of a name as one number, zeros after a shorter name: most names are no
// longer, and two of them are then compared in one step.
inline std::uint64_t NamePrefix(std::string_view name) {
    std::uint64_t prefix = 0;
    std::memcpy(&prefix, name.data(), std::min<std::size_t>(name.size(), sizeof prefix));
    return prefix;
}

// NamePrefix of a name that has at least eight readable bytes from its start on, whatever
// follows its end: one load, and the bytes past the end masked away.
inline std::uint64_t NamePrefixOfPadded(const char* name, std::size_t size) {
    static constexpr unsigned char kKept[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::uint64_t prefix;
    std::uint64_t mask;
    std::memcpy(&prefix, name, sizeof prefix);
    std::memcpy(&mask, kKept + 8 - std::min<std::size_t>(size, 8), sizeof mask);
    return prefix & mask;
}

// A view of a name with its hash and prefix; the viewed text must outlive it and stay unchanged.
struct HashedName {
    explicit HashedName(std::string_view name)
        : text(name), hash(HashOfName(name)), prefix(NamePrefix(name)) {}
    // A name whose hash and prefix are known already: they must be HashOfName(name) and
    // NamePrefix(name).
    HashedName(std::string_view name, std::uint32_t knownHash, std::uint64_t knownPrefix)
        : text(name), hash(knownHash), prefix(knownPrefix) {}
    std::string_view text;
    std::uint32_t hash;
    std::uint64_t prefix;
};
