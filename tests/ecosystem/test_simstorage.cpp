#include "simfixture.h"

#include "ecosystem/simulation/entities/bazenrastlin.h"
#include "ecosystem/simulation/entities/plantorder.h"

#include <gtest/gtest.h>

#include <list>
#include <set>

using ecosystem::simulationEntities::AlokatorRastlin;

namespace {

using Seznam = std::list<int, AlokatorRastlin<int>>;

// The addresses of a list's elements, in list order.
template <typename L>
std::vector<const typename L::value_type*> naslovi(const L& s)
{
    std::vector<const typename L::value_type*> v;
    for (const auto& x : s)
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

TEST(PlantStorage, PoolsCountTheSlotsTheyHandOutAndTakeBack)
{
    Seznam a;
    Seznam b;
    EXPECT_EQ(a.get_allocator().pool(), nullptr);
    for (int i = 0; i < 6; ++i)
        a.push_back(i);
    b.push_back(1);
    const ecosystem::simulationEntities::BazenRastlin* bazen = a.get_allocator().pool();
    ASSERT_NE(bazen, nullptr);
    EXPECT_NE(bazen->serialNumber(), b.get_allocator().pool()->serialNumber());
    a.erase(a.begin());
    a.pop_back();
    EXPECT_EQ(bazen->slotsTaken(), 6u);
    EXPECT_EQ(bazen->slotsReturned(), 2u);
    const Seznam c(a);
    EXPECT_NE(c.get_allocator().pool()->serialNumber(), bazen->serialNumber());
}

namespace {

using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;
using ecosystem::simulationEntities::PlantOrder;

std::vector<const CRastlina*> vRedu(PlantOrder& red, PlantOrder::List& seznam)
{
    std::vector<const CRastlina*> v;
    for (const PlantOrder::Iterator& it : red.of(seznam))
        v.push_back(&*it);
    return v;
}

} // namespace

// The order a species keeps of its list is the list's own order after
// whatever is done to the list, by the simulation or by anyone else.
TEST(PlantStorage, KeptOrderFollowsEveryChangeOfTheList)
{
    auto teren = simtest::nagib();
    CVrstaRastlin v = simtest::vrsta(teren.get(), 0);
    std::vector<std::vector<CRastlina*>> mreza(static_cast<size_t>(teren->stTockX * teren->stTockY));
    auto posadi = [&](size_t n) {
        for (size_t i = 0; i < n; ++i) {
            const int x = 25 + static_cast<int>(i % 50);
            v.dodajNovPrimerek(mreza.data(), ecosystem::Tocka2i(x, 30), simtest::sredina(*teren, x, 30));
        }
    };
    PlantOrder::List& seznam = v.ziviPrimerkiTeVrste;
    PlantOrder& red = v.plantOrder;
    auto preveri = [&](const char* kdaj) {
        ASSERT_TRUE(vRedu(red, seznam) == naslovi(seznam)) << kdaj;
        // Asked again without a change, it is the same.
        ASSERT_TRUE(vRedu(red, seznam) == naslovi(seznam)) << kdaj << ", again";
    };

    posadi(20000);
    preveri("made, over more than one block");
    posadi(10);
    preveri("new plants appended");
    seznam.push_back(seznam.front());
    seznam.push_back(seznam.front());
    preveri("appended by the list itself");

    std::vector<unsigned char> znaki(red.of(seznam).size());
    for (size_t i = 0; i < znaki.size(); ++i)
        znaki[i] = i % 3 == 0 ? 5 : 2;
    const size_t prej = seznam.size();
    red.erase(seznam, znaki.data(), 1);
    EXPECT_EQ(seznam.size(), prej - (prej + 2) / 3);
    preveri("erased through the order");

    seznam.erase(std::next(seznam.begin(), 100));
    preveri("erased by the list");
    seznam.insert(std::next(seznam.begin(), 50), seznam.back());
    preveri("inserted in the middle");
    seznam.pop_back();
    seznam.insert(std::next(seznam.begin(), 7), seznam.front());
    preveri("one out at the end, one in the middle");
    const size_t n = seznam.size();
    seznam.clear();
    posadi(n);
    preveri("emptied and filled again to the same size");

    PlantOrder::List drugi(seznam);
    seznam = drugi;
    preveri("assigned a list of the same size");
    drugi.push_back(drugi.front());
    seznam = drugi;
    preveri("assigned a longer list");
    drugi.pop_front();
    drugi.pop_front();
    seznam = drugi;
    preveri("assigned a shorter list");
    PlantOrder::List tretji(seznam);
    tretji.pop_back();
    seznam.swap(tretji);
    preveri("swapped");
    seznam = std::move(tretji);
    preveri("moved into");

    // A copied species keeps the order of its own list.
    CVrstaRastlin kopija = v;
    EXPECT_TRUE(vRedu(kopija.plantOrder, kopija.ziviPrimerkiTeVrste) == naslovi(kopija.ziviPrimerkiTeVrste));
}
