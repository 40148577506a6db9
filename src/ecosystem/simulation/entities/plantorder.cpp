#include "ecosystem/simulation/entities/plantorder.h"

#include <iterator>

namespace ecosystem {
namespace simulationEntities {

PlantOrder::Seen PlantOrder::state(const List& list)
{
    Seen s;
    if (const BazenRastlin* pool = list.get_allocator().pool()) {
        s.pool = pool->serialNumber();
        s.taken = pool->slotsTaken();
        s.returned = pool->slotsReturned();
    }
    return s;
}

bool PlantOrder::sameEnds(const List& list) const
{
    if (list.size() != plants.size())
        return false;
    return list.empty() || (&list.front() == &*plants.front() && &list.back() == &*plants.back());
}

void PlantOrder::remember(const List& list)
{
    seen = state(list);
    known = true;
}

void PlantOrder::forget()
{
    plants.clear();
    seen = Seen();
    known = false;
}

const std::vector<PlantOrder::Iterator>& PlantOrder::of(List& list)
{
    const Seen now = state(list);
    if (known && now.pool == seen.pool && now.returned == seen.returned) {
        if (now.taken == seen.taken && sameEnds(list))
            return plants;
        // Only elements made since: appended ones are the last of the list,
        // right after the last one seen.
        const std::uint64_t made = now.taken - seen.taken;
        if (now.taken > seen.taken && list.size() == plants.size() + made) {
            Iterator first = list.end();
            std::advance(first, -static_cast<std::ptrdiff_t>(made));
            const bool appended = plants.empty() ? first == list.begin() : std::prev(first) == plants.back();
            if (appended) {
                for (Iterator it = first; it != list.end(); ++it)
                    plants.push_back(it);
                remember(list);
                return plants;
            }
        }
    }
    plants.clear();
    plants.reserve(list.size());
    for (Iterator it = list.begin(); it != list.end(); ++it)
        plants.push_back(it);
    remember(list);
    return plants;
}

void PlantOrder::appended(List& list)
{
    // One element more was taken from the pool; anything else done to the
    // list in between leaves the counts apart, and of() walks it again.
    if (!known || list.empty() || list.size() != plants.size() + 1)
        return;
    const Iterator last = std::prev(list.end());
    if (plants.empty() ? last == list.begin() : std::prev(last) == plants.back()) {
        plants.push_back(last);
        ++seen.taken;
    }
}

void PlantOrder::erase(List& list, const unsigned char* flags, unsigned char mask)
{
    const std::size_t n = plants.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The neighbours of an erased element are relinked: read them ahead.
        if (i + 16 < n && (flags[i + 16] & mask)) {
            __builtin_prefetch(&*plants[i + 16]);
            __builtin_prefetch(&*plants[i + 15]);
            if (i + 17 < n)
                __builtin_prefetch(&*plants[i + 17]);
        }
        if (flags[i] & mask)
            list.erase(plants[i]);
        else
            plants[kept++] = plants[i];
    }
    plants.resize(kept);
    remember(list);
}

} // namespace simulationEntities
} // namespace ecosystem
