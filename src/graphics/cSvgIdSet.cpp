#include "graphics/cSvgIdSet.h"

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
    for (Slot& s : slots_) s.used = false;
    count_ = 0;
}

void cSvgIdSet::Reserve(std::size_t n)
{
    if (SlotsFor(n) > slots_.size()) Grow(SlotsFor(n));
}

std::size_t cSvgIdSet::Find(std::string_view id, std::uint64_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.used) return i;
        if (s.hash == hash && s.length == id.size() && std::string_view(chars_).substr(s.offset, s.length) == id)
            return i;
    }
}

void cSvgIdSet::Grow(std::size_t slots)
{
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(slots, Slot{});
    const std::size_t mask = slots - 1;
    for (const Slot& s : old) {
        if (!s.used) continue;
        std::size_t i = static_cast<std::size_t>(s.hash) & mask;
        while (slots_[i].used) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

bool cSvgIdSet::Insert(std::string_view id)
{
    if (2 * (count_ + 1) > slots_.size()) Grow(SlotsFor(count_ + 1));
    const std::uint64_t hash = Hash(id);
    Slot& s = slots_[Find(id, hash)];
    if (s.used) return false;
    s.hash = hash;
    s.offset = chars_.size();
    s.length = static_cast<std::uint32_t>(id.size());
    s.used = true;
    chars_.append(id);
    ++count_;
    return true;
}

bool cSvgIdSet::Contains(std::string_view id) const
{
    if (slots_.empty()) return false;
    return slots_[Find(id, Hash(id))].used;
}
