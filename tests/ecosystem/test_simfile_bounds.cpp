// What a loaded simulation file may hold, and what the steps after it do:
// every value a run writes loads back, a value no run can reach is refused,
// and the steps a loaded file starts stay bounded.
#include "simfixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using ecosystem::CEcosystemSimulation;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

using Fields = std::vector<std::string>;

// A simulation file as rows of tab-separated fields, with the places of
// its parts.
struct SimText
{
    explicit SimText(const std::string& text)
    {
        std::stringstream s(text);
        for (std::string line; std::getline(s, line);) {
            Fields f;
            std::stringstream l(line);
            for (std::string field; std::getline(l, field, '\t');)
                f.push_back(field);
            rows.push_back(f);
        }
        size_t row = 2;
        for (int k = 0; k < std::stoi(rows[1][0]); ++k) {
            const size_t n = std::stoul(rows[row][0]);
            youngestRow.push_back(row + n);
            row += n + 1;
        }
        pendingRow = row;
    }

    std::string text() const
    {
        std::string t;
        for (const Fields& f : rows) {
            for (size_t i = 0; i < f.size(); ++i)
                t += (i ? "\t" : "") + f[i];
            t += '\n';
        }
        return t;
    }

    // The last plant line of a species: its youngest plant.
    Fields& youngest(int species) { return rows[youngestRow[species]]; }

    std::vector<Fields> rows;
    std::vector<size_t> youngestRow;
    size_t pendingRow = 0;
};

// Fields of a plant line.
enum { AGE = 6, SIZE, RADIUS, VIGOUR, STRENGTH, DEATH = 16 };

bool pendingBelowOne(const CEcosystemSimulation& sim)
{
    for (const CVrstaRastlin& v : sim.rastlinskeVrste)
        if (!(v.komulacijaPrihajajocihRastlin < 1.0f))
            return false;
    return true;
}

int livePlants(const CEcosystemSimulation& sim)
{
    int n = 0;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste)
        n += static_cast<int>(v.ziviPrimerkiTeVrste.size());
    return n;
}

class SimFileBounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        simtest::silenceMessages();
        valley.buildTerrainData();
    }

    std::string path(const std::string& name) const
    {
        return QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString();
    }

    // Saves quietly and returns the file's text ("" when it was not saved).
    std::string save(CEcosystemSimulation& sim, const std::string& name)
    {
        CaptureStdout();
        const bool saved = sim.saveSimulation(path(name));
        GetCapturedStdout();
        return saved ? simtest::readFile(path(name)) : std::string();
    }

    // Loads quietly; what was said on standard error.
    std::string load(CEcosystemSimulation& sim, const std::string& name, bool& loaded)
    {
        CaptureStdout();
        CaptureStderr();
        loaded = sim.loadSimulation(path(name));
        GetCapturedStdout();
        return GetCapturedStderr();
    }

    // The state is saved, must load back and give the same file again.
    void saveAndLoadBack(CEcosystemSimulation& sim, const std::string& where)
    {
        const std::string saved = save(sim, "cycle.sim");
        ASSERT_FALSE(saved.empty()) << where;
        bool loaded = false;
        const std::string error = load(sim, "cycle.sim", loaded);
        ASSERT_TRUE(loaded) << where << ": " << error;
        ASSERT_EQ(save(sim, "again.sim"), saved) << where;
    }

    void quietStep(CEcosystemSimulation& sim)
    {
        CaptureStdout();
        sim.simulateNextStep();
        GetCapturedStdout();
    }

    QTemporaryDir folder;
    ecosystem::data::CTerrainData valley;
};

} // namespace

// The sixty-step run from the defaults on the built-in valley, then saved,
// loaded and stepped again and again: every file it writes loads back.
TEST_F(SimFileBounds, TheReferenceRunLoadsBackAfterEveryStep)
{
    CEcosystemSimulation sim;
    sim.setTerrainData(valley);
    for (int k = 0; k < 60; ++k)
        quietStep(sim);
    ASSERT_GT(livePlants(sim), 80000);
    for (int k = 0; k < 4; ++k) {
        saveAndLoadBack(sim, "step " + std::to_string(sim.simulationStepNr));
        quietStep(sim);
        EXPECT_TRUE(pendingBelowOne(sim)) << "step " << sim.simulationStepNr;
    }
    saveAndLoadBack(sim, "step " + std::to_string(sim.simulationStepNr));
}

