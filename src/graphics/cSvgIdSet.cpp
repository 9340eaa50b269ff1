/*
 * Keeps a set of distinct texts. Insert and Contains hash the text and let Find probe the table; a
 * slot leads to an entry in ids_, which locates the text in chars_. Insert grows the table
 * beforehand, so Find has an empty slot to stop at.
 */
#include "graphics/cSvgIdSet.h"

#include <algorithm>
#include <functional>

namespace {

std::uint64_t Hash(std::string_view id) { return std::hash<std::string_view>{}(id); }

// The table's size for n ids: a power of two at most half full.
std::size_t SlotsFor(std::size_t n)
{
    std::size_t slots = 16;
    while (slots < 2 * n) slots *= 2;
    return slots;
}

}  // namespace

void cSvgIdSet::Clear()
{
    chars_.clear();
    ids_.clear();
    std::fill(slots_.begin(), slots_.end(), Slot{});
}

void cSvgIdSet::Reserve(std::size_t n)
{
    if (SlotsFor(n) > slots_.size()) Grow(SlotsFor(n));
    ids_.reserve(n);
}

std::size_t cSvgIdSet::Find(std::string_view id, std::uint64_t hash) const
{
    // The mask works only for a power of two, and an empty table must not get here.
    const std::size_t mask = slots_.size() - 1;
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t i = static_cast<std::uint32_t>(hash) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.id == 0) return i;
        if (s.tag != tag) continue;
        const Id& known = ids_[s.id - 1];
        if (known.length == id.size() && std::string_view(chars_).substr(known.offset, known.length) == id) return i;
    }
}

void cSvgIdSet::Grow(std::size_t slots)
{
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(slots, Slot{});
    const std::size_t mask = slots - 1;
    for (const Slot& s : old) {
        if (s.id == 0) continue;
        // Stored ids are distinct, so the kept low half of the hash places them without comparing
        // texts.
        std::size_t i = ids_[s.id - 1].low & mask;
        while (slots_[i].id != 0) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

bool cSvgIdSet::Insert(std::string_view id)
{
    // Growing comes before Find, since it would invalidate the slot reference.
    if (2 * (ids_.size() + 1) > slots_.size()) Grow(SlotsFor(ids_.size() + 1));
    const std::uint64_t hash = Hash(id);
    Slot& s = slots_[Find(id, hash)];
    if (s.id != 0) return false;
    ids_.push_back(Id{chars_.size(), static_cast<std::uint32_t>(id.size()), static_cast<std::uint32_t>(hash)});
    chars_.append(id);
    s.tag = static_cast<std::uint32_t>(hash >> 32);
    // Taken after the push, so the first id is 1 and 0 stays free for empty slots.
    s.id = static_cast<std::uint32_t>(ids_.size());
    return true;
}

bool cSvgIdSet::Contains(std::string_view id) const
{
    if (slots_.empty()) return false;
    return slots_[Find(id, Hash(id))].id != 0;
}
