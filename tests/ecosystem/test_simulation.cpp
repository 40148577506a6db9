/*
 * Runs the ecosystem simulation both as whole steps and as single phases, and checks growth,
 * death, competition, random draws and statistics. Whole runs start from setTerrainData and
 * simulateNextStep and are judged by plant counts, the log and the grid. The phase tests place
 * plants by hand and call the growth or the killing directly, so that one rule decides the result.
 * The lists own the plants while the grid cells hold pointers to them, so the two must be emptied
 * together. Draws are counted by comparing a random stream's state with poKorakih, which gives the
 * state a number of draws later.
 */
#include "simfixture.h"

#include "ecosystem/simulation/data/ecosystemsimulationfactory.h"
#include "ecosystem/simulation/randomgenerator.h"
#include "ecosystem/simulation/sejalecrastlinnateren.h"

#include <gtest/gtest.h>

using ecosystem::CEcosystemSimulation;
using ecosystem::CRandomGenerator;
using ecosystem::Tocka2i;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;

using simtest::poKorakih;

namespace {

std::vector<int> stevila(const CEcosystemSimulation& sim)
{
    std::vector<int> n;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste)
        n.push_back(static_cast<int>(v.ziviPrimerkiTeVrste.size()));
    return n;
}

// Every live plant is in the cell of its own position in the grid, once,
// and the grid holds nothing else.
void preveriMrezo(const CEcosystemSimulation& sim)
{
    // First half of the check: whatever the grid holds lies in the cell y * w + x of its own
    // position. The ASSERTs leave only this helper, not the test that called it.
    size_t vMrezi = 0;
    const int w = sim.terrainData->stTockX;
    for (int c = 0; c < w * sim.terrainData->stTockY; ++c) {
        for (const CRastlina* r : sim.rastlinePoTerenu[c]) {
            ASSERT_EQ(r->pozicijaMap2D.y * w + r->pozicijaMap2D.x, c);
            ++vMrezi;
        }
    }
    size_t vSeznamih = 0;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste) {
        for (const CRastlina& r : v.ziviPrimerkiTeVrste) {
            const std::vector<CRastlina*>& celica = sim.rastlinePoTerenu[r.pozicijaMap2D.y * w + r.pozicijaMap2D.x];
            ASSERT_EQ(std::count(celica.begin(), celica.end(), &r), 1);
            ++vSeznamih;
        }
    }
    // Each listed plant was found once in its cell, so equal totals mean that the grid has no
    // further pointer, such as one to a plant already erased.
    EXPECT_EQ(vMrezi, vSeznamih);
}

// Gives its tests one species on a sloping terrain, without taking a step, so that they can set a
// plant's state and run a single phase on it.
class Korak : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teren = simtest::nagib();
        simtest::pripraviRocno(sim, *teren, 1);
    }

    // Places a plant, shifted by dx and dz from the middle of its cell, and returns a reference
    // that stays valid while others are added, because list elements do not move. The fixed values
    // make plants equal: with strength 0.5 and radius 2 each, two crowns overlap below a distance
    // of 4.
    CRastlina& posadi(int x, int y, float dx = 0, float dz = 0)
    {
        sim.rastlinskeVrste[0].dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(x, y),
                                                simtest::sredina(*teren, x, y, dx, dz));
        CRastlina& r = sim.rastlinskeVrste[0].ziviPrimerkiTeVrste.back();
        r.prodornost = 1.0f;
        // Far beyond the ages reached here, so age kills only where a test lowers it.
        r.umreNaKoraku = 1000.0f;
        r.trenutnaMoc = 0.5f;
        r.trenutniRadij = 2.0f;
        r.trenutnaVelikost = 0.5f;
        return r;
    }

    auto& rastline() { return sim.rastlinskeVrste[0].ziviPrimerkiTeVrste; }

    // Declared before sim, so that it is destroyed after it and the terrain outlives the
    // simulation set up on it.
    std::unique_ptr<ecosystem::data::CTerrainData> teren;
    CEcosystemSimulation sim;
};

} // namespace

