/*
 * Checks how pending plants become living ones. dodajKomuliraneRastline adds its argument to the
 * species' pending amount, takes the whole plants out, and decides for each by one draw whether it
 * grows beside a living plant or anywhere on the plantable list. Parent, side and position come
 * from separate random streams, so a test can fix one decision or count draws by comparing a
 * stream with afterSteps. These streams are static: tests read them just before the call or set
 * them, and a new simulation resets them.
 */
#include "simfixture.h"

#include "ecosystem/simulation/data/ecosystemsimulationfactory.h"
#include "ecosystem/simulation/randomgenerator.h"
#include "ecosystem/simulation/sejaleckjerkolirastlinnateren.h"
#include "ecosystem/simulation/sejalecrastlinnateren.h"

#include <gtest/gtest.h>

#include <cstdlib>

using ecosystem::CEcosystemSimulation;
using ecosystem::CRandomGenerator;
using ecosystem::CSejalecKjerkoliRastlinNaTeren;
using ecosystem::CSejalecRastlinNaTeren;
using ecosystem::Tocka2i;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;

using simtest::afterSteps;

namespace {

// A state whose next draw picks the given side of a parent (0 above,
// 1 below, 2 left, 3 right).
std::uint64_t stateForSide(int side)
{
    // Steps a copy and returns the state before the step, because the code under test takes that
    // step itself. State 1 draws 69069, and 0.69069 * 4 = 2.76 cuts to side 2, so side 2 needs a
    // draw from 50000 to 74999.
    for (std::uint64_t s = 1;; ++s) {
        std::uint64_t t = s;
        if (static_cast<int>(CRandomGenerator::randomGenerator(100000, t) / 100000.0 * 4) == side)
            return s;
    }
}

class SeedingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        terrain = simtest::slopedTerrain();
        simtest::setUpByHand(sim, *terrain);
    }

    CVrstaRastlin& species() { return sim.rastlinskeVrste[0]; }

    // Tests change the plant area through this pointer and the simulation sees it, as both use the
    // same terrain object.
    std::unique_ptr<ecosystem::data::CTerrainData> terrain;
    CEcosystemSimulation sim;
};

} // namespace

TEST(Seeds, DefaultsAndSetting)
{
    CEcosystemSimulation sim;
    std::vector<std::uint64_t> defaults;
    for (std::uint64_t i = 1; i <= 13; ++i)
        defaults.push_back(i);
    EXPECT_EQ(sim.getRandomGeneratorSeeds(), defaults);

    std::vector<std::uint64_t> fresh;
    for (std::uint64_t i = 0; i < 13; ++i)
        fresh.push_back(1000 + 7 * i);
    std::vector<std::uint64_t> longer = fresh;
    longer.push_back(99);
    // Of the 14 values the first 13 are taken and the surplus 99 is ignored.
    sim.setRandomGeneratorSeeds(longer);
    EXPECT_EQ(sim.getRandomGeneratorSeeds(), fresh);
    // Each value reaches its own stream.
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, 1000u);
    // The value names the position in the list, counted from 0: 1021 = 1000 + 7 * 3 is seed 3,
    // 1035 is seed 5, 1077 seed 11 and 1084 seed 12.
    EXPECT_EQ(CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli, 1021u);
    EXPECT_EQ(ecosystem::data::CTerrainData::randomPozicije3DNovihRastlinJ, 1035u);
    EXPECT_EQ(sim.lifeFactors.randomSmrtiZaradiNeugodnostiNaklona, 1077u);
    EXPECT_EQ(CRastlina::randomCasSmrti, 1084u);

    // A list shorter than 13 is refused whole; not even its first three values are taken.
    sim.setRandomGeneratorSeeds({5, 5, 5});
    EXPECT_EQ(sim.getRandomGeneratorSeeds(), fresh);

    // The static streams are shared: a new simulation resets them.
    CEcosystemSimulation second;
    EXPECT_EQ(second.getRandomGeneratorSeeds(), defaults);
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, 1u);
}

