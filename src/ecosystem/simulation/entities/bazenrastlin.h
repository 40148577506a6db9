#ifndef ECOSYSTEM_SIMULATIONENTITIES_BAZENRASTLIN_H
#define ECOSYSTEM_SIMULATIONENTITIES_BAZENRASTLIN_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace ecosystem {
namespace simulationEntities {

// Storage for the elements of one plant list: slots of one size in large
// blocks, a freed slot handed out again lowest first. A species' plants so
// stay close together and, walked in list order, mostly in address order,
// and an element never moves while it lives.
class BazenRastlin
{
public:
    // Slots of the given size, each aligned as the element type asks.
    BazenRastlin(std::size_t velikostMesta, std::size_t alignment);
    ~BazenRastlin();

    BazenRastlin(const BazenRastlin&) = delete;
    BazenRastlin& operator=(const BazenRastlin&) = delete;

    std::size_t velikostMesta() const { return velikost; }
    void* vzemi();
    void vrni(void* mesto);

    // A number no other pool of the run has, and how many slots this one
    // has handed out and taken back so far: whoever remembers the three
    // knows whether a list over the pool has gained or lost elements since.
    std::uint64_t serialNumber() const { return serial; }
    std::uint64_t slotsTaken() const { return taken; }
    std::uint64_t slotsReturned() const { return returned; }

private:
    static const std::size_t mestNaBlok = 8192;

    void dodajBlok();

    std::size_t velikost;
    // Distance between slots: the size rounded up to the alignment.
    std::size_t korak;
    // The blocks, and for every slot a bit that is set while it is free.
    std::vector<char*> bloki;
    std::vector<std::uint64_t> prosta;
    // No free slot lies in a word before this one.
    std::size_t prvaBeseda = 0;
    // The blocks' start addresses in ascending order, each with its place
    // in bloki, to find the block of a returned slot.
    std::vector<std::pair<std::uintptr_t, std::size_t>> sortedBlocks;
    std::uint64_t serial;
    std::uint64_t taken = 0;
    std::uint64_t returned = 0;
};

// Allocator of a plant list over a BazenRastlin. Single elements of the
// list's node type come from the pool, anything else from the heap. Copies
// share the pool; a copied list gets a pool of its own.
template <typename T>
class AlokatorRastlin
{
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    AlokatorRastlin() = default;
    // Copied, never emptied by a move: a list moved from keeps a pool.
    AlokatorRastlin(const AlokatorRastlin&) = default;
    AlokatorRastlin& operator=(const AlokatorRastlin&) = default;
    template <typename U>
    AlokatorRastlin(const AlokatorRastlin<U>& drugi) : bazen(drugi.bazen)
    {
    }

    T* allocate(std::size_t n)
    {
        if (n == 1) {
            if (!*bazen)
                *bazen = std::make_unique<BazenRastlin>(sizeof(T), alignof(T));
            if ((*bazen)->velikostMesta() == sizeof(T))
                return static_cast<T*>((*bazen)->vzemi());
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }

    void deallocate(T* p, std::size_t n)
    {
        if (n == 1 && *bazen && (*bazen)->velikostMesta() == sizeof(T))
            (*bazen)->vrni(p);
        else
            ::operator delete(p);
    }

    AlokatorRastlin select_on_container_copy_construction() const { return AlokatorRastlin(); }

    // The pool, once the first element has been made; null before.
    const BazenRastlin* pool() const { return bazen->get(); }

    template <typename U>
    bool operator==(const AlokatorRastlin<U>& drugi) const
    {
        return bazen == drugi.bazen;
    }
    template <typename U>
    bool operator!=(const AlokatorRastlin<U>& drugi) const
    {
        return bazen != drugi.bazen;
    }

private:
    template <typename U>
    friend class AlokatorRastlin;

    // Made on the first allocation, when the slot size is known.
    std::shared_ptr<std::unique_ptr<BazenRastlin>> bazen
        = std::make_shared<std::unique_ptr<BazenRastlin>>();
};

} // namespace simulationEntities
} // namespace ecosystem

#endif