TEST(Simulation, FirstStepsOfAFreshSimulation)
{
    auto teren = simtest::nagib();
    CEcosystemSimulation sim;
    sim.setTerrainData(*teren);
    EXPECT_FALSE(sim.simulationRunning);
    // The number is -1 until the first step, which takes it straight to 1 and not to 0.
    EXPECT_EQ(sim.simulationStepNr, -1);

    sim.simulateNextStep();
    EXPECT_TRUE(sim.simulationRunning);
    EXPECT_EQ(sim.simulationStepNr, 1);
    ASSERT_EQ(sim.rastlinskeVrste.size(), 5u);
    EXPECT_EQ(sim.najvecjaMoznaStarostRastline, 250);
    for (const CVrstaRastlin& v : sim.rastlinskeVrste) {
        EXPECT_FLOAT_EQ(v.komulacijaSemen, 0.2f);
        EXPECT_EQ(v.komulacijaPrihajajocihRastlin, 0.0f);
        for (const CRastlina& r : v.ziviPrimerkiTeVrste)
            EXPECT_EQ(r.trenutnaStarost, 1);
    }

    // The second step handles exactly one pending plant per species.
    const std::uint64_t tok0 = ecosystem::CSejalecRastlinNaTeren::randomRastiBlizu;
    sim.simulateNextStep();
    EXPECT_EQ(sim.simulationStepNr, 2);
    // One draw for each of the five species moves the shared static stream five places.
    EXPECT_EQ(ecosystem::CSejalecRastlinNaTeren::randomRastiBlizu, poKorakih(tok0, 5));

    const auto& grafi = *sim.getEntitiesStatistics()->getGrafiStevilaRastlin();
    ASSERT_EQ(grafi.size(), 5u);
    const std::vector<int> n = stevila(sim);
    int skupaj = 0;
    for (size_t i = 0; i < 5; ++i) {
        // Each graph gains one point a step, so point 1 is the count after step 2.
        ASSERT_EQ(grafi[i]->kontrolneTocke.size(), 2u);
        EXPECT_EQ(grafi[i]->kontrolneTocke[1].y, n[i]);
        skupaj += n[i];
    }
    const std::string log = sim.getEntitiesStatistics()->getLogText();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // log begins with "@2:".
    EXPECT_EQ(log.rfind("@2:", 0), 0u) << log;
    EXPECT_NE(log.find("||  nrPlants=" + std::to_string(skupaj)), std::string::npos) << log;
    preveriMrezo(sim);
}

TEST(Simulation, RunsAreRepeatableAndTheGridStaysConsistent)
{
    auto teren = simtest::nagib();
    std::vector<std::vector<int>> prvi;
    {
        CEcosystemSimulation sim;
        sim.setTerrainData(*teren);
        for (int k = 0; k < 45; ++k) {
            sim.simulateNextStep();
            // Counts are kept after every step, so a difference in the second run is reported at
            // the step where it first shows.
            prvi.push_back(stevila(sim));
        }
        preveriMrezo(sim);
        const auto* s = sim.getEntitiesStatistics();
        EXPECT_GT(s->umrliZaradiDominiranosti, 0);
        EXPECT_GT(s->umrliOstalo, 0);
        EXPECT_EQ(s->umrliSkupaj, s->umrliZaradiDominiranosti + s->umrliOstalo);
    }
    int skupaj = 0;
    for (int n : prvi.back())
        skupaj += n;
    // Guards against two runs that agree only because hardly anything grew.
    EXPECT_GT(skupaj, 100);

    CEcosystemSimulation sim;
    sim.setTerrainData(*teren);
    for (int k = 0; k < 45; ++k) {
        sim.simulateNextStep();
        ASSERT_EQ(stevila(sim), prvi[k]) << "step " << k + 1;
    }
}

TEST_F(Korak, BushGrowsToMaturityThenToFullSize)
{
    sim.rastlinskeVrste.clear();
    ecosystem::simulationFactory::CEcosystemSimulationFactory::buildPanonicVegetation(sim, teren.get(), nullptr);
    // The strength is divided by this age, which gives the factor 25 / 250 = 0.1 expected below.
    sim.najvecjaMoznaStarostRastline = 250;
    CVrstaRastlin& grm = sim.rastlinskeVrste[0];
    grm.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(50, 50), simtest::sredina(*teren, 50, 50));
    CRastlina& r = grm.ziviPrimerkiTeVrste.back();
    r.prodornost = 0.5f;
    float pricakovana = 0.0f;
    for (int starost = 0; starost < 12; ++starost) {
        // Three steps of 0.8 / 3 bring the bush to 0.8 at maturity, seven of 0.2 / 7 bring it to
        // 1, and the last two add nothing.
        pricakovana += starost < 3 ? 0.8f / 3 : starost < 10 ? 0.2f / 7 : 0.0f;
        sim.zrastiVseRastlineInDolociMoci();
        EXPECT_NEAR(r.trenutnaVelikost, pricakovana, 1e-5) << starost;
        EXPECT_EQ(r.trenutniRadij, r.trenutnaVelikost);
        EXPECT_EQ(r.trenutnaStarost, starost + 1);
        // Strength: 25 / 250 of vigour times size; mature plants add theirs
        // to the seed accumulation.
        EXPECT_FLOAT_EQ(r.trenutnaMoc, 0.1f * 0.5f * r.trenutnaVelikost);
        // The accumulation starts again from 0.2 at each growth and does not pile up over the
        // steps. At age 3 the size is about 0.829 and the strength 0.041, so 0.241 is expected.
        EXPECT_FLOAT_EQ(grm.komulacijaSemen, starost >= 3 ? 0.2f + r.trenutnaMoc : 0.2f);
    }
    EXPECT_NEAR(r.trenutnaVelikost, 1.0f, 1e-5);
}