// With seeding stopped, the plants of a real run are saved, loaded and
// stepped at every step from birth to death of age, so every species grows
// whole (where sums of floats end just above 1) and its values are rounded
// to the file's digits again and again.
TEST_F(SimFileBounds, EveryPlantLoadsBackAtEveryStepOfItsLife)
{
    CEcosystemSimulation sim;
    sim.setTerrainData(valley);
    for (int k = 0; k < 30; ++k)
        quietStep(sim);
    std::vector<float> largest(sim.rastlinskeVrste.size(), 0.0f);
    while (livePlants(sim) > 0 && sim.simulationStepNr < 300) {
        saveAndLoadBack(sim, "step " + std::to_string(sim.simulationStepNr));
        for (CVrstaRastlin& v : sim.rastlinskeVrste)
            v.komulacijaSemen = 0.0f;
        quietStep(sim);
        for (size_t s = 0; s < sim.rastlinskeVrste.size(); ++s)
            for (const CRastlina& r : sim.rastlinskeVrste[s].ziviPrimerkiTeVrste)
                largest[s] = std::max(largest[s], r.trenutnaVelikost);
    }
    EXPECT_EQ(livePlants(sim), 0);
    // Every species grew whole on the way.
    for (size_t s = 0; s < largest.size(); ++s)
        EXPECT_GE(largest[s], 0.9999f) << "species " << s;
}

