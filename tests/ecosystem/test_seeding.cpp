/*
 * Checks how new plants get their cells and how many numbers each random stream gives up on the
 * way. A pending amount is added to a species, whole plants are taken from it, and each goes
 * either beside a living parent or to a cell from the plantable list. The planting streams are
 * static, so a test reads a stream before planting and compares it afterwards with the same state
 * moved on by the expected number of draws. Some tests set a stream by hand to force one choice.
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

using simtest::poKorakih;

namespace {

// A state whose next draw picks the given side of a parent (0 above,
// 1 below, 2 left, 3 right).
std::uint64_t stanjeZaStran(int stran)
{
    // Tries states from 1 upwards on a copy, so the returned state is still one draw before the
    // wanted side. State 1 draws 69069, and 69069 / 100000 * 4 = 2.76 gives side 2; state 4 draws
    // 76276, which gives 3.05 and side 3. A side outside 0 to 3 would loop forever.
    for (std::uint64_t s = 1;; ++s) {
        std::uint64_t t = s;
        if (static_cast<int>(CRandomGenerator::randomGenerator(100000, t) / 100000.0 * 4) == stran)
            return s;
    }
}

class Sejanje : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teren = simtest::nagib();
        simtest::pripraviRocno(sim, *teren);
    }

    CVrstaRastlin& vrsta() { return sim.rastlinskeVrste[0]; }

    // Declared before sim, so the terrain is destroyed after the simulation that was set up on it.
    std::unique_ptr<ecosystem::data::CTerrainData> teren;
    CEcosystemSimulation sim;
};

} // namespace

TEST(Seeds, DefaultsAndSetting)
{
    CEcosystemSimulation sim;
    std::vector<std::uint64_t> privzeto;
    for (std::uint64_t i = 1; i <= 13; ++i)
        privzeto.push_back(i);
    EXPECT_EQ(sim.getRandomGeneratorSeeds(), privzeto);

    std::vector<std::uint64_t> nova;
    for (std::uint64_t i = 0; i < 13; ++i)
        nova.push_back(1000 + 7 * i);
    // With fourteen values the first 13 are taken and the last is ignored, while a list that is
    // too short, like the three values further down, changes nothing.
    std::vector<std::uint64_t> daljsa = nova;
    daljsa.push_back(99);
    sim.setRandomGeneratorSeeds(daljsa);
    EXPECT_EQ(sim.getRandomGeneratorSeeds(), nova);
    // Each value reaches its own stream.
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, 1000u);
    // Stream i got 1000 + 7 * i, so 1021 belongs to index 3, 1035 to index 5, 1077 to index 11 and
    // 1084 to index 12.
    EXPECT_EQ(CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli, 1021u);
    EXPECT_EQ(ecosystem::data::CTerrainData::randomPozicije3DNovihRastlinJ, 1035u);
    EXPECT_EQ(sim.lifeFactors.randomSmrtiZaradiNeugodnostiNaklona, 1077u);
    EXPECT_EQ(CRastlina::randomCasSmrti, 1084u);

    sim.setRandomGeneratorSeeds({5, 5, 5});
    EXPECT_EQ(sim.getRandomGeneratorSeeds(), nova);

    // The static streams are shared: a new simulation resets them.
    CEcosystemSimulation druga;
    EXPECT_EQ(druga.getRandomGeneratorSeeds(), privzeto);
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, 1u);
}

TEST_F(Sejanje, WithoutLivePlantsOnlyPlantsPlacedAnywhereSurvive)
{
    sim.rastlinskeVrste.clear();
    ecosystem::simulationFactory::CEcosystemSimulationFactory::buildPanonicVegetation(
        sim, teren.get(), sim.getEntitiesStatistics());
    // A local stream started from the same state predicts each near-or-anywhere decision before
    // the species makes it. It runs on through all species, as the static one does.
    std::uint64_t tok0 = 1;
    CSejalecRastlinNaTeren::randomRastiBlizu = 1;
    for (CVrstaRastlin& v : sim.rastlinskeVrste) {
        int kjerkoli = 0;
        for (int i = 0; i < 5; ++i)
            if (!(v.delezRastiBlizuSvojeVrste > CRandomGenerator::randomGenerator(100000, tok0) / 100000.0))
                ++kjerkoli;
        const std::uint64_t tok3 = CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli;
        // With no living plant to stand beside, a plant decided as near is lost, yet it still uses
        // up its part of the pending amount: 5 pending leave 0 however many survive.
        v.dodajKomuliraneRastline(5.0f, sim.rastlinePoTerenu);
        EXPECT_EQ(static_cast<int>(v.ziviPrimerkiTeVrste.size()), kjerkoli) << v.tip;
        EXPECT_EQ(v.komulacijaPrihajajocihRastlin, 0.0f);
        EXPECT_EQ(CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli, poKorakih(tok3, kjerkoli));
        for (const CRastlina& r : v.ziviPrimerkiTeVrste)
            EXPECT_TRUE(std::find(teren->nonWaterIndexes.begin(), teren->nonWaterIndexes.end(),
                                  r.pozicijaMap2D.y * 100 + r.pozicijaMap2D.x)
                        != teren->nonWaterIndexes.end());
    }
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, tok0);
}

TEST_F(Sejanje, NearCellMustLieInTheInclusivePlantArea)
{
    struct Primer { int x, y, stran; bool sprejeta; };
    const Primer primeri[] = {
        {74, 50, 3, true},   // into column 75, the last of the area
        {75, 50, 3, false},  // column 76 lies beyond it
        {25, 50, 2, false},  // column 24
        {26, 50, 2, true},
        {50, 74, 1, true},   // row 75
        {50, 75, 1, false},
        {50, 25, 0, false},  // row 24
    };
    // A share of 1 exceeds the largest possible draw, 0.99999, so each pending plant is sent
    // beside a parent.
    vrsta().delezRastiBlizuSvojeVrste = 1.0f;
    for (const Primer& p : primeri) {
        // The plant added next must be the only possible parent, otherwise the forced side could
        // apply to another cell.
        vrsta().ziviPrimerkiTeVrste.clear();
        vrsta().dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(p.x, p.y), simtest::sredina(*teren, p.x, p.y));
        CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini = stanjeZaStran(p.stran);
        vrsta().dodajKomuliraneRastline(1.0f, sim.rastlinePoTerenu);
        // Two plants are the parent and the new one. A refused cell leaves just the parent, as no
        // other side is tried.
        ASSERT_EQ(vrsta().ziviPrimerkiTeVrste.size(), p.sprejeta ? 2u : 1u) << p.x << "," << p.y;
        if (p.sprejeta) {
            const Tocka2i c = vrsta().ziviPrimerkiTeVrste.back().pozicijaMap2D;
            EXPECT_EQ(std::abs(c.x - p.x) + std::abs(c.y - p.y), 1);
        }
    }
}

TEST_F(Sejanje, NearCellBeyondTheGridIsDroppedWhateverThePlantArea)
{
    // The area includes its upper limit, so 100 would admit column 100 and only the grid's own
    // bound can reject it. In row 99 that column would be index 99 * 100 + 100 = 10000, one past
    // the last cell.
    teren->lupaXmin = teren->lupaYmin = 0;
    teren->lupaXmax = teren->lupaYmax = 100;
    vrsta().delezRastiBlizuSvojeVrste = 1.0f;
    for (int stran : {0, 1, 2, 3}) {
        vrsta().ziviPrimerkiTeVrste.clear();
        // Puts the parent on the edge that the side points across: side 0 starts in row 0 and aims
        // at row -1, side 3 starts in column 99 and aims at column 100.
        const int x = stran == 2 ? 0 : 99, y = stran == 0 ? 0 : 99;
        vrsta().dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(x, y), simtest::sredina(*teren, x, y));
        CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini = stanjeZaStran(stran);
        vrsta().dodajKomuliraneRastline(1.0f, sim.rastlinePoTerenu);
        EXPECT_EQ(vrsta().ziviPrimerkiTeVrste.size(), 1u) << stran;
    }
}

TEST_F(Sejanje, FractionOfPendingPlantsCarriesOver)
{
    const std::uint64_t tok0 = CSejalecRastlinNaTeren::randomRastiBlizu;
    vrsta().dodajKomuliraneRastline(2.7f, sim.rastlinePoTerenu);
    // From 2.7 two plants are decided and 0.7 stays. Adding 0.2 makes 0.9, still below one plant,
    // so the second call must not touch the stream.
    EXPECT_NEAR(vrsta().komulacijaPrihajajocihRastlin, 0.7f, 1e-6);
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, poKorakih(tok0, 2));
    vrsta().dodajKomuliraneRastline(0.2f, sim.rastlinePoTerenu);
    EXPECT_NEAR(vrsta().komulacijaPrihajajocihRastlin, 0.9f, 1e-6);
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, poKorakih(tok0, 2));
}

TEST_F(Sejanje, EmptyPlantableListPlacesNothingAndDrawsNothing)
{
    // The plantable list runs up to but not including lupaXmax, so equal limits leave it empty. It
    // is stored, so it has to be rebuilt after the limits change.
    teren->lupaXmax = teren->lupaXmin;
    teren->buildNonwaterIndexes();
    ASSERT_TRUE(teren->nonWaterIndexes.empty());
    vrsta().delezRastiBlizuSvojeVrste = 0.0f;
    const std::uint64_t tok3 = CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli;
    const std::uint64_t tok4 = ecosystem::data::CTerrainData::randomPozicije3DNovihRastlinI;
    // The three plants are used up although none finds a cell, so they do not pile up for a later
    // call.
    vrsta().dodajKomuliraneRastline(3.0f, sim.rastlinePoTerenu);
    EXPECT_TRUE(vrsta().ziviPrimerkiTeVrste.empty());
    EXPECT_EQ(vrsta().komulacijaPrihajajocihRastlin, 0.0f);
    EXPECT_EQ(CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli, tok3);
    EXPECT_EQ(ecosystem::data::CTerrainData::randomPozicije3DNovihRastlinI, tok4);
}

TEST_F(Sejanje, NearPlantsComeFirstInParentOrderThenPlantsPlacedAnywhere)
{
    // The parents stand far enough apart that no cell is next to two of them, which keeps the
    // classification below unambiguous.
    const Tocka2i starsi[] = {{30, 30}, {50, 60}, {70, 40}};
    for (const Tocka2i& c : starsi)
        vrsta().dodajNovPrimerek(sim.rastlinePoTerenu, c, simtest::sredina(*teren, c.x, c.y));
    vrsta().delezRastiBlizuSvojeVrste = 0.6f;

    // The states are read once the parents are in place, so only the draws made for the batch of
    // 40 are counted.
    const std::uint64_t tok0 = CSejalecRastlinNaTeren::randomRastiBlizu;
    const std::uint64_t tok1 = CSejalecRastlinNaTeren::randomIzbireBliznjeRastline;
    const std::uint64_t tok2 = CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini;
    const std::uint64_t tok3 = CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli;
    const std::uint64_t tok5 = ecosystem::data::CTerrainData::randomPozicije3DNovihRastlinJ;
    vrsta().dodajKomuliraneRastline(40.0f, sim.rastlinePoTerenu);

    // Classify every new plant: the index of the parent it stands next to,
    // or -1 for one placed anywhere.
    std::vector<int> razred;
    auto it = vrsta().ziviPrimerkiTeVrste.begin();
    // New plants are appended, so the three parents are still at the front and are skipped.
    std::advance(it, 3);
    for (; it != vrsta().ziviPrimerkiTeVrste.end(); ++it) {
        int k = -1;
        for (int s = 0; s < 3; ++s)
            if (std::abs(it->pozicijaMap2D.x - starsi[s].x) + std::abs(it->pozicijaMap2D.y - starsi[s].y) == 1)
                k = s;
        razred.push_back(k);
    }
    const int blizu = static_cast<int>(std::count_if(razred.begin(), razred.end(), [](int k) { return k >= 0; }));
    const int kjerkoli = static_cast<int>(razred.size()) - blizu;
    // Both groups need several members, or the order checks below would pass without testing much.
    ASSERT_GT(blizu, 3);
    ASSERT_GT(kjerkoli, 3);
    for (size_t i = 1; i < razred.size(); ++i) {
        // Nothing near after the first placed anywhere; parents ascending.
        if (razred[i - 1] < 0) {
            EXPECT_LT(razred[i], 0) << i;
        } else if (razred[i] >= 0) {
            EXPECT_LE(razred[i - 1], razred[i]) << i;
        }
    }

    // Every near decision drew a parent and a side; all near cells lie in the
    // plant area, so every plant got a position.
    EXPECT_EQ(CSejalecRastlinNaTeren::randomRastiBlizu, poKorakih(tok0, 40));
    EXPECT_EQ(CSejalecRastlinNaTeren::randomIzbireBliznjeRastline, poKorakih(tok1, blizu));
    EXPECT_EQ(CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini, poKorakih(tok2, blizu));
    EXPECT_EQ(CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli, poKorakih(tok3, kjerkoli));
    // This stream gives one number per placed plant, whether near a parent or anywhere.
    EXPECT_EQ(ecosystem::data::CTerrainData::randomPozicije3DNovihRastlinJ, poKorakih(tok5, blizu + kjerkoli));
}