TEST_F(Korak, DominatedPlantLosesItsVigourAndDoesNotGrow)
{
    CRastlina& r = posadi(50, 50);
    r.prodornost = 0.7f;
    r.jeDominirana = true;
    sim.zrastiVseRastlineInDolociMoci();
    EXPECT_EQ(r.prodornost, 0.0f);
    EXPECT_EQ(r.trenutnaVelikost, 0.5f);
    // The strength stays as planted: worked out again from a vigour of 0 it would be 0. Only the
    // age moves on.
    EXPECT_EQ(r.trenutnaMoc, 0.5f);
    EXPECT_EQ(r.trenutnaStarost, 1);
}

TEST_F(Korak, EqualNeighboursDominateEachOther)
{
    CRastlina& a = posadi(50, 50);
    CRastlina& b = posadi(50, 50, 1.0f);
    const std::uint64_t tok6 = sim.lifeFactors.randomSmrtiZaradiDominiranosti;
    sim.pobijRastline();
    // Equal strength is enough to be dominated, so a tie marks both plants, and each of them draws
    // once for its death.
    EXPECT_TRUE(a.jeDominirana);
    EXPECT_TRUE(b.jeDominirana);
    EXPECT_EQ(rastline().size(), 2u);
    EXPECT_EQ(sim.lifeFactors.randomSmrtiZaradiDominiranosti, poKorakih(tok6, 2));

    // Certain death when dominated: the first dies, and the second, no longer
    // seeing it, is not dominated.
    sim.rastlinskeVrste[0].verjetnostUmrtjaObDominiranosti = 1.0f;
    sim.pobijRastline();
    // The plant a has been erased and its reference must not be read any more. Addresses tell
    // which of the two is left.
    ASSERT_EQ(rastline().size(), 1u);
    EXPECT_EQ(&rastline().front(), &b);
    EXPECT_FALSE(b.jeDominirana);
    EXPECT_EQ(sim.getEntitiesStatistics()->umrliZaradiDominiranosti, 1);
    EXPECT_EQ(sim.getEntitiesStatistics()->umrliOstalo, 0);
    preveriMrezo(sim);
}

TEST_F(Korak, AWeakPlantSeesOnlyTheStrongerNeighboursStillAliveAtItsTest)
{
    // c, tested last, is overlapped by the stronger a and b, tested before
    // it; a and b do not overlap each other. Whichever of them die of age
    // before c's test no longer dominate it.
    struct Primer { bool aUmre, bUmre, cDominirana; };
    const Primer primeri[] = {
        {false, false, true}, {true, false, true}, {false, true, true}, {true, true, false}};
    for (const Primer& p : primeri) {
        // The cells point at the plants of this list, so they have to be emptied with it, or the
        // next case would search plants that no longer exist.
        rastline().clear();
        for (int k = 0; k < 10000; ++k)
            sim.rastlinePoTerenu[k].clear();
        CRastlina& a = posadi(50, 50, -3.0f);
        CRastlina& b = posadi(50, 50, 3.0f);
        CRastlina& c = posadi(50, 50);
        a.trenutnaMoc = b.trenutnaMoc = 0.9f;
        c.trenutnaMoc = 0.1f;
        // Between a and b the radii add up to 3 at a distance of 6, so they do not meet. Each
        // reaches c, since 1.5 + 2 = 3.5 is more than the distance of 3.
        a.trenutniRadij = b.trenutniRadij = 1.5f;
        if (p.aUmre)
            a.umreNaKoraku = 0.0f;
        if (p.bUmre)
            b.umreNaKoraku = 0.0f;
        sim.pobijRastline();
        EXPECT_EQ(c.jeDominirana, p.cDominirana) << p.aUmre << p.bUmre;
        // The flags count as 0 or 1: when both die, 3 - 1 - 1 leaves only c, which survives being
        // dominated.
        EXPECT_EQ(rastline().size(), 3u - p.aUmre - p.bUmre);
    }
}

