/*
 * Checks when a condition slows growth or kills, what the species table holds, and how a plant
 * gets its site values, vigour, age of death and crown overlap. The fixture hands a sloped terrain
 * to the simulation and then fills the species table, so a test starts with five species and no
 * living plants. Plants built as local objects test the constructor alone; dodajNovPrimerek is the
 * path that also enters a plant in its species' list and in the grid. The id counter, the
 * time-of-death stream and the neighbourhood extent are static and outlive a test.
 */
#include "simfixture.h"

#include "ecosystem/simulation/data/ecosystemsimulationfactory.h"
#include "ecosystem/simulation/entities/pogoj.h"
#include "ecosystem/simulation/entities/rastlina.h"

#include <gtest/gtest.h>

#include <cmath>

using ecosystem::CEcosystemSimulation;
using ecosystem::Tocka2i;
using ecosystem::simulationEntities::CPogoj;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;
using ecosystem::simulationFactory::CEcosystemSimulationFactory;

TEST(Condition, GrowthFactor)
{
    // The shortfall counts from the need itself, not from the edge of the tolerance: value 0.1
    // misses the need 0.5 by 0.4, which gives 1 - 0.4 * 0.5 = 0.8. Counted from the edge at 0.2 it
    // would give 0.95.
    struct Case { float need, tolerated, impact, value, factor; };
    const Case cases[] = {
        {0.5f, 0.3f, 0.5f, 0.25f, 1.0f},  // within the tolerance below the need
        {0.5f, 0.3f, 0.5f, 0.9f, 1.0f},   // above the need never slows growth
        {0.5f, 0.3f, 0.5f, 0.1f, 0.8f},   // 1 - 0.4 * 0.5
        {0.5f, 0.3f, 3.0f, 0.1f, 0.0f},   // 1.2 is more than 1
        {0.5f, 0.0f, 2.0f, 0.0f, 0.0f},   // exactly 1 gives 0 as well
    };
    for (const Case& p : cases) {
        CPogoj condition(p.need, p.tolerated, 0.5f, p.impact);
        EXPECT_NEAR(condition.getFaktorRasti(p.value), p.factor, 1e-6) << p.value << " " << p.impact;
    }
}

TEST(Condition, DeathTestDrawsOnlyOutsideTheTolerance)
{
    // With a death probability of 1 the draw succeeds whatever its value, so the state of the
    // stream alone shows whether a draw took place. 0.4 and 0.6 both deviate by 0.1, inside the
    // tolerance of 0.2, and leave it at 7.
    CPogoj condition(0.5f, 0.2f, 1.0f, 0.1f);
    std::uint64_t stream = 7;
    EXPECT_FALSE(condition.umreZaradiNeugodnegaPogoja(stream, 0.4f));
    EXPECT_FALSE(condition.umreZaradiNeugodnegaPogoja(stream, 0.6f));
    EXPECT_EQ(stream, 7u);
    // The deviation is absolute here: a value far above the need kills too.
    EXPECT_TRUE(condition.umreZaradiNeugodnegaPogoja(stream, 0.9f));
    EXPECT_EQ(stream, 7u * 69069u);
    CPogoj never(0.5f, 0.2f, 0.0f, 0.1f);
    // A probability of 0 still costs a draw once the value is outside the tolerance, so later
    // draws do not shift with the probability.
    EXPECT_FALSE(never.umreZaradiNeugodnegaPogoja(stream, 0.0f));
    EXPECT_NE(stream, 7u * 69069u);
}

class PlantsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        terrain = simtest::slopedTerrain();
        sim.setTerrainData(*terrain);
        CEcosystemSimulationFactory::buildPanonicVegetation(sim, terrain.get(), sim.getEntitiesStatistics());
    }

    // The simulation works on this very object, not on a copy. Declared first, it is destroyed
    // last and outlives the simulation.
    std::unique_ptr<ecosystem::data::CTerrainData> terrain;
    CEcosystemSimulation sim;
};

