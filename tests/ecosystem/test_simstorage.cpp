#include "ecosystem/simulation/entities/bazenrastlin.h"

#include <gtest/gtest.h>

#include <list>
#include <set>

using ecosystem::simulationEntities::AlokatorRastlin;

namespace {

using Seznam = std::list<int, AlokatorRastlin<int>>;

std::vector<const int*> naslovi(const Seznam& s)
{
    std::vector<const int*> v;
    for (const int& x : s)
        v.push_back(&x);
    return v;
}

} // namespace

TEST(PlantStorage, FreedPlacesAreReusedLowestFirstAndLiveElementsNeverMove)
{
    Seznam s;
    // More than one block of places.
    for (int i = 0; i < 20000; ++i)
        s.push_back(i);
    const std::vector<const int*> prej = naslovi(s);
    // Consecutive elements lie one after the other.
    EXPECT_LT(prej[0], prej[1]);
    EXPECT_LT(prej[1], prej[2]);

    std::vector<const int*> prosti;
    for (auto it = s.begin(); it != s.end();) {
        if (*it % 3 == 0) {
            prosti.push_back(&*it);
            it = s.erase(it);
        } else {
            ++it;
        }
    }
    for (const int& x : s)
        ASSERT_EQ(&x, prej[x]) << x;

    // The new elements take the freed places, lowest first: in the order
    // in which they were first handed out.
    for (int i = 0; i < static_cast<int>(prosti.size()); ++i)
        s.push_back(-1 - i);
    auto nov = s.end();
    std::advance(nov, -static_cast<int>(prosti.size()));
    for (const int* p : prosti) {
        ASSERT_EQ(&*nov, p);
        EXPECT_LT(*nov, 0);
        ++nov;
    }
    // Then new places beyond the old ones.
    s.push_back(1000000);
    EXPECT_EQ(std::set<const int*>(prej.begin(), prej.end()).count(&s.back()), 0u);
    for (const int& x : s) {
        if (x >= 0 && x < 20000) {
            ASSERT_EQ(&x, prej[x]);
        }
    }
}

TEST(PlantStorage, CopiesMovesAndSwapsKeepEveryListWhole)
{
    auto polno = [](int n) {
        Seznam s;
        for (int i = 0; i < n; ++i)
            s.push_back(i);
        return s;
    };
    Seznam kopija;
    {
        Seznam izvirnik = polno(100);
        kopija = izvirnik;
        Seznam druga(izvirnik);
        izvirnik.clear();
        izvirnik.push_back(7);
        EXPECT_EQ(druga.size(), 100u);
        EXPECT_EQ(druga.back(), 99);
    }
    // The copies outlive the list they were made from.
    ASSERT_EQ(kopija.size(), 100u);
    EXPECT_EQ(kopija.back(), 99);
    kopija.push_back(100);

    Seznam premaknjen(std::move(kopija));
    EXPECT_EQ(premaknjen.size(), 101u);
    // A list moved from can be used again.
    kopija.clear();
    kopija.push_back(5);
    EXPECT_EQ(kopija.front(), 5);

    Seznam a = polno(3);
    Seznam b = polno(5);
    const int* prviIzA = &a.front();
    a.swap(b);
    EXPECT_EQ(&b.front(), prviIzA);
    a.push_back(5);
    b.push_back(3);
    EXPECT_EQ(a.size(), 6u);
    EXPECT_EQ(b.size(), 4u);
    b = std::move(a);
    EXPECT_EQ(b.size(), 6u);
    EXPECT_EQ(b.back(), 5);
}