TEST_F(Korak, CompetitionSeesOnlyThePlantsOfTheGrid)
{
    // A plant of the list left out of the grid is seen by no one, though it
    // still searches the grid itself.
    CRastlina& a = posadi(50, 50);
    // Equal to a and close to it, so with both in the grid each would be dominated.
    CRastlina& b = posadi(50, 50, 1.0f);
    auto& celica = sim.rastlinePoTerenu[50 * 100 + 50];
    celica.erase(std::find(celica.begin(), celica.end(), &a));
    sim.pobijRastline();
    EXPECT_TRUE(a.jeDominirana);
    EXPECT_FALSE(b.jeDominirana);
}

TEST_F(Korak, WeakerPlantIsDominatedOnlyByAStrongerOverlappingCrown)
{
    struct Primer { float mocB, razdalja; bool aDominirana, bDominirana; };
    // The first plant keeps the strength 0.5 and radius 2 of posadi, so 0.6 makes b the stronger
    // and 0.4 the weaker. The overlap is strict: 3.9 is below 2 + 2, while 4.0 is not.
    const Primer primeri[] = {
        {0.6f, 1.0f, true, false},
        {0.4f, 1.0f, false, true},
        {0.6f, 4.0f, false, false},  // radii 2 + 2 only touch
        {0.6f, 3.9f, true, false},
    };
    for (const Primer& p : primeri) {
        rastline().clear();
        for (int c = 0; c < 10000; ++c)
            sim.rastlinePoTerenu[c].clear();
        CRastlina& a = posadi(50, 50);
        CRastlina& b = posadi(50, 50, p.razdalja);
        b.trenutnaMoc = p.mocB;
        sim.pobijRastline();
        EXPECT_EQ(a.jeDominirana, p.aDominirana) << p.mocB << " " << p.razdalja;
        EXPECT_EQ(b.jeDominirana, p.bDominirana) << p.mocB << " " << p.razdalja;
    }
}

TEST_F(Korak, CompetitionSearchesOnlyTheNeighbourhoodInsideTheGrid)
{
    // Crowns large enough to reach anywhere; only the cells searched count.
    struct Primer { int x, y, sx, sy; bool dominirana; };
    // A neighbour counts one cell away, also diagonally, as (98,49) is from (99,50), but not two
    // cells away, as (97,99) is from (99,99). The tested plants stand on the border, where part of
    // the neighbourhood falls outside the grid.
    const Primer primeri[] = {
        {0, 50, 1, 50, true},
        {0, 50, 2, 50, false},
        {99, 50, 98, 49, true},
        {99, 99, 97, 99, false},
        {0, 0, 1, 1, true},
    };
    for (const Primer& p : primeri) {
        rastline().clear();
        for (int c = 0; c < 10000; ++c)
            sim.rastlinePoTerenu[c].clear();
        CRastlina& a = posadi(p.x, p.y);
        CRastlina& mocna = posadi(p.sx, p.sy);
        a.trenutniRadij = mocna.trenutniRadij = 500.0f;
        mocna.trenutnaMoc = 1.0f;
        sim.pobijRastline();
        EXPECT_EQ(a.jeDominirana, p.dominirana) << p.x << "," << p.y << " by " << p.sx << "," << p.sy;
    }
}

