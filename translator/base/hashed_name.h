// A name with its hash. The lexer hashes each word it has lowered, eight bytes at a time, and
// hands both to the translation's name table, which numbers the word; the number then stands
// for the name everywhere else.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

// The first eight bytes of a name as one number, zeros after a shorter name: most names are no
// longer, and two of them are then compared in one step. No name holds a NUL, so the prefix of
// a name shorter than eight bytes is that name alone.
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

// A name is hashed eight bytes at a time, each piece as the prefix of what is left of it, by
// one multiplication per piece: most names are one piece. The high bits of the hash depend on
// every byte; a table takes its slots from them.
inline std::uint64_t NameHashStep(std::uint64_t hash, std::uint64_t piece) {
    return (hash ^ piece) * 0x9E3779B97F4A7C15u;
}
inline std::uint64_t HashOfName(std::string_view name) {
    std::uint64_t hash = 0;
    for (std::size_t at = 0; at < name.size(); at += 8) {
        hash = NameHashStep(hash, NamePrefix(name.substr(at)));
    }
    return hash;
}

// A view of a name with its hash and prefix; the viewed text must outlive it and stay unchanged.
struct HashedName {
    explicit HashedName(std::string_view name)
        : text(name), hash(HashOfName(name)), prefix(NamePrefix(name)) {}
    // A name whose hash and prefix are known already: they must be HashOfName(name) and
    // NamePrefix(name).
    HashedName(std::string_view name, std::uint64_t knownHash, std::uint64_t knownPrefix)
        : text(name), hash(knownHash), prefix(knownPrefix) {}
    std::string_view text;
    std::uint64_t hash;
    std::uint64_t prefix;
};

// HashedName of a name that has at least eight readable bytes past its end, as the lexer's
// lines have: each piece of it is read in one load.
inline HashedName HashedPaddedName(std::string_view name) {
    std::uint64_t prefix = NamePrefixOfPadded(name.data(), name.size());
    std::uint64_t hash = NameHashStep(0, prefix);
    for (std::size_t at = 8; at < name.size(); at += 8) {
        hash = NameHashStep(hash, NamePrefixOfPadded(name.data() + at, name.size() - at));
    }
    return HashedName(name, hash, prefix);
}
