#pragma once
// The ids given out in one SVG document: a set of texts kept one after the other in a single
// block of characters and found through an open-addressed table of their hashes, so that a
// document of a few hundred thousand elements adds its ids without a heap block per id.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class cSvgIdSet {
public:
    // Empties the set, keeping its storage.
    void Clear();
    // Room for n ids without growing the table.
    void Reserve(std::size_t n);
    // Adds id; true when it was not in the set yet.
    bool Insert(std::string_view id);
    bool Contains(std::string_view id) const;
    std::size_t Size() const { return count_; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::size_t offset = 0;  // of the text in chars_
        std::uint32_t length = 0;
        bool used = false;
    };
    // The slot holding id, or the empty slot where it would go.
    std::size_t Find(std::string_view id, std::uint64_t hash) const;
    void Grow(std::size_t slots);

    std::string chars_;
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};
