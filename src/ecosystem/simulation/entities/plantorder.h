#ifndef ECOSYSTEM_SIMULATIONENTITIES_PLANTORDER_H
#define ECOSYSTEM_SIMULATIONENTITIES_PLANTORDER_H

#include "ecosystem/simulation/entities/bazenrastlin.h"
#include "ecosystem/simulation/entities/rastlina.h"

#include <cstdint>
#include <list>
#include <vector>

namespace ecosystem {
namespace simulationEntities {

// The plants of one species' list in list order, kept from one pass over
// the list to the next. A list of a large population lies all over memory,
// so walking it costs a cache miss a plant; with its order at hand the
// passes of a step can read ahead and share the plants among threads.
//
// The order is trusted only while the list is as it was seen: same pool,
// same number of elements handed out and taken back, same size and ends.
// Plants appended at the end since (and nothing else) are picked up by
// walking back over them; any other change walks the whole list again.
// Nothing reorders a plant list in place (sort, reverse, splice): the
// order of a list is the order its plants were born in.
class PlantOrder
{
public:
    using List = std::list<CRastlina, AlokatorRastlin<CRastlina>>;
    using Iterator = List::iterator;

    PlantOrder() = default;
    // A copy belongs to another list: it starts unknown.
    PlantOrder(const PlantOrder&) {}
    PlantOrder& operator=(const PlantOrder&)
    {
        forget();
        return *this;
    }

    // The list's plants in list order.
    const std::vector<Iterator>& of(List& list);
    // Tells that one plant was just appended to the list, so that a known
    // order stays known without walking.
    void appended(List& list);
    // Erases from the list the plants whose flags have a bit of mask set,
    // the flags in the order of(list) gave, with nothing changed in the list
    // since; the order stays known.
    void erase(List& list, const unsigned char* flags, unsigned char mask);

private:
    struct Seen
    {
        std::uint64_t pool = 0;
        std::uint64_t taken = 0;
        std::uint64_t returned = 0;
    };
    static Seen state(const List& list);
    bool sameEnds(const List& list) const;
    void remember(const List& list);
    void forget();

    std::vector<Iterator> plants;
    Seen seen;
    bool known = false;
};

} // namespace simulationEntities
} // namespace ecosystem

#endif
