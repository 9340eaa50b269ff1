#pragma once
// The ids given out in one SVG document: their texts kept one after the other in a single block
// of characters, found through an open-addressed table of small slots (a part of the text's hash
// and the number of the id), so that a document of a few hundred thousand elements adds its ids
// without a heap block per id and finds each in about one slot.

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
    std::size_t Size() const { return ids_.size(); }

private:
    struct Slot {
        std::uint32_t tag = 0;    // the high half of the hash
        std::uint32_t id = 0;     // number of the id plus one; 0 for an empty slot
    };
    struct Id {
        std::size_t offset;       // of the text in chars_
        std::uint32_t length;
        std::uint32_t low;        // the low half of the hash, which placed it
    };
    // The slot holding id, or the empty slot where it would go.
    std::size_t Find(std::string_view id, std::uint64_t hash) const;
    void Grow(std::size_t slots);

    std::string chars_;
    std::vector<Id> ids_;
    std::vector<Slot> slots_;
};