TEST_F(SeedingTest, WithoutLivePlantsOnlyPlantsPlacedAnywhereSurvive)
{
    sim.rastlinskeVrste.clear();
    ecosystem::simulationFactory::CEcosystemSimulationFactory::buildPanonicVegetation(
        sim, terrain.get(), sim.getEntitiesStatistics());
    // A copy that replays the near-or-anywhere draws beside the code under test, so it must start
    // from the same state and draw exactly once for each pending plant.
    std::uint64_t stream0 = 1;
    CSejalecRastlinNaTeren::randomRastiBlizu = 1;
    for (CVrstaRastlin& v : sim.rastlinskeVrste) {
        int anywhere = 0;
        for (int i = 0; i < 5; ++i)
            if (!(v.delezRastiBlizuSvojeVrste > CRandomGenerator::randomGenerator(100000, stream0) / 100000.0))
                ++anywhere;
        const std::uint64_t stream3 = CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli;
        v.dodajKomuliraneRastline(5.0f, sim.rastlinePoTerenu);
        // A near decision without a living parent places nothing, yet uses up its pending plant.
        // Plants placed anywhere in the same call do not serve as parents, since the near ones are
        // handled first.
        EXPECT_EQ(static_cast<int>(v.ziviPrimerkiTeVrste.size()), anywhere) << v.tip;
        EXPECT_EQ(v.komulacijaPrihajajocihRastlin, 0.0f);
        EXPECT_EQ(CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli, afterSteps(stream3, anywhere));
        for (const CRastlina& r : v.ziviPrimerkiTeVrste)
            EXPECT_TRUE(std::find(terrain->nonWaterIndexes.begin(), terrain->nonWaterIndexes.end(),
                                  r.pozicijaMap2D.y * 100 + r.pozicijaMap2D.x)
                        != terrain->nonWaterIndexes.end());
    }
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, stream0);
}

TEST_F(SeedingTest, NearCellMustLieInTheInclusivePlantArea)
{
    struct Case { int x, y, side; bool accepted; };
    const Case cases[] = {
        {74, 50, 3, true},   // into column 75, the last of the area
        {75, 50, 3, false},  // column 76 lies beyond it
        {25, 50, 2, false},  // column 24
        {26, 50, 2, true},
        {50, 74, 1, true},   // row 75
        {50, 75, 1, false},
        {50, 25, 0, false},  // row 24
    };
    // Draws stay below 1, so a share of 1 sends every pending plant next to a living one.
    species().delezRastiBlizuSvojeVrste = 1.0f;
    for (const Case& p : cases) {
        // With a single living plant the choice of parent is forced, and the side stream alone
        // decides the cell.
        species().ziviPrimerkiTeVrste.clear();
        species().dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(p.x, p.y), simtest::centre(*terrain, p.x, p.y));
        CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini = stateForSide(p.side);
        species().dodajKomuliraneRastline(1.0f, sim.rastlinePoTerenu);
        ASSERT_EQ(species().ziviPrimerkiTeVrste.size(), p.accepted ? 2u : 1u) << p.x << "," << p.y;
        if (p.accepted) {
            const Tocka2i c = species().ziviPrimerkiTeVrste.back().pozicijaMap2D;
            EXPECT_EQ(std::abs(c.x - p.x) + std::abs(c.y - p.y), 1);
        }
    }
}

TEST_F(SeedingTest, NearCellBeyondTheGridIsDroppedWhateverThePlantArea)
{
    // The area includes its upper bound when a near cell is checked, so column 100 would pass
    // although the grid ends at 99. Only a separate check against the grid can drop it; in row 99
    // its index would be 10000, one past the last cell.
    terrain->lupaXmin = terrain->lupaYmin = 0;
    terrain->lupaXmax = terrain->lupaYmax = 100;
    species().delezRastiBlizuSvojeVrste = 1.0f;
    for (int side : {0, 1, 2, 3}) {
        species().ziviPrimerkiTeVrste.clear();
        const int x = side == 2 ? 0 : 99, y = side == 0 ? 0 : 99;
        species().dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(x, y), simtest::centre(*terrain, x, y));
        CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini = stateForSide(side);
        species().dodajKomuliraneRastline(1.0f, sim.rastlinePoTerenu);
        EXPECT_EQ(species().ziviPrimerkiTeVrste.size(), 1u) << side;
    }
}

TEST_F(SeedingTest, FractionOfPendingPlantsCarriesOver)
{
    const std::uint64_t stream0 = CSejalecRastlinNaTeren::randomRastiBlizu;
    // 2.7 gives two whole plants and two draws, and 0.7 stays. Adding 0.2 makes 0.9, still no
    // whole plant, so the second call must not draw.
    species().dodajKomuliraneRastline(2.7f, sim.rastlinePoTerenu);
    EXPECT_NEAR(species().komulacijaPrihajajocihRastlin, 0.7f, 1e-6);
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, afterSteps(stream0, 2));
    species().dodajKomuliraneRastline(0.2f, sim.rastlinePoTerenu);
    EXPECT_NEAR(species().komulacijaPrihajajocihRastlin, 0.9f, 1e-6);
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, afterSteps(stream0, 2));
}