TEST_F(Korak, AgeAndWeaknessKillBeforeCompetitionAndAllSiteTestsAreDrawn)
{
    CRastlina& star = posadi(50, 50);
    CRastlina& mocna = posadi(50, 50, 0.5f);
    // The age equals the limit, which is already enough to die.
    star.umreNaKoraku = 5.0f;
    star.trenutnaStarost = 5;
    mocna.trenutnaMoc = 1.0f;
    auto& lf = sim.lifeFactors;
    const std::uint64_t tok6 = lf.randomSmrtiZaradiDominiranosti;
    const std::uint64_t tok11 = lf.randomSmrtiZaradiNeugodnostiNaklona;
    // Would make competition certain to kill the weaker plant, so the counts below show which rule
    // was asked first.
    sim.rastlinskeVrste[0].verjetnostUmrtjaObDominiranosti = 1.0f;
    EXPECT_TRUE(CEcosystemSimulation::umreSedaj(star));
    EXPECT_EQ(sim.getEntitiesStatistics()->umrliOstalo, 1);
    EXPECT_EQ(sim.getEntitiesStatistics()->umrliZaradiDominiranosti, 0);
    // An unmoved stream shows that competition was not reached, while the slope test drew once
    // although age had settled the death.
    EXPECT_EQ(lf.randomSmrtiZaradiDominiranosti, tok6);
    EXPECT_EQ(lf.randomSmrtiZaradiNeugodnostiNaklona, poKorakih(tok11, 1));

    // Weakness: the threshold 0.1 is a double, so a float 0.1 lies above it.
    struct Primer { float prodornost; bool umre; };
    for (const Primer& p : {Primer{0.1f, false}, Primer{0.099f, true}, Primer{0.0f, true}}) {
        CRastlina r = mocna;
        r.prodornost = p.prodornost;
        EXPECT_EQ(lf.umreZaradiSibkosti(r), p.umre) << p.prodornost;
    }
}

TEST_F(Korak, SiteTestsStopAtTheFirstDeathButDecideNothing)
{
    CRastlina& r = posadi(50, 50);
    CVrstaRastlin& v = sim.rastlinskeVrste[0];
    v.visina = ecosystem::simulationEntities::CPogoj(5.0f, 0.0f, 1.0f, 0.0f);
    v.vlaga = ecosystem::simulationEntities::CPogoj(5.0f, 0.0f, 1.0f, 0.0f);
    auto& lf = sim.lifeFactors;
    // Positions in this vector are fixed: 7 is the height stream and 11 the slope stream.
    const std::vector<std::uint64_t> prej = sim.getRandomGeneratorSeeds();
    // The height test reports a death and yet the answer is false: the site tests use up draws but
    // their result is not taken over.
    EXPECT_FALSE(lf.umreSedaj(r));
    const std::vector<std::uint64_t> potem = sim.getRandomGeneratorSeeds();
    EXPECT_EQ(potem[7], poKorakih(prej[7], 1));  // height: outside, reports death
    for (int tok : {8, 9, 10, 11})
        EXPECT_EQ(potem[tok], prej[tok]) << tok;  // not reached

    // Within every tolerance only the slope test draws.
    v.visina = v.vlaga = ecosystem::simulationEntities::CPogoj(0.0f, 100.0f, 1.0f, 0.0f);
    EXPECT_FALSE(lf.umreSedaj(r));
    const std::vector<std::uint64_t> zadnje = sim.getRandomGeneratorSeeds();
    for (int tok : {7, 8, 9, 10})
        EXPECT_EQ(zadnje[tok], potem[tok]) << tok;
    // The slope test draws even where the site suits the plant, unlike the tests before it.
    EXPECT_EQ(zadnje[11], poKorakih(potem[11], 1));
}

