/*
 * Checks how std::list behaves on AlokatorRastlin and how PlantOrder keeps step with such a list.
 * The first three tests use plain int lists, so places, copies and pool counters can be followed
 * without a terrain. The last one builds a real species, changes its list in many ways and after
 * each change compares the kept order with a fresh walk of the list. All the comparisons of order
 * and place go by element address, not by value, so an equal plant at another place counts as a
 * difference.
 */
#include "simfixture.h"

#include "ecosystem/simulation/entities/bazenrastlin.h"
#include "ecosystem/simulation/entities/plantorder.h"

#include <gtest/gtest.h>

#include <list>
#include <set>

using ecosystem::simulationEntities::AlokatorRastlin;

namespace {

using List = std::list<int, AlokatorRastlin<int>>;

// The addresses of a list's elements, in list order.
template <typename L>
std::vector<const typename L::value_type*> addresses(const L& s)
{
    std::vector<const typename L::value_type*> v;
    for (const auto& x : s)
        v.push_back(&x);
    return v;
}

} // namespace

TEST(PlantStorage, FreedPlacesAreReusedLowestFirstAndLiveElementsNeverMove)
{
    List s;
    // More than one block of places.
    for (int i = 0; i < 20000; ++i)
        s.push_back(i);
    // Element i holds the value i, so earlier[x] is the place first given to the value x; the
    // checks below rely on that.
    const std::vector<const int*> earlier = addresses(s);
    // Consecutive elements lie one after the other.
    EXPECT_LT(earlier[0], earlier[1]);
    EXPECT_LT(earlier[1], earlier[2]);

    std::vector<const int*> freed;
    for (auto it = s.begin(); it != s.end();) {
        if (*it % 3 == 0) {
            // The address is taken before the erase ends the element. Later it is only compared,
            // never read through. Walking from the front collects the places in the order they
            // were handed out.
            freed.push_back(&*it);
            it = s.erase(it);
        } else {
            ++it;
        }
    }
    for (const int& x : s)
        ASSERT_EQ(&x, earlier[x]) << x;

    // The new elements take the freed places, lowest first: in the order
    // in which they were first handed out.
    for (int i = 0; i < static_cast<int>(freed.size()); ++i)
        s.push_back(-1 - i);
    // A list iterator can't jump, so it is walked back from the end over the elements just added:
    // 0, 3, ..., 19998 were freed, which makes 6667.
    auto fresh = s.end();
    std::advance(fresh, -static_cast<int>(freed.size()));
    for (const int* p : freed) {
        ASSERT_EQ(&*fresh, p);
        EXPECT_LT(*fresh, 0);
        ++fresh;
    }
    // Then new places beyond the old ones.
    s.push_back(1000000);
    // The 13333 survivors and 6667 new elements fill all 20000 earlier places again, so one more
    // element has to lie outside them.
    EXPECT_EQ(std::set<const int*>(earlier.begin(), earlier.end()).count(&s.back()), 0u);
    for (const int& x : s) {
        // Skips the negative refills and the 1000000, which have no entry in earlier.
        if (x >= 0 && x < 20000) {
            ASSERT_EQ(&x, earlier[x]);
        }
    }
}

TEST(PlantStorage, CopiesMovesAndSwapsKeepEveryListWhole)
{
    auto full = [](int n) {
        List s;
        for (int i = 0; i < n; ++i)
            s.push_back(i);
        return s;
    };
    List copied;
    {
        List original = full(100);
        copied = original;
        List otherList(original);
        // Emptying and refilling the source must leave both copies untouched, so they can't share
        // its elements.
        original.clear();
        original.push_back(7);
        EXPECT_EQ(otherList.size(), 100u);
        EXPECT_EQ(otherList.back(), 99);
    }
    // The copies outlive the list they were made from.
    ASSERT_EQ(copied.size(), 100u);
    EXPECT_EQ(copied.back(), 99);
    copied.push_back(100);

    List moved(std::move(copied));
    EXPECT_EQ(moved.size(), 101u);
    // A list moved from can be used again.
    copied.clear();
    copied.push_back(5);
    EXPECT_EQ(copied.front(), 5);

    List a = full(3);
    List b = full(5);
    const int* firstOfA = &a.front();
    // Swapping exchanges the elements without moving them, so each list afterwards grows and frees
    // places that came from the other one. The pushes and the move below exercise that.
    a.swap(b);
    EXPECT_EQ(&b.front(), firstOfA);
    a.push_back(5);
    b.push_back(3);
    EXPECT_EQ(a.size(), 6u);
    EXPECT_EQ(b.size(), 4u);
    b = std::move(a);
    EXPECT_EQ(b.size(), 6u);
    EXPECT_EQ(b.back(), 5);
}