TEST_F(PlantsTest, SpeciesTableAndNeighbourhoodExtent)
{
    ASSERT_EQ(sim.rastlinskeVrste.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sim.rastlinskeVrste[i].tip, i);
        EXPECT_EQ(sim.rastlinskeVrste[i].komulacijaSemen, 1.0f);
        EXPECT_TRUE(sim.rastlinskeVrste[i].ziviPrimerkiTeVrste.empty());
    }
    const CVrstaRastlin& pine = sim.rastlinskeVrste[3];
    EXPECT_EQ(pine.casZrelosti, 60);
    EXPECT_EQ(pine.casSigurneSmrti, 250);
    EXPECT_FLOAT_EQ(pine.razmerjeMedVelikostjoInRadijemKrosnje, 2.3f);
    EXPECT_FLOAT_EQ(pine.visina.potreba, 0.55f);
    EXPECT_FLOAT_EQ(pine.veter.verjetnostSmrtiObNeugodnosti, 0.15f);
    EXPECT_FLOAT_EQ(sim.rastlinskeVrste[4].vplivMoci, 0.7f);
    EXPECT_FLOAT_EQ(sim.rastlinskeVrste[1].visina.slabVplivNaHitrostRasti, 0.9f);
    EXPECT_EQ(CVrstaRastlin::maxStKvadratovNajdemRadijSoseda, 1);

    // Twice the largest crown radius, in 25 m cells, rounded up.
    sim.rastlinskeVrste[2].razmerjeMedVelikostjoInRadijemKrosnje = 20.0f;
    // 2 * 20 / 25 = 1.6 rounds up to 2 cells. Without any species the largest radius is 0, and so
    // is the extent.
    CEcosystemSimulationFactory::calculateNighborhoodExtent(sim, terrain.get());
    EXPECT_EQ(CVrstaRastlin::maxStKvadratovNajdemRadijSoseda, 2);
    sim.rastlinskeVrste.clear();
    CEcosystemSimulationFactory::calculateNighborhoodExtent(sim, terrain.get());
    EXPECT_EQ(CVrstaRastlin::maxStKvadratovNajdemRadijSoseda, 0);
    // Put back by hand, because the 0 would otherwise stay in the static member for whatever runs
    // next in this process.
    CVrstaRastlin::maxStKvadratovNajdemRadijSoseda = 1;
}

TEST_F(PlantsTest, NewbornTakesTheSiteOfItsCellAndTheNextId)
{
    const Tocka2i cell(40, 30);
    const int k = 30 * terrain->stTockX + 40;
    // Ids come from a counter shared by all plants, so their absolute values depend on what ran
    // before; only the distance from this one is fixed.
    const int previous = CRastlina::lastID;
    CRastlina r(sim.rastlinskeVrste[2], cell, simtest::centre(*terrain, 40, 30));
    CRastlina s(sim.rastlinskeVrste[2], cell, simtest::centre(*terrain, 40, 30));
    EXPECT_EQ(r.id, previous + 1);
    EXPECT_EQ(s.id, previous + 2);
    // The plant points at the entry in the table, so the vector of species must not reallocate
    // while plants refer to it.
    EXPECT_EQ(r.vrstaRastline, &sim.rastlinskeVrste[2]);
    EXPECT_EQ(r.trenutnaStarost, 0);
    EXPECT_EQ(r.trenutnaVelikost, 0.0f);
    EXPECT_EQ(r.trenutniRadij, 0.0f);
    EXPECT_EQ(r.trenutnaMoc, 0.0f);
    EXPECT_FALSE(r.jeDominirana);
    EXPECT_EQ(r.vlaznostTukaj, terrain->terrainMoisture[k]);
    EXPECT_EQ(r.strminaTukaj, terrain->terrainInclination[k]);
    EXPECT_EQ(r.sonceTukaj, terrain->terrainSunniness[k]);
    EXPECT_EQ(r.veterTukaj, terrain->terrainWindiness[k]);
    EXPECT_FLOAT_EQ(r.visinaTukajNormNadVodo, r.pozicija3D.y / terrain->visinskaRazlikaNaTerenu);

    // Highest and lowest point of the terrain.
    const int z = terrain->stTockX - 1;
    // The last vertex, at 99 * 100 + 99 = 9999, is the highest and vertex 0 the lowest, which
    // makes them the ends of the normalised height.
    CRastlina top(sim.rastlinskeVrste[0], Tocka2i(z, z), terrain->pTerrainVertexData[z * 100 + z].pos);
    CRastlina bottom(sim.rastlinskeVrste[0], Tocka2i(0, 0), terrain->pTerrainVertexData[0].pos);
    EXPECT_FLOAT_EQ(top.visinaTukajNormNadVodo, 1.0f);
    EXPECT_FLOAT_EQ(bottom.visinaTukajNormNadVodo, 0.0f);
}