TEST_F(Korak, QuickNeighbourSearchAgreesWithTheGridSearch)
{
    // A dense, varied crowd on a few cells, some plants on the very same
    // spot, some beyond the square of their cell (as a file may place them).
    sim.rastlinskeVrste.push_back(simtest::vrsta(teren.get(), 1, nullptr, 2.3f, 0.7f));
    // A stream of its own with a fixed start makes the same crowd on every run and leaves the
    // simulation's streams alone.
    std::uint64_t tok = 12345;
    auto nakljucno = [&](int n) { return static_cast<int>(ecosystem::CRandomGenerator::randomGenerator(n, tok)); };
    std::vector<CRastlina*> vse;
    for (int i = 0; i < 4000; ++i) {
        CVrstaRastlin& v = sim.rastlinskeVrste[nakljucno(2)];
        // 4000 plants share 8 by 8 cells, about 62 in each.
        const int x = 40 + nakljucno(8), y = 40 + nakljucno(8);
        vilgo::Tocka pos = simtest::sredina(*teren, x, y, nakljucno(2600) / 100.0f - 13.0f, nakljucno(2600) / 100.0f - 13.0f);
        // Starts at i = 1, so there is a plant before it to copy. The cell stays the one drawn for
        // this plant, so cell and position may disagree.
        if (i % 50 == 1)
            pos = vse.back()->pozicija3D;
        v.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(x, y), pos);
        CRastlina& r = v.ziviPrimerkiTeVrste.back();
        r.trenutniRadij = nakljucno(2300) / 1000.0f;
        // Only 1000 different strengths for 4000 plants, so ties are among the cases compared.
        r.trenutnaMoc = nakljucno(1000) / 1000.0f;
        vse.push_back(&r);
    }
    auto& lf = sim.lifeFactors;
    for (int krog = 0; krog < 3; ++krog) {
        // Asked before the search is prepared, these answers come from the grid and are what the
        // quick search is held against.
        std::vector<bool> vMrezi;
        for (CRastlina* r : vse)
            vMrezi.push_back(lf.imaDominantnegaSoseda(*r));
        lf.pripraviIskanjeSosedov();
        int dominiranih = 0;
        for (size_t i = 0; i < vse.size(); ++i) {
            ASSERT_EQ(lf.imaDominantnegaSoseda(*vse[i]), vMrezi[i]) << "round " << krog << " plant " << i;
            dominiranih += vMrezi[i];
        }
        // Both answers must be common, or a search that always gave the same one could pass.
        EXPECT_GT(dominiranih, 100);
        EXPECT_LT(dominiranih, static_cast<int>(vse.size()) - 100);
        // Take a third out, as the killing does, and compare again.
        std::vector<CRastlina*> ostale;
        for (CRastlina* r : vse) {
            if (nakljucno(3) == 0) {
                // The plant has to leave both the prepared search and the grid, or the two would
                // answer for different crowds. It stays in its species' list, so the pointers
                // remain valid.
                lf.odstraniIzIskanja(*r);
                auto& celica = sim.rastlinePoTerenu[r->pozicijaMap2D.y * 100 + r->pozicijaMap2D.x];
                celica.erase(std::find(celica.begin(), celica.end(), r));
            } else {
                ostale.push_back(r);
            }
        }
        // Collected while the prepared search is still in force. After koncajIskanjeSosedov the
        // same call searches the grid again.
        std::vector<bool> hitro;
        for (CRastlina* r : ostale)
            hitro.push_back(lf.imaDominantnegaSoseda(*r));
        lf.koncajIskanjeSosedov();
        for (size_t i = 0; i < ostale.size(); ++i)
            ASSERT_EQ(hitro[i], lf.imaDominantnegaSoseda(*ostale[i])) << "round " << krog << " plant " << i;
        // The next round prepares the search anew for the survivors, about two thirds of the
        // plants.
        vse = ostale;
    }
}

TEST(Simulation, PlantsOfTheBuiltInValleyStandInThePlantAreaAboveWater)
{
    simtest::utisajSporocila();
    ecosystem::data::CTerrainData teren;
    teren.buildTerrainData();
    CEcosystemSimulation sim;
    sim.setTerrainData(teren);
    for (int k = 0; k < 40; ++k)
        sim.simulateNextStep();
    preveriMrezo(sim);
    size_t skupaj = 0;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste) {
        for (const CRastlina& r : v.ziviPrimerkiTeVrste) {
            const Tocka2i c = r.pozicijaMap2D;
            // Near plants may stand in the last row or column of the area.
            ASSERT_TRUE(c.x >= 25 && c.x <= 75 && c.y >= 25 && c.y <= 75) << c.x << "," << c.y;
            // A cell is 25 units wide and excludes its upper edge: column 30 covers 750 up to but
            // not including 775, so a position belongs to one cell only.
            EXPECT_GE(r.pozicija3D.x, 25.0f * c.x);
            EXPECT_LT(r.pozicija3D.x, 25.0f * (c.x + 1));
            EXPECT_GE(r.pozicija3D.z, 25.0f * c.y);
            EXPECT_LT(r.pozicija3D.z, 25.0f * (c.y + 1));
            EXPECT_TRUE(teren.jeNadVodo(r.pozicija3D));
            EXPECT_GE(r.prodornost, 0.0f);
            EXPECT_LE(r.prodornost, 1.0f);
            // A plant dies once its age reaches the limit, so survivors must lie strictly below
            // it.
            EXPECT_LT(r.trenutnaStarost, r.umreNaKoraku);
            ++skupaj;
        }
    }
    EXPECT_GT(skupaj, 1000u);
    // The statistics keep their own count of the living, which must agree with the lists after 40
    // steps of births and deaths.
    EXPECT_EQ(static_cast<int>(skupaj), sim.getEntitiesStatistics()->stTrenutnoZivih);
}