TEST(PlantStorage, PoolsCountTheSlotsTheyHandOutAndTakeBack)
{
    List a;
    List b;
    // No pool exists until the first element needs a place.
    EXPECT_EQ(a.get_allocator().pool(), nullptr);
    for (int i = 0; i < 6; ++i)
        a.push_back(i);
    b.push_back(1);
    const ecosystem::simulationEntities::BazenRastlin* pool = a.get_allocator().pool();
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool->serialNumber(), b.get_allocator().pool()->serialNumber());
    a.erase(a.begin());
    a.pop_back();
    // Both counters only add up: six taken and two returned leaves four live, and slotsTaken stays
    // at 6 after the erases.
    EXPECT_EQ(pool->slotsTaken(), 6u);
    EXPECT_EQ(pool->slotsReturned(), 2u);
    const List c(a);
    EXPECT_NE(c.get_allocator().pool()->serialNumber(), pool->serialNumber());
}

namespace {

using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;
using ecosystem::simulationEntities::PlantOrder;

std::vector<const CRastlina*> keptOrder(PlantOrder& order, PlantOrder::List& list)
{
    std::vector<const CRastlina*> v;
    // The kept order holds list iterators; turning them into addresses makes it comparable with
    // addresses(list).
    for (const PlantOrder::Iterator& it : order.of(list))
        v.push_back(&*it);
    return v;
}

} // namespace

// The order a species keeps of its list is the list's own order after
// whatever is done to the list, by the simulation or by anyone else.
TEST(PlantStorage, KeptOrderFollowsEveryChangeOfTheList)
{
    auto terrain = simtest::slopedTerrain();
    CVrstaRastlin v = simtest::species(terrain.get(), 0);
    std::vector<std::vector<CRastlina*>> grid(static_cast<size_t>(terrain->stTockX * terrain->stTockY));
    auto plant = [&](size_t n) {
        for (size_t i = 0; i < n; ++i) {
            // Plants cycle through columns 25 to 74 of row 30, so plant 50 lands in the same
            // column as plant 0 and many share a cell.
            const int column = 25 + static_cast<int>(i % 50);
            v.dodajNovPrimerek(grid.data(), ecosystem::Tocka2i(column, 30), simtest::centre(*terrain, column, 30));
        }
    };
    // Both references name members of v, so they stay valid while the list's contents are
    // assigned, swapped or moved.
    PlantOrder::List& list = v.ziviPrimerkiTeVrste;
    PlantOrder& order = v.plantOrder;
    auto check = [&](const char* after) {
        ASSERT_TRUE(keptOrder(order, list) == addresses(list)) << after;
        // Asked again without a change, it is the same.
        ASSERT_TRUE(keptOrder(order, list) == addresses(list)) << after << ", again";
    };

    plant(20000);
    check("made, over more than one block");
    plant(10);
    check("new plants appended");
    list.push_back(list.front());
    list.push_back(list.front());
    check("appended by the list itself");

    std::vector<unsigned char> flags(order.of(list).size());
    // With mask 1, the value 5 (binary 101) marks a plant for removal and 2 (binary 10) does not,
    // so other bits in a flag must not count.
    for (size_t i = 0; i < flags.size(); ++i)
        flags[i] = i % 3 == 0 ? 5 : 2;
    const size_t before = list.size();
    order.erase(list, flags.data(), 1);
    // Every third plant from index 0 goes, rounded up: of 20012 plants, (20012 + 2) / 3 = 6671 are
    // erased and 13341 stay.
    EXPECT_EQ(list.size(), before - (before + 2) / 3);
    check("erased through the order");

    list.erase(std::next(list.begin(), 100));
    check("erased by the list");
    list.insert(std::next(list.begin(), 50), list.back());
    check("inserted in the middle");
    // One out and one in leaves the size as it was, so a change can't be noticed from the size
    // alone. The refill to n plants below tests the same for a whole list.
    list.pop_back();
    list.insert(std::next(list.begin(), 7), list.front());
    check("one out at the end, one in the middle");
    const size_t n = list.size();
    list.clear();
    plant(n);
    check("emptied and filled again to the same size");

    PlantOrder::List second(list);
    list = second;
    check("assigned a list of the same size");
    second.push_back(second.front());
    list = second;
    check("assigned a longer list");
    second.pop_front();
    second.pop_front();
    list = second;
    check("assigned a shorter list");
    PlantOrder::List third(list);
    third.pop_back();
    list.swap(third);
    check("swapped");
    list = std::move(third);
    check("moved into");

    // A copied species keeps the order of its own list.
    CVrstaRastlin copy = v;
    // The copy's plants lie at other addresses than those of v, so an order still holding
    // iterators into v's list would fail here.
    EXPECT_TRUE(keptOrder(copy.plantOrder, copy.ziviPrimerkiTeVrste) == addresses(copy.ziviPrimerkiTeVrste));
}