TEST_F(SeedingTest, EmptyPlantableListPlacesNothingAndDrawsNothing)
{
    // The plantable list leaves the upper bounds out, unlike the check of near cells, so equal
    // bounds leave it empty. It does not follow a change of the area by itself and has to be
    // rebuilt.
    terrain->lupaXmax = terrain->lupaXmin;
    terrain->buildNonwaterIndexes();
    ASSERT_TRUE(terrain->nonWaterIndexes.empty());
    species().delezRastiBlizuSvojeVrste = 0.0f;
    const std::uint64_t stream3 = CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli;
    const std::uint64_t stream4 = ecosystem::data::CTerrainData::randomPozicije3DNovihRastlinI;
    species().dodajKomuliraneRastline(3.0f, sim.rastlinePoTerenu);
    EXPECT_TRUE(species().ziviPrimerkiTeVrste.empty());
    // The three plants are used up although none was placed; they are not kept for a later call.
    EXPECT_EQ(species().komulacijaPrihajajocihRastlin, 0.0f);
    EXPECT_EQ(CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli, stream3);
    EXPECT_EQ(ecosystem::data::CTerrainData::randomPozicije3DNovihRastlinI, stream4);
}

TEST_F(SeedingTest, NearPlantsComeFirstInParentOrderThenPlantsPlacedAnywhere)
{
    // The parents stand far enough apart that no cell is next to two of them, so a neighbour's
    // parent is unambiguous.
    const Tocka2i parents[] = {{30, 30}, {50, 60}, {70, 40}};
    for (const Tocka2i& c : parents)
        species().dodajNovPrimerek(sim.rastlinePoTerenu, c, simtest::centre(*terrain, c.x, c.y));
    species().delezRastiBlizuSvojeVrste = 0.6f;

    const std::uint64_t stream0 = CSejalecRastlinNaTeren::randomRastiBlizu;
    const std::uint64_t stream1 = CSejalecRastlinNaTeren::randomIzbireBliznjeRastline;
    const std::uint64_t stream2 = CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini;
    const std::uint64_t stream3 = CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli;
    const std::uint64_t stream5 = ecosystem::data::CTerrainData::randomPozicije3DNovihRastlinJ;
    // With a share of 0.6, about 24 of the 40 should be near ones, enough to test the order within
    // both groups.
    species().dodajKomuliraneRastline(40.0f, sim.rastlinePoTerenu);

    // Classify every new plant: the index of the parent it stands next to,
    // or -1 for one placed anywhere.
    std::vector<int> kind;
    auto it = species().ziviPrimerkiTeVrste.begin();
    // New plants are appended, so the three parents lead the list and are skipped.
    std::advance(it, 3);
    for (; it != species().ziviPrimerkiTeVrste.end(); ++it) {
        int k = -1;
        for (int s = 0; s < 3; ++s)
            if (std::abs(it->pozicijaMap2D.x - parents[s].x) + std::abs(it->pozicijaMap2D.y - parents[s].y) == 1)
                k = s;
        kind.push_back(k);
    }
    const int nearby = static_cast<int>(std::count_if(kind.begin(), kind.end(), [](int k) { return k >= 0; }));
    const int anywhere = static_cast<int>(kind.size()) - nearby;
    ASSERT_GT(nearby, 3);
    ASSERT_GT(anywhere, 3);
    for (size_t i = 1; i < kind.size(); ++i) {
        // Nothing near after the first placed anywhere; parents ascending.
        if (kind[i - 1] < 0) {
            EXPECT_LT(kind[i], 0) << i;
        } else if (kind[i] >= 0) {
            // Equal neighbours are allowed, since one parent can receive several plants. The order
            // follows the parents' list, not the order in which the parents were drawn.
            EXPECT_LE(kind[i - 1], kind[i]) << i;
        }
    }

    // Every near decision drew a parent and a side; all near cells lie in the
    // plant area, so every plant got a position.
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, afterSteps(stream0, 40));
    EXPECT_EQ(CSejalecRastlinNaTeren::randomIzbireBliznjeRastline, afterSteps(stream1, nearby));
    EXPECT_EQ(CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini, afterSteps(stream2, nearby));
    EXPECT_EQ(CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli, afterSteps(stream3, anywhere));
    // The position within a cell is drawn once per placed plant, on both paths, so this stream
    // moves by the sum.
    EXPECT_EQ(ecosystem::data::CTerrainData::randomPozicije3DNovihRastlinJ, afterSteps(stream5, nearby + anywhere));
}
