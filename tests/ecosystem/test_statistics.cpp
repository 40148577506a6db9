/*
 * Gives a fresh CEntitiesStatistics in each test small hand-made counts, timings and deaths, then
 * compares its log text, curves and counters with worked values. State builds up from call to call
 * within a test, so later expectations depend on the earlier calls and their order.
 */
#include "ecosystem/simulation/statistics/entitiesstatistics.h"

#include <gtest/gtest.h>

using ecosystem::statistics::CEntitiesStatistics;

TEST(EntitiesStatistics, LogLineOfAStep)
{
    CEntitiesStatistics s;
    s.addLiveSpecies({1, 2, 0, 3, 0});
    s.saveSimulationRutinesTimings(1, 40, 1, 0, 0, 0);
    EXPECT_EQ(s.getLogText(),
              "@1: time(render_all)=40 time(simm_all)=1 ||  time(render)=40 time(dodaj)=1"
              " time(zrasti)=0 time(pobij)=0 time(pobij_dominir)=0 ||  nrPlants=6");

    // The sums run on; the killing time of the predicate is not part of them.
    s.saveSimulationRutinesTimings(2, 10, 2, 3, 4, 7);
    // Render time adds up as 40 + 10 = 50, and simulation time as 1 + (2 + 3 + 4) = 10, leaving
    // out the last argument, 7.
    EXPECT_EQ(s.sumRenderTime, 50);
    EXPECT_EQ(s.sumSimmTime, 10);
    EXPECT_EQ(s.getLogText(),
              "@2: time(render_all)=50 time(simm_all)=10 ||  time(render)=10 time(dodaj)=2"
              " time(zrasti)=3 time(pobij)=4 time(pobij_dominir)=7 ||  nrPlants=6");
}

TEST(EntitiesStatistics, CurvesGetOnePointPerRecordedEntry)
{
    CEntitiesStatistics s;
    s.addLiveSpecies({4, 0, 7, 1, 2});
    // Stops the test on a wrong curve count, since the indexing below would run out of bounds.
    ASSERT_EQ(s.getGrafiStevilaRastlin()->size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        ASSERT_EQ((*s.getGrafiStevilaRastlin())[i]->kontrolneTocke.size(), 1u);
    EXPECT_EQ((*s.getGrafiStevilaRastlin())[2]->kontrolneTocke[0].x, 0.0);
    EXPECT_EQ((*s.getGrafiStevilaRastlin())[2]->kontrolneTocke[0].y, 7.0);
    EXPECT_EQ(s.stTrenutnoZivih, 14);

    // Fewer entries than curves: only the first curves get a point.
    s.addLiveSpecies({9, 8});
    const auto& g = *s.getGrafiStevilaRastlin();
    EXPECT_EQ(g[0]->kontrolneTocke.size(), 2u);
    EXPECT_EQ(g[1]->kontrolneTocke.size(), 2u);
    EXPECT_EQ(g[2]->kontrolneTocke.size(), 1u);
    EXPECT_EQ(g[1]->kontrolneTocke[1].x, 1.0);
    EXPECT_EQ(g[1]->kontrolneTocke[1].y, 8.0);
    // The total is replaced, not added to: 9 + 8 = 17, without the earlier 14.
    EXPECT_EQ(s.stTrenutnoZivih, 17);

    // Drawn counts have curves of their own and leave the total alone.
    s.addRenderedSpecies({1, 1, 1});
    EXPECT_EQ(s.getGrafiStevilaUpodobljenihRastlin()->size(), 3u);
    EXPECT_EQ(s.stTrenutnoZivih, 17);
    EXPECT_EQ(g[0]->kontrolneTocke.size(), 2u);
}

TEST(EntitiesStatistics, DeathCounters)
{
    CEntitiesStatistics s;
    s.dodajSmrtZaradiDominiranosti();
    s.dodajSmrtOstalo();
    s.dodajSmrtOstalo();
    EXPECT_EQ(s.umrliZaradiDominiranosti, 1);
    EXPECT_EQ(s.umrliOstalo, 2);
    // Both kinds of death feed the total: 1 + 2 = 3.
    EXPECT_EQ(s.umrliSkupaj, 3);
}
