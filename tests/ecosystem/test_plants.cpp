/*
 * Checks the rules for single plants: how a condition slows growth or kills, what a newborn takes
 * from its cell, and how vigour, age of death and crown overlap come about. The condition tests
 * build their objects by hand; the others use a fixture that sets the terrain before it fills the
 * species table. The last id, the time-of-death stream and the neighbourhood extent are static and
 * outlive the fixture. Tests therefore compare them with a value read beforehand, set them first
 * or put them back.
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

// Once the shortfall exceeds the tolerance, all of it counts and not just the excess: 0.5 - 0.1 =
// 0.4 is past 0.3, so the factor is 1 - 0.4 * 0.5 = 0.8. The factor thus jumps at the edge of the
// tolerance instead of falling smoothly from 1.
TEST(Pogoj, GrowthFactor)
{
    struct Primer { float potreba, tolerirana, vpliv, vrednost, faktor; };
    const Primer primeri[] = {
        {0.5f, 0.3f, 0.5f, 0.25f, 1.0f},  // within the tolerance below the need
        {0.5f, 0.3f, 0.5f, 0.9f, 1.0f},   // above the need never slows growth
        {0.5f, 0.3f, 0.5f, 0.1f, 0.8f},   // 1 - 0.4 * 0.5
        {0.5f, 0.3f, 3.0f, 0.1f, 0.0f},   // 1.2 is more than 1
        {0.5f, 0.0f, 2.0f, 0.0f, 0.0f},   // exactly 1 gives 0 as well
    };
    for (const Primer& p : primeri) {
        CPogoj pogoj(p.potreba, p.tolerirana, 0.5f, p.vpliv);
        EXPECT_NEAR(pogoj.getFaktorRasti(p.vrednost), p.faktor, 1e-6) << p.vrednost << " " << p.vpliv;
    }
}

// Each draw multiplies the state by 69069, so an unchanged state proves that none was made. A
// needless draw within the tolerance would shift every later decision taken from the same stream.
TEST(Pogoj, DeathTestDrawsOnlyOutsideTheTolerance)
{
    CPogoj pogoj(0.5f, 0.2f, 1.0f, 0.1f);
    std::uint64_t tok = 7;
    EXPECT_FALSE(pogoj.umreZaradiNeugodnegaPogoja(tok, 0.4f));
    EXPECT_FALSE(pogoj.umreZaradiNeugodnegaPogoja(tok, 0.6f));
    EXPECT_EQ(tok, 7u);
    // The deviation is absolute here: a value far above the need kills too.
    EXPECT_TRUE(pogoj.umreZaradiNeugodnegaPogoja(tok, 0.9f));
    EXPECT_EQ(tok, 7u * 69069u);
    // With a chance of 0 the plant survives, but the draw is still made outside the tolerance, so
    // the use of the stream does not depend on the chance.
    CPogoj nikoli(0.5f, 0.2f, 0.0f, 0.1f);
    EXPECT_FALSE(nikoli.umreZaradiNeugodnegaPogoja(tok, 0.0f));
    EXPECT_NE(tok, 7u * 69069u);
}

class Rastline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teren = simtest::nagib();
        sim.setTerrainData(*teren);
        CEcosystemSimulationFactory::buildPanonicVegetation(sim, teren.get(), sim.getEntitiesStatistics());
    }

    // Declared before the simulation and so destroyed after it; the simulation is given this
    // terrain in SetUp.
    std::unique_ptr<ecosystem::data::CTerrainData> teren;
    CEcosystemSimulation sim;
};

TEST_F(Rastline, SpeciesTableAndNeighbourhoodExtent)
{
    ASSERT_EQ(sim.rastlinskeVrste.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The type number equals the place in the table, which lets tests pick a species by index.
        EXPECT_EQ(sim.rastlinskeVrste[i].tip, i);
        EXPECT_EQ(sim.rastlinskeVrste[i].komulacijaSemen, 1.0f);
        EXPECT_TRUE(sim.rastlinskeVrste[i].ziviPrimerkiTeVrste.empty());
    }
    const CVrstaRastlin& bor = sim.rastlinskeVrste[3];
    EXPECT_EQ(bor.casZrelosti, 60);
    EXPECT_EQ(bor.casSigurneSmrti, 250);
    EXPECT_FLOAT_EQ(bor.razmerjeMedVelikostjoInRadijemKrosnje, 2.3f);
    EXPECT_FLOAT_EQ(bor.visina.potreba, 0.55f);
    EXPECT_FLOAT_EQ(bor.veter.verjetnostSmrtiObNeugodnosti, 0.15f);
    EXPECT_FLOAT_EQ(sim.rastlinskeVrste[4].vplivMoci, 0.7f);
    EXPECT_FLOAT_EQ(sim.rastlinskeVrste[1].visina.slabVplivNaHitrostRasti, 0.9f);
    EXPECT_EQ(CVrstaRastlin::maxStKvadratovNajdemRadijSoseda, 1);

    // Twice the largest crown radius, in 25 m cells, rounded up.
    sim.rastlinskeVrste[2].razmerjeMedVelikostjoInRadijemKrosnje = 20.0f;
    CEcosystemSimulationFactory::calculateNighborhoodExtent(sim, teren.get());
    EXPECT_EQ(CVrstaRastlin::maxStKvadratovNajdemRadijSoseda, 2);
    // Without species there is no largest radius, and the extent must come out as 0.
    sim.rastlinskeVrste.clear();
    CEcosystemSimulationFactory::calculateNighborhoodExtent(sim, teren.get());
    EXPECT_EQ(CVrstaRastlin::maxStKvadratovNajdemRadijSoseda, 0);
    // Static, so the 0 would otherwise carry over into later tests; 1 is the value found after
    // SetUp.
    CVrstaRastlin::maxStKvadratovNajdemRadijSoseda = 1;
}

TEST_F(Rastline, NewbornTakesTheSiteOfItsCellAndTheNextId)
{
    const Tocka2i celica(40, 30);
    // Row times width plus column, the order used by all the terrain maps.
    const int k = 30 * teren->stTockX + 40;
    // Read and not assumed, because plants made earlier in the same process have already advanced
    // the counter.
    const int prejsnji = CRastlina::lastID;
    CRastlina r(sim.rastlinskeVrste[2], celica, simtest::sredina(*teren, 40, 30));
    CRastlina s(sim.rastlinskeVrste[2], celica, simtest::sredina(*teren, 40, 30));
    EXPECT_EQ(r.id, prejsnji + 1);
    EXPECT_EQ(s.id, prejsnji + 2);
    EXPECT_EQ(r.vrstaRastline, &sim.rastlinskeVrste[2]);
    EXPECT_EQ(r.trenutnaStarost, 0);
    EXPECT_EQ(r.trenutnaVelikost, 0.0f);
    EXPECT_EQ(r.trenutniRadij, 0.0f);
    EXPECT_EQ(r.trenutnaMoc, 0.0f);
    EXPECT_FALSE(r.jeDominirana);
    EXPECT_EQ(r.vlaznostTukaj, teren->terrainMoisture[k]);
    EXPECT_EQ(r.strminaTukaj, teren->terrainInclination[k]);
    EXPECT_EQ(r.sonceTukaj, teren->terrainSunniness[k]);
    EXPECT_EQ(r.veterTukaj, teren->terrainWindiness[k]);
    EXPECT_FLOAT_EQ(r.visinaTukajNormNadVodo, r.pozicija3D.y / teren->visinskaRazlikaNaTerenu);

    // Highest and lowest point of the terrain.
    const int z = teren->stTockX - 1;
    // Opposite corners of the grid. Dividing the height by the terrain's range gives exactly 1 at
    // the top and 0 at the bottom.
    CRastlina vrh(sim.rastlinskeVrste[0], Tocka2i(z, z), teren->pTerrainVertexData[z * 100 + z].pos);
    CRastlina dno(sim.rastlinskeVrste[0], Tocka2i(0, 0), teren->pTerrainVertexData[0].pos);
    EXPECT_FLOAT_EQ(vrh.visinaTukajNormNadVodo, 1.0f);
    EXPECT_FLOAT_EQ(dno.visinaTukajNormNadVodo, 0.0f);
}

TEST_F(Rastline, VigourIsTheProductOfTheClampedFactorsAndTheSlopeHarm)
{
    // Moisture need 1 with no tolerance: the factor is the moisture itself;
    // a large slope harm makes the slope term visible.
    CVrstaRastlin v = simtest::vrsta(teren.get(), 0);
    // Need 1, tolerance 0 and influence 1 turn the factor into 1 - (1 - moisture), which is the
    // moisture.
    v.vlaga = CPogoj(1.0f, 0.0f, 0.0f, 1.0f);
    v.skodljivostNaklona = 20.0f;
    CRastlina r(v, Tocka2i(50, 50), simtest::sredina(*teren, 50, 50));
    const float naklon = 20.0f * r.strminaTukaj;
    // On level ground the slope term would be 1 and the comparison below would say nothing about
    // it.
    ASSERT_GT(naklon, 0.0f);
    EXPECT_FLOAT_EQ(r.prodornost, r.vlaznostTukaj * (1.0f - naklon * naklon));

    // A factor above 1 or below 0 is clamped.
    v.vlaga = CPogoj(1.0f, 0.0f, 0.0f, -5.0f);
    v.skodljivostNaklona = 0.0f;
    CRastlina s(v, Tocka2i(50, 50), simtest::sredina(*teren, 50, 50));
    EXPECT_FLOAT_EQ(s.prodornost, 1.0f);
}

TEST_F(Rastline, AgeOfDeathSpansOldAgeToCertainDeath)
{
    struct Primer { int vrsta, najmanj, najvec; };
    // The age is the onset of old age plus the state modulo the years left: 10 + (0 to 14) for
    // species 0 and 200 + (0 to 49) for species 3. The age of certain death itself, 250 for
    // species 3, is not reached.
    for (const Primer& p : {Primer{0, 10, 24}, Primer{3, 200, 249}}) {
        float najmanj = 1e9f, najvec = -1e9f;
        for (int i = 0; i < 3000; ++i) {
            CRastlina r(sim.rastlinskeVrste[p.vrsta], Tocka2i(50, 50), simtest::sredina(*teren, 50, 50));
            najmanj = std::min(najmanj, r.umreNaKoraku);
            najvec = std::max(najvec, r.umreNaKoraku);
        }
        EXPECT_GE(najmanj, p.najmanj) << p.vrsta;
        EXPECT_EQ(najvec, p.najvec) << p.vrsta;
        // An odd state stays odd, so with an even bound only odd draws come.
        EXPECT_LE(najmanj, p.najmanj + 1) << p.vrsta;
    }
    // The draw comes from the time-of-death stream alone.
    CRastlina::randomCasSmrti = 1;
    CRastlina r(sim.rastlinskeVrste[0], Tocka2i(50, 50), simtest::sredina(*teren, 50, 50));
    // 69069 % 15 is 9, so this plant dies at step 19.
    EXPECT_EQ(r.umreNaKoraku, 10 + 69069 % 15);
    EXPECT_EQ(CRastlina::randomCasSmrti, 69069u);
}

TEST_F(Rastline, CrownsOverlapOnlyWhenTheRadiiExceedTheDistance)
{
    struct Primer { float r1, r2, razdalja; bool preseka; };
    const Primer primeri[] = {
        {0, 0, 0, false},  // size 0 never overlaps, not even in one point
        {0, 0, 3, false},
        {1, 2, 2.5f, true},
        {1, 2, 3, false},  // touching is not overlapping
        {0, 0.5f, 0.25f, true},
    };
    for (const Primer& p : primeri) {
        CRastlina a(sim.rastlinskeVrste[0], Tocka2i(50, 50), vilgo::Tocka(100, 5, 100));
        // The second plant stands directly above the first, so the distance has to include height;
        // measured on the map alone it would be 0.
        CRastlina b(sim.rastlinskeVrste[0], Tocka2i(50, 50), vilgo::Tocka(100, 5 + p.razdalja, 100));
        a.trenutniRadij = p.r1;
        b.trenutniRadij = p.r2;
        EXPECT_EQ(a.presekaRadijRastline(b), p.preseka) << p.r1 << " " << p.r2 << " " << p.razdalja;
        // Asked the other way round as well, because the answer must not depend on which plant
        // asks.
        EXPECT_EQ(b.presekaRadijRastline(a), p.preseka);
    }
}

TEST_F(Rastline, NewPlantJoinsItsListAndItsCell)
{
    CVrstaRastlin& v = sim.rastlinskeVrste[1];
    v.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(30, 40), simtest::sredina(*teren, 30, 40));
    v.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(30, 40), simtest::sredina(*teren, 30, 40, 1));
    ASSERT_EQ(v.ziviPrimerkiTeVrste.size(), 2u);
    // The cell holds pointers to the plants in the species' own list, so adding the second plant
    // must not move the first in memory. Both containers keep the order of arrival.
    const std::vector<CRastlina*>& celica = sim.rastlinePoTerenu[40 * 100 + 30];
    ASSERT_EQ(celica.size(), 2u);
    EXPECT_EQ(celica[0], &v.ziviPrimerkiTeVrste.front());
    EXPECT_EQ(celica[1], &v.ziviPrimerkiTeVrste.back());
    EXPECT_LT(v.ziviPrimerkiTeVrste.front().id, v.ziviPrimerkiTeVrste.back().id);
}
