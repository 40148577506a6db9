/*
 * Checks whole runs of the simulation and the single rules by which plants grow, compete and die.
 * The plain tests drive simulateNextStep on a terrain and look at counts, statistics and log; the
 * StepTest ones place plants by hand in species 0 and call the growth, killing or neighbour search
 * directly. Plants are owned by the lists of their species, while rastlinePoTerenu holds pointers
 * to them by cell, so a test that takes plants away by hand has to look after both. Random use is
 * checked by saving a stream's state and comparing it later with afterSteps, which pins down the
 * number of draws as well as the outcome.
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

using simtest::afterSteps;

namespace {

// Gives the live plants per species, in species order, so that two runs can be compared step by
// step with one vector comparison.
std::vector<int> numbers(const CEcosystemSimulation& sim)
{
    std::vector<int> n;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste)
        n.push_back(static_cast<int>(v.ziviPrimerkiTeVrste.size()));
    return n;
}

// Every live plant is in the cell of its own position in the grid, once,
// and the grid holds nothing else.
void checkGrid(const CEcosystemSimulation& sim)
{
    size_t inGrid = 0;
    const int w = sim.terrainData->stTockX;
    for (int c = 0; c < w * sim.terrainData->stTockY; ++c) {
        for (const CRastlina* r : sim.rastlinePoTerenu[c]) {
            // Cells are numbered row by row. A failed ASSERT leaves only this helper, not the test
            // that called it, and needs the function to return void.
            ASSERT_EQ(r->pozicijaMap2D.y * w + r->pozicijaMap2D.x, c);
            ++inGrid;
        }
    }
    size_t inLists = 0;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste) {
        for (const CRastlina& r : v.ziviPrimerkiTeVrste) {
            // The search is by address, not by value: the grid must point at the very object in
            // the list, and a copy of the plant would not count.
            const std::vector<CRastlina*>& cell = sim.rastlinePoTerenu[r.pozicijaMap2D.y * w + r.pozicijaMap2D.x];
            ASSERT_EQ(std::count(cell.begin(), cell.end(), &r), 1);
            ++inLists;
        }
    }
    // Each listed plant was found once in its cell, so equal totals leave no room in the grid for
    // a pointer to a plant that is in no list.
    EXPECT_EQ(inGrid, inLists);
}

// Sets up one simulation by hand for each test, so that a single phase of a step can be called
// without sowing or the other phases changing the plants.
class StepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        terrain = simtest::slopedTerrain();
        simtest::setUpByHand(sim, *terrain, 1);
    }

    // Puts a plant into list and grid, then gives it values that keep age and weakness from
    // killing it: full vigour and a death step of 1000. Two such plants in one cell are equally
    // strong and overlap below a distance of 2 + 2 = 4. The returned reference is used after
    // further plants are added, so the list must not move its elements.
    CRastlina& plant(int x, int y, float dx = 0, float dz = 0)
    {
        sim.rastlinskeVrste[0].dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(x, y),
                                                simtest::centre(*terrain, x, y, dx, dz));
        CRastlina& r = sim.rastlinskeVrste[0].ziviPrimerkiTeVrste.back();
        r.prodornost = 1.0f;
        r.umreNaKoraku = 1000.0f;
        r.trenutnaMoc = 0.5f;
        r.trenutniRadij = 2.0f;
        r.trenutnaVelikost = 0.5f;
        return r;
    }

    auto& plants() { return sim.rastlinskeVrste[0].ziviPrimerkiTeVrste; }

    // Members are destroyed in reverse order, so the terrain, declared first, outlives the
    // simulation set up on it.
    std::unique_ptr<ecosystem::data::CTerrainData> terrain;
    CEcosystemSimulation sim;
};

} // namespace

TEST(Simulation, FirstStepsOfAFreshSimulation)
{
    auto terrain = simtest::slopedTerrain();
    CEcosystemSimulation sim;
    sim.setTerrainData(*terrain);
    EXPECT_FALSE(sim.simulationRunning);
    EXPECT_EQ(sim.simulationStepNr, -1);

    sim.simulateNextStep();
    EXPECT_TRUE(sim.simulationRunning);
    // The first call takes the step number from -1 straight to 1; a caller never sees 0.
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
    const std::uint64_t stream0 = ecosystem::CSejalecRastlinNaTeren::randomRastiBlizu;
    sim.simulateNextStep();
    EXPECT_EQ(sim.simulationStepNr, 2);
    // One draw for each of the five pending plants. The stream is static, so its state is read
    // just before the step instead of being assumed.
    EXPECT_EQ(ecosystem::CSejalecRastlinNaTeren::randomRastiBlizu, afterSteps(stream0, 5));

    const auto& plots = *sim.getEntitiesStatistics()->getGrafiStevilaRastlin();
    ASSERT_EQ(plots.size(), 5u);
    const std::vector<int> n = numbers(sim);
    int total = 0;
    for (size_t i = 0; i < 5; ++i) {
        // Each plot gains one point per step, so index 1 belongs to the second step and must match
        // the lists as they are now.
        ASSERT_EQ(plots[i]->kontrolneTocke.size(), 2u);
        EXPECT_EQ(plots[i]->kontrolneTocke[1].y, n[i]);
        total += n[i];
    }
    const std::string log = sim.getEntitiesStatistics()->getLogText();
    // With a start position of 0, rfind can match only at the beginning, which makes this a test
    // of the prefix.
    EXPECT_EQ(log.rfind("@2:", 0), 0u) << log;
    EXPECT_NE(log.find("||  nrPlants=" + std::to_string(total)), std::string::npos) << log;
    checkGrid(sim);
}

TEST(Simulation, RunsAreRepeatableAndTheGridStaysConsistent)
{
    auto terrain = simtest::slopedTerrain();
    std::vector<std::vector<int>> first;
    {
        // The first simulation is gone before the second starts, but static random streams outlive
        // it; the comparison therefore also covers their being set back for a new run.
        CEcosystemSimulation sim;
        sim.setTerrainData(*terrain);
        for (int k = 0; k < 45; ++k) {
            sim.simulateNextStep();
            first.push_back(numbers(sim));
        }
        checkGrid(sim);
        const auto* s = sim.getEntitiesStatistics();
        // Both causes of death must have occurred, or the grid check above would not have covered
        // the removals of either kind.
        EXPECT_GT(s->umrliZaradiDominiranosti, 0);
        EXPECT_GT(s->umrliOstalo, 0);
        EXPECT_EQ(s->umrliSkupaj, s->umrliZaradiDominiranosti + s->umrliOstalo);
    }
    int total = 0;
    for (int n : first.back())
        total += n;
    // Guards against a comparison of two runs that agree merely because hardly a plant lives.
    EXPECT_GT(total, 100);

    CEcosystemSimulation sim;
    sim.setTerrainData(*terrain);
    for (int k = 0; k < 45; ++k) {
        sim.simulateNextStep();
        ASSERT_EQ(numbers(sim), first[k]) << "step " << k + 1;
    }
}

TEST_F(StepTest, BushGrowsToMaturityThenToFullSize)
{
    // The hand-made species gives way to the built vegetation, whose first species is the shrub
    // measured here.
    sim.rastlinskeVrste.clear();
    ecosystem::simulationFactory::CEcosystemSimulationFactory::buildPanonicVegetation(sim, terrain.get(), nullptr);
    sim.najvecjaMoznaStarostRastline = 250;
    CVrstaRastlin& shrub = sim.rastlinskeVrste[0];
    shrub.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(50, 50), simtest::centre(*terrain, 50, 50));
    CRastlina& r = shrub.ziviPrimerkiTeVrste.back();
    r.prodornost = 0.5f;
    float expectedValue = 0.0f;
    for (int age = 0; age < 12; ++age) {
        // Three steps of 0.8 / 3 bring the size to 0.8, seven of 0.2 / 7 bring it to 1.0, and the
        // last two steps must add nothing.
        expectedValue += age < 3 ? 0.8f / 3 : age < 10 ? 0.2f / 7 : 0.0f;
        sim.zrastiVseRastlineInDolociMoci();
        EXPECT_NEAR(r.trenutnaVelikost, expectedValue, 1e-5) << age;
        EXPECT_EQ(r.trenutniRadij, r.trenutnaVelikost);
        EXPECT_EQ(r.trenutnaStarost, age + 1);
        // Strength: 25 / 250 of vigour times size; mature plants add theirs
        // to the seed accumulation.
        EXPECT_FLOAT_EQ(r.trenutnaMoc, 0.1f * 0.5f * r.trenutnaVelikost);
        // The accumulation starts again from 0.2 at each growth step and does not pile up. The
        // step that reaches size 0.8 (age 2) adds nothing yet; the next one has size 0.8286 and
        // strength 0.05 * 0.8286 = 0.0414, giving 0.2414.
        EXPECT_FLOAT_EQ(shrub.komulacijaSemen, age >= 3 ? 0.2f + r.trenutnaMoc : 0.2f);
    }
    EXPECT_NEAR(r.trenutnaVelikost, 1.0f, 1e-5);
}

// Growth takes the whole vigour at once, here from 0.7 to 0, which is below the weakness threshold
// of 0.1. Size and strength stand still, but the plant still ages.
TEST_F(StepTest, DominatedPlantLosesItsVigourAndDoesNotGrow)
{
    CRastlina& r = plant(50, 50);
    r.prodornost = 0.7f;
    r.jeDominirana = true;
    sim.zrastiVseRastlineInDolociMoci();
    EXPECT_EQ(r.prodornost, 0.0f);
    EXPECT_EQ(r.trenutnaVelikost, 0.5f);
    EXPECT_EQ(r.trenutnaMoc, 0.5f);
    EXPECT_EQ(r.trenutnaStarost, 1);
}

// Equal strength counts as dominance, in both directions. Each dominated plant costs one draw,
// hence two draws in the first round, where both survive.
TEST_F(StepTest, EqualNeighboursDominateEachOther)
{
    CRastlina& a = plant(50, 50);
    CRastlina& b = plant(50, 50, 1.0f);
    const std::uint64_t stream6 = sim.lifeFactors.randomSmrtiZaradiDominiranosti;
    sim.pobijRastline();
    EXPECT_TRUE(a.jeDominirana);
    EXPECT_TRUE(b.jeDominirana);
    EXPECT_EQ(plants().size(), 2u);
    EXPECT_EQ(sim.lifeFactors.randomSmrtiZaradiDominiranosti, afterSteps(stream6, 2));

    // Certain death when dominated: the first dies, and the second, no longer
    // seeing it, is not dominated.
    sim.rastlinskeVrste[0].verjetnostUmrtjaObDominiranosti = 1.0f;
    // Plants are tested in list order and a dead one disappears from the search at once, so the
    // outcome depends on a coming before b.
    sim.pobijRastline();
    ASSERT_EQ(plants().size(), 1u);
    EXPECT_EQ(&plants().front(), &b);
    EXPECT_FALSE(b.jeDominirana);
    EXPECT_EQ(sim.getEntitiesStatistics()->umrliZaradiDominiranosti, 1);
    EXPECT_EQ(sim.getEntitiesStatistics()->umrliOstalo, 0);
    checkGrid(sim);
}

TEST_F(StepTest, AWeakPlantSeesOnlyTheStrongerNeighboursStillAliveAtItsTest)
{
    // c, tested last, is overlapped by the stronger a and b, tested before
    // it; a and b do not overlap each other. Whichever of them die of age
    // before c's test no longer dominate it.
    struct Case { bool aDies, bDies, cDominated; };
    const Case cases[] = {
        {false, false, true}, {true, false, true}, {false, true, true}, {true, true, false}};
    for (const Case& p : cases) {
        // The grid keeps pointers into the list, so its 100 x 100 cells have to be emptied too
        // before the next killing follows them.
        plants().clear();
        for (int k = 0; k < 10000; ++k)
            sim.rastlinePoTerenu[k].clear();
        CRastlina& a = plant(50, 50, -3.0f);
        CRastlina& b = plant(50, 50, 3.0f);
        CRastlina& c = plant(50, 50);
        a.trenutnaMoc = b.trenutnaMoc = 0.9f;
        c.trenutnaMoc = 0.1f;
        // a and b stand 6 apart with radii summing to 3, so they do not meet; c is 3 from each,
        // within 1.5 + 2 = 3.5, and so overlaps both.
        a.trenutniRadij = b.trenutniRadij = 1.5f;
        // A plant dies once its age reaches umreNaKoraku, so 0 kills even a plant of age 0.
        if (p.aDies)
            a.umreNaKoraku = 0.0f;
        if (p.bDies)
            b.umreNaKoraku = 0.0f;
        sim.pobijRastline();
        EXPECT_EQ(c.jeDominirana, p.cDominated) << p.aDies << p.bDies;
        // Only the deaths of age are subtracted: c must survive its test even when it is
        // dominated.
        EXPECT_EQ(plants().size(), 3u - p.aDies - p.bDies);
    }
}

TEST_F(StepTest, CompetitionSeesOnlyThePlantsOfTheGrid)
{
    // A plant of the list left out of the grid is seen by no one, though it
    // still searches the grid itself.
    CRastlina& a = plant(50, 50);
    CRastlina& b = plant(50, 50, 1.0f);
    auto& cell = sim.rastlinePoTerenu[50 * 100 + 50];
    // Only the pointer is removed; the plant lives on in the list and is still tested by the
    // killing.
    cell.erase(std::find(cell.begin(), cell.end(), &a));
    sim.pobijRastline();
    EXPECT_TRUE(a.jeDominirana);
    EXPECT_FALSE(b.jeDominirana);
}

// Strength decides who is dominated, a keeping 0.5 while b lies above or below it. The overlap is
// strict: distance 4.0 equals the sum of the radii and does not count, 3.9 does.
TEST_F(StepTest, WeakerPlantIsDominatedOnlyByAStrongerOverlappingCrown)
{
    struct Case { float strengthB, distance; bool aDominated, bDominated; };
    const Case cases[] = {
        {0.6f, 1.0f, true, false},
        {0.4f, 1.0f, false, true},
        {0.6f, 4.0f, false, false},  // radii 2 + 2 only touch
        {0.6f, 3.9f, true, false},
    };
    for (const Case& p : cases) {
        plants().clear();
        for (int c = 0; c < 10000; ++c)
            sim.rastlinePoTerenu[c].clear();
        CRastlina& a = plant(50, 50);
        CRastlina& b = plant(50, 50, p.distance);
        b.trenutnaMoc = p.strengthB;
        sim.pobijRastline();
        EXPECT_EQ(a.jeDominirana, p.aDominated) << p.strengthB << " " << p.distance;
        EXPECT_EQ(b.jeDominirana, p.bDominated) << p.strengthB << " " << p.distance;
    }
}

// The search covers the plant's own cell and those directly around it, diagonals included; two
// cells away is out of reach whatever the radii. The plants stand at edges and corners because
// with cells numbered row by row an unchecked column -1 or 100 would land in a neighbouring row.
TEST_F(StepTest, CompetitionSearchesOnlyTheNeighbourhoodInsideTheGrid)
{
    // Crowns large enough to reach anywhere; only the cells searched count.
    struct Case { int x, y, sx, sy; bool dominated; };
    const Case cases[] = {
        {0, 50, 1, 50, true},
        {0, 50, 2, 50, false},
        {99, 50, 98, 49, true},
        {99, 99, 97, 99, false},
        {0, 0, 1, 1, true},
    };
    for (const Case& p : cases) {
        plants().clear();
        for (int c = 0; c < 10000; ++c)
            sim.rastlinePoTerenu[c].clear();
        CRastlina& a = plant(p.x, p.y);
        CRastlina& strong = plant(p.sx, p.sy);
        a.trenutniRadij = strong.trenutniRadij = 500.0f;
        strong.trenutnaMoc = 1.0f;
        sim.pobijRastline();
        EXPECT_EQ(a.jeDominirana, p.dominated) << p.x << "," << p.y << " by " << p.sx << "," << p.sy;
    }
}

TEST_F(StepTest, AgeAndWeaknessKillBeforeCompetitionAndAllSiteTestsAreDrawn)
{
    CRastlina& old = plant(50, 50);
    CRastlina& strong = plant(50, 50, 0.5f);
    old.umreNaKoraku = 5.0f;
    old.trenutnaStarost = 5;
    strong.trenutnaMoc = 1.0f;
    auto& lf = sim.lifeFactors;
    const std::uint64_t stream6 = lf.randomSmrtiZaradiDominiranosti;
    const std::uint64_t stream11 = lf.randomSmrtiZaradiNeugodnostiNaklona;
    sim.rastlinskeVrste[0].verjetnostUmrtjaObDominiranosti = 1.0f;
    // The strong neighbour would kill with certainty, but age is decided first: the death is
    // counted under umrliOstalo and the dominance stream stays put. The slope stream still moves
    // by one, because the site tests are drawn for a dying plant too.
    EXPECT_TRUE(CEcosystemSimulation::umreSedaj(old));
    EXPECT_EQ(sim.getEntitiesStatistics()->umrliOstalo, 1);
    EXPECT_EQ(sim.getEntitiesStatistics()->umrliZaradiDominiranosti, 0);
    EXPECT_EQ(lf.randomSmrtiZaradiDominiranosti, stream6);
    EXPECT_EQ(lf.randomSmrtiZaradiNeugodnostiNaklona, afterSteps(stream11, 1));

    // Weakness: the threshold 0.1 is a double, so a float 0.1 lies above it.
    struct Case { float permeability; bool dies; };
    for (const Case& p : {Case{0.1f, false}, Case{0.099f, true}, Case{0.0f, true}}) {
        // The altered plant is a copy, so the one in list and grid keeps its vigour for the next
        // case.
        CRastlina r = strong;
        r.prodornost = p.permeability;
        EXPECT_EQ(lf.umreZaradiSibkosti(r), p.dies) << p.permeability;
    }
}

TEST_F(StepTest, SiteTestsStopAtTheFirstDeathButDecideNothing)
{
    CRastlina& r = plant(50, 50);
    CVrstaRastlin& v = sim.rastlinskeVrste[0];
    v.visina = ecosystem::simulationEntities::CPogoj(5.0f, 0.0f, 1.0f, 0.0f);
    v.vlaga = ecosystem::simulationEntities::CPogoj(5.0f, 0.0f, 1.0f, 0.0f);
    auto& lf = sim.lifeFactors;
    // The whole set of stream states is saved, indexed by stream number, because the streams that
    // must not move matter as much as the one that does.
    const std::vector<std::uint64_t> before = sim.getRandomGeneratorSeeds();
    EXPECT_FALSE(lf.umreSedaj(r));
    const std::vector<std::uint64_t> after = sim.getRandomGeneratorSeeds();
    EXPECT_EQ(after[7], afterSteps(before[7], 1));  // height: outside, reports death
    for (int stream : {8, 9, 10, 11})
        EXPECT_EQ(after[stream], before[stream]) << stream;  // not reached

    // Within every tolerance only the slope test draws.
    v.visina = v.vlaga = ecosystem::simulationEntities::CPogoj(0.0f, 100.0f, 1.0f, 0.0f);
    EXPECT_FALSE(lf.umreSedaj(r));
    // This call went on from the states in after, so the comparison is with those and not with
    // before.
    const std::vector<std::uint64_t> last = sim.getRandomGeneratorSeeds();
    for (int stream : {7, 8, 9, 10})
        EXPECT_EQ(last[stream], after[stream]) << stream;
    EXPECT_EQ(last[11], afterSteps(after[11], 1));
}

TEST_F(StepTest, QuickNeighbourSearchAgreesWithTheGridSearch)
{
    // A dense, varied crowd on a few cells, some plants on the very same
    // spot, some beyond the square of their cell (as a file may place them).
    sim.rastlinskeVrste.push_back(simtest::species(terrain.get(), 1, nullptr, 2.3f, 0.7f));
    // A stream of its own with a fixed start gives the same kind of crowd without touching the
    // simulation's streams.
    std::uint64_t stream = 12345;
    auto random = [&](int n) { return static_cast<int>(ecosystem::CRandomGenerator::randomGenerator(n, stream)); };
    // Pointers to plants are collected only after the second species is in place; enlarging the
    // vector of species later could move the species that own them.
    std::vector<CRastlina*> all;
    for (int i = 0; i < 4000; ++i) {
        CVrstaRastlin& v = sim.rastlinskeVrste[random(2)];
        const int x = 40 + random(8), y = 40 + random(8);
        // The offsets run from -13.00 to 12.99, far enough to carry some plants over the edge
        // while they stay filed under cell x, y.
        vilgo::Tocka pos = simtest::centre(*terrain, x, y, random(2600) / 100.0f - 13.0f, random(2600) / 100.0f - 13.0f);
        // True for i = 1, 51, 101 and so on, 80 plants in all, so there is always a previous plant
        // to copy. Only the position is taken over; the cell remains the newly drawn one.
        if (i % 50 == 1)
            pos = all.back()->pozicija3D;
        v.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(x, y), pos);
        CRastlina& r = v.ziviPrimerkiTeVrste.back();
        r.trenutniRadij = random(2300) / 1000.0f;
        r.trenutnaMoc = random(1000) / 1000.0f;
        all.push_back(&r);
    }
    auto& lf = sim.lifeFactors;
    for (int round = 0; round < 3; ++round) {
        std::vector<bool> inGrid;
        for (CRastlina* r : all)
            inGrid.push_back(lf.imaDominantnegaSoseda(*r));
        // From here until koncajIskanjeSosedov the same call answers from the prepared search. The
        // answers of the grid search therefore had to be collected before this line.
        lf.pripraviIskanjeSosedov();
        int dominatedCount = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            ASSERT_EQ(lf.imaDominantnegaSoseda(*all[i]), inGrid[i]) << "round " << round << " plant " << i;
            dominatedCount += inGrid[i];
        }
        // Together with the upper bound this makes sure that both answers occur often; a search
        // that always said yes or no could not pass.
        EXPECT_GT(dominatedCount, 100);
        EXPECT_LT(dominatedCount, static_cast<int>(all.size()) - 100);
        // Take a third out, as the killing does, and compare again.
        std::vector<CRastlina*> others;
        for (CRastlina* r : all) {
            if (random(3) == 0) {
                // The prepared search does not follow changes of the grid, so a plant has to be
                // taken out of both. It stays in its species list, which keeps the object alive.
                lf.odstraniIzIskanja(*r);
                auto& cell = sim.rastlinePoTerenu[r->pozicijaMap2D.y * 100 + r->pozicijaMap2D.x];
                cell.erase(std::find(cell.begin(), cell.end(), r));
            } else {
                others.push_back(r);
            }
        }
        std::vector<bool> fast;
        for (CRastlina* r : others)
            fast.push_back(lf.imaDominantnegaSoseda(*r));
        // The quick answers are already stored; ending the prepared search here lets the loop
        // below ask the grid for the same plants.
        lf.koncajIskanjeSosedov();
        for (size_t i = 0; i < others.size(); ++i)
            ASSERT_EQ(fast[i], lf.imaDominantnegaSoseda(*others[i])) << "round " << round << " plant " << i;
        // The next round prepares the search afresh for the thinned crowd, roughly 4000, 2700 and
        // 1800 plants in turn.
        all = others;
    }
}

TEST(Simulation, PlantsOfTheBuiltInValleyStandInThePlantAreaAboveWater)
{
    simtest::silenceMessages();
    ecosystem::data::CTerrainData terrain;
    terrain.buildTerrainData();
    CEcosystemSimulation sim;
    sim.setTerrainData(terrain);
    for (int k = 0; k < 40; ++k)
        sim.simulateNextStep();
    checkGrid(sim);
    size_t total = 0;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste) {
        for (const CRastlina& r : v.ziviPrimerkiTeVrste) {
            const Tocka2i c = r.pozicijaMap2D;
            // Near plants may stand in the last row or column of the area.
            ASSERT_TRUE(c.x >= 25 && c.x <= 75 && c.y >= 25 && c.y <= 75) << c.x << "," << c.y;
            // Cells are 25 m wide and half open: a plant in column 30 has x from 750 up to, but
            // not including, 775.
            EXPECT_GE(r.pozicija3D.x, 25.0f * c.x);
            EXPECT_LT(r.pozicija3D.x, 25.0f * (c.x + 1));
            EXPECT_GE(r.pozicija3D.z, 25.0f * c.y);
            EXPECT_LT(r.pozicija3D.z, 25.0f * (c.y + 1));
            EXPECT_TRUE(terrain.jeNadVodo(r.pozicija3D));
            EXPECT_GE(r.prodornost, 0.0f);
            EXPECT_LE(r.prodornost, 1.0f);
            // Strictly less, since a plant whose age has reached umreNaKoraku is killed and cannot
            // be among the survivors.
            EXPECT_LT(r.trenutnaStarost, r.umreNaKoraku);
            ++total;
        }
    }
    EXPECT_GT(total, 1000u);
    // The running count kept by the statistics through births and deaths must agree with the lists
    // counted afresh.
    EXPECT_EQ(static_cast<int>(total), sim.getEntitiesStatistics()->stTrenutnoZivih);
}