// Small files made from a real run, each refused with one reason and
// nothing changed, or taken with the next steps bounded and the run's own
// save loading back.
TEST_F(SimFileBounds, CraftedFilesAreRefusedOrTheirNextStepsStayBounded)
{
    CEcosystemSimulation sim;
    sim.setTerrainData(valley);
    for (int k = 0; k < 12; ++k)
        quietStep(sim);
    const std::string sound = save(sim, "sound.sim");
    ASSERT_EQ(SimText(sound).youngestRow.size(), 5u);

    auto all = [](std::function<void(Fields&, int)> edit) {
        return [edit](SimText& t) {
            for (int s = 0; s < 5; ++s)
                edit(t.youngest(s), s);
        };
    };
    auto one = [](int species, int field, const char* value) {
        return [=](SimText& t) { t.youngest(species)[field] = value; };
    };
    // Each species whole-grown at full vigour, one step before the latest
    // death its span allows.
    auto wholeGrown = [](Fields& p, int s) {
        const char* ratio[] = {"1", "1", "1.5", "2.3", "2"};
        const char* share[] = {"0.1", "0.8", "1", "1", "1"};
        const int latestDeath[] = {24, 199, 249, 249, 249};
        p[SIZE] = "1";
        p[RADIUS] = ratio[s];
        p[VIGOUR] = "1";
        p[STRENGTH] = share[s];
        p[DEATH] = std::to_string(latestDeath[s]);
        p[AGE] = std::to_string(latestDeath[s] - 1);
    };

    struct Case
    {
        const char* description;
        std::function<void(SimText&)> edit;
        bool taken;
        // Refused: the reason given. Taken: what the two steps after it say
        // on standard error (nothing when null).
        const char* message;
    };
    const Case cases[] = {
        // Sizes that flood the seeding.
        {"size 3.2e6 in one species", one(0, SIZE, "3.2e+06"), false, "size is outside"},
        {"size 3.2e6 in all five", all([](Fields& p, int) { p[SIZE] = "3.2e+06"; }), false, "size is outside"},
        {"size 1e7", one(4, SIZE, "1e+07"), false, "size is outside"},
        {"size a hundredth above whole", one(3, SIZE, "1.01"), false, "size is outside"},
        {"negative size", one(2, SIZE, "-0.001"), false, "size is outside"},
        // Crowns, vigour and strength against the size.
        {"crown far beyond its size", one(1, RADIUS, "3.2e+06"), false, "crown radius does not match"},
        {"no crown for a grown size", one(2, RADIUS, "0"), false, "crown radius does not match"},
        {"vigour above 1", one(0, VIGOUR, "1.5"), false, "vigour above 1"},
        {"a bush as strong as a beech", one(0, STRENGTH, "0.5"), false, "strength is outside"},
        {"strength 3.2e6", one(4, STRENGTH, "3.2e+06"), false, "strength is outside"},
        {"negative strength", one(3, STRENGTH, "-0.1"), false, "strength is outside"},
        // Ages against the span of the species.
        {"death before the species' earliest", one(0, DEATH, "9"), false, "outside 10 to 24"},
        {"death after the species' latest", one(3, DEATH, "250"), false, "outside 200 to 249"},
        {"death at a thousand million", one(1, DEATH, "1e+09"), false, "outside 100 to 199"},
        {"negative age", one(0, AGE, "-1"), false, "negative age"},
        {"age at its death", [](SimText& t) { t.youngest(0)[AGE] = t.youngest(0)[DEATH]; }, false,
         "reached its age of death"},
        // The largest values a run writes.
        {"whole-grown plants one step before death", all(wholeGrown), true, nullptr},
        {"pending plants at the reader's bound", [](SimText& t) { t.rows[t.pendingRow][0] = "10000"; }, true,
         nullptr},
        {"a step one before the last", [](SimText& t) { t.rows[0][0] = "999999999"; }, true,
         "Simulation stopped at step 1000000000"},
        {"a step at the last", [](SimText& t) { t.rows[0][0] = "1000000000"; }, true,
         "Simulation stopped at step 1000000000"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        bool loaded = false;
        ASSERT_EQ(load(sim, "sound.sim", loaded), "");
        ASSERT_TRUE(loaded);
        const std::string before = save(sim, "before.sim");
        const size_t pointsBefore = sim.getEntitiesStatistics()->getGrafiStevilaRastlin()->size();

        SimText crafted(sound);
        c.edit(crafted);
        ASSERT_TRUE(simtest::writeFile(path("crafted.sim"), crafted.text()));
        const std::string error = load(sim, "crafted.sim", loaded);
        if (!c.taken) {
            EXPECT_FALSE(loaded);
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
            EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
            EXPECT_EQ(save(sim, "after.sim"), before);
            EXPECT_EQ(sim.getEntitiesStatistics()->getGrafiStevilaRastlin()->size(), pointsBefore);
            continue;
        }
        ASSERT_TRUE(loaded) << error;
        const std::string taken = save(sim, "taken.sim");
        const bool atTheLastStep = sim.simulationStepNr == 1000000000;
        CaptureStderr();
        for (int k = 0; k < 2; ++k) {
            CaptureStdout();
            sim.simulateNextStep();
            GetCapturedStdout();
            EXPECT_TRUE(pendingBelowOne(sim)) << "attempt " << k;
            EXPECT_LE(sim.simulationStepNr, 1000000000);
            EXPECT_LT(livePlants(sim), 20000);
        }
        const std::string said = GetCapturedStderr();
        if (c.message) {
            EXPECT_NE(said.find(c.message), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        if (atTheLastStep) {
            EXPECT_EQ(save(sim, "after.sim"), taken);
        }
        saveAndLoadBack(sim, "after the steps");
    }
}

// However much a species' seeds add, the step places every whole pending
// plant and leaves less than one, so its save loads back. The plant area is
// empty, so the decisions are made but nothing is placed.
TEST_F(SimFileBounds, AStepLeavesLessThanOnePendingPlantHoweverManyItAdds)
{
    auto terrain = simtest::slopedTerrain();
    CEcosystemSimulation sim;
    simtest::setUpByHand(sim, *terrain, 1);
    terrain->lupaXmax = terrain->lupaXmin;
    terrain->buildNonwaterIndexes();
    ASSERT_TRUE(terrain->nonWaterIndexes.empty());
    // As if a hundred million plants of full strength had seeded.
    CVrstaRastlin& v = sim.rastlinskeVrste[0];
    v.komulacijaSemen = 1.0e8f;
    const std::uint64_t nearStream = sim.getRandomGeneratorSeeds()[0];

    quietStep(sim);
    EXPECT_EQ(v.komulacijaPrihajajocihRastlin, 0.0f);
    EXPECT_TRUE(v.ziviPrimerkiTeVrste.empty());
    // Exactly 2^24 plants were decided on, one draw each.
    EXPECT_EQ(sim.getRandomGeneratorSeeds()[0], simtest::afterSteps(nearStream, 16777216));
    saveAndLoadBack(sim, "after the step");
}