TEST_F(PlantsTest, VigourIsTheProductOfTheClampedFactorsAndTheSlopeHarm)
{
    // Moisture need 1 with no tolerance: the factor is the moisture itself;
    // a large slope harm makes the slope term visible.
    CVrstaRastlin v = simtest::species(terrain.get(), 0);
    v.vlaga = CPogoj(1.0f, 0.0f, 0.0f, 1.0f);
    v.skodljivostNaklona = 20.0f;
    // The constructor computes prodornost at once, so the species has to be changed before the
    // plant is made.
    CRastlina r(v, Tocka2i(50, 50), simtest::centre(*terrain, 50, 50));
    const float slope = 20.0f * r.strminaTukaj;
    ASSERT_GT(slope, 0.0f);
    EXPECT_FLOAT_EQ(r.prodornost, r.vlaznostTukaj * (1.0f - slope * slope));

    // A factor above 1 or below 0 is clamped.
    v.vlaga = CPogoj(1.0f, 0.0f, 0.0f, -5.0f);
    // With impact -5 the raw factor is 1 + 5 * (1 - moisture): moisture 0.8 would give 2, cut to
    // 1. No slope harm means nothing else can hide the clamp.
    v.skodljivostNaklona = 0.0f;
    CRastlina s(v, Tocka2i(50, 50), simtest::centre(*terrain, 50, 50));
    EXPECT_FLOAT_EQ(s.prodornost, 1.0f);
}

TEST_F(PlantsTest, AgeOfDeathSpansOldAgeToCertainDeath)
{
    // The draw is taken modulo the span, so the age of certain death itself is never reached:
    // species 3 gets 200 + draw % 50, at most 249.
    struct Case { int species, least, most; };
    for (const Case& p : {Case{0, 10, 24}, Case{3, 200, 249}}) {
        float least = 1e9f, most = -1e9f;
        for (int i = 0; i < 3000; ++i) {
            CRastlina r(sim.rastlinskeVrste[p.species], Tocka2i(50, 50), simtest::centre(*terrain, 50, 50));
            least = std::min(least, r.umreNaKoraku);
            most = std::max(most, r.umreNaKoraku);
        }
        EXPECT_GE(least, p.least) << p.species;
        EXPECT_EQ(most, p.most) << p.species;
        // An odd state stays odd, so with an even bound only odd draws come.
        EXPECT_LE(least, p.least + 1) << p.species;
    }
    // The draw comes from the time-of-death stream alone.
    CRastlina::randomCasSmrti = 1;
    CRastlina r(sim.rastlinskeVrste[0], Tocka2i(50, 50), simtest::centre(*terrain, 50, 50));
    // 69069 % 15 is 9, so this plant dies at 19.
    EXPECT_EQ(r.umreNaKoraku, 10 + 69069 % 15);
    EXPECT_EQ(CRastlina::randomCasSmrti, 69069u);
}

TEST_F(PlantsTest, CrownsOverlapOnlyWhenTheRadiiExceedTheDistance)
{
    struct Case { float r1, r2, distance; bool intersects; };
    const Case cases[] = {
        {0, 0, 0, false},  // size 0 never overlaps, not even in one point
        {0, 0, 3, false},
        {1, 2, 2.5f, true},
        {1, 2, 3, false},  // touching is not overlapping
        {0, 0.5f, 0.25f, true},
    };
    for (const Case& p : cases) {
        CRastlina a(sim.rastlinskeVrste[0], Tocka2i(50, 50), vilgo::Tocka(100, 5, 100));
        // Both plants share one map point and differ in height only, so these cases also show that
        // the distance is taken in three dimensions.
        CRastlina b(sim.rastlinskeVrste[0], Tocka2i(50, 50), vilgo::Tocka(100, 5 + p.distance, 100));
        a.trenutniRadij = p.r1;
        b.trenutniRadij = p.r2;
        EXPECT_EQ(a.presekaRadijRastline(b), p.intersects) << p.r1 << " " << p.r2 << " " << p.distance;
        EXPECT_EQ(b.presekaRadijRastline(a), p.intersects);
    }
}

TEST_F(PlantsTest, NewPlantJoinsItsListAndItsCell)
{
    CVrstaRastlin& v = sim.rastlinskeVrste[1];
    v.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(30, 40), simtest::centre(*terrain, 30, 40));
    v.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(30, 40), simtest::centre(*terrain, 30, 40, 1));
    ASSERT_EQ(v.ziviPrimerkiTeVrste.size(), 2u);
    const std::vector<CRastlina*>& cell = sim.rastlinePoTerenu[40 * 100 + 30];
    ASSERT_EQ(cell.size(), 2u);
    // The grid holds bare pointers into the species' list. The first must still match after the
    // second plant is added, so adding must not move plants already there.
    EXPECT_EQ(cell[0], &v.ziviPrimerkiTeVrste.front());
    EXPECT_EQ(cell[1], &v.ziviPrimerkiTeVrste.back());
    EXPECT_LT(v.ziviPrimerkiTeVrste.front().id, v.ziviPrimerkiTeVrste.back().id);
}
