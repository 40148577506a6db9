#include "simfixture.h"

#include "ecosystem/simulation/data/sunfactory.h"
#include "ecosystem/simulation/parallel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

using ecosystem::CEcosystemSimulation;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;

namespace {

// FNV-1a of a file's bytes.
std::uint64_t fnv1a(const QByteArray& b)
{
    std::uint64_t h = 14695981039346656037ull;
    for (char c : b) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// More threads than the machine may have, so that the work is cut up
// differently from every other count tested.
int manyThreads()
{
    return std::max(5, static_cast<int>(std::thread::hardware_concurrency()));
}

// Restores every-core work when a test is done.
struct EveryCoreAfterwards
{
    ~EveryCoreAfterwards() { CEcosystemSimulation::setThreadCount(0); }
};

// A run from the defaults on the built-in valley, as a freshly started
// program makes it, saved after the given number of steps.
QByteArray savedRun(int steps, int threads, const QString& path)
{
    CEcosystemSimulation::setThreadCount(threads);
    CRastlina::lastID = 0;
    ecosystem::data::CTerrainData terrain;
    terrain.buildTerrainData();
    CEcosystemSimulation sim;
    sim.setTerrainData(terrain);
    for (int k = 0; k < steps; ++k)
        sim.simulateNextStep();
    testing::internal::CaptureStdout();
    const bool saved = sim.saveSimulation(path.toStdString());
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(saved);
    return readFile(path);
}

} // namespace

// Some 100 000 plants crowd the valley by step 62: the file must come out
// the same to the byte however many threads share the work, and the same
// as the one the simulation wrote before it used threads at all.
TEST(SimulationThreads, CrowdedRunSavesTheSameFileOnAnyNumberOfThreads)
{
    simtest::silenceMessages();
    EveryCoreAfterwards everyCore;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray oneThread = savedRun(62, 1, QDir(dir.path()).filePath("1.sim"));
    EXPECT_TRUE(oneThread.startsWith("62\n5\n103619\n")) << oneThread.left(40).toStdString();
    EXPECT_EQ(oneThread.size(), 11110543);
    EXPECT_EQ(fnv1a(oneThread), 2648713869778148072ull);
    for (int threads : {2, manyThreads()}) {
        const QByteArray b = savedRun(62, threads, QDir(dir.path()).filePath(QString::number(threads) + ".sim"));
        EXPECT_TRUE(b == oneThread) << threads << " threads";
    }
}

// The killing decides all plants at once from what it works out on all
// threads beforehand; tested one after the other, the rules must give
// the same deaths, draws, marks and counts.
TEST(SimulationThreads, KillingAtOnceDecidesAsThePlantsOneAfterTheOther)
{
    simtest::silenceMessages();
    EveryCoreAfterwards everyCore;
    CEcosystemSimulation::setThreadCount(manyThreads());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string state = QDir(dir.path()).filePath("state.sim").toStdString();
    ecosystem::data::CTerrainData terrain;
    terrain.buildTerrainData();

    testing::internal::CaptureStdout();
    CEcosystemSimulation atOnce;
    atOnce.setTerrainData(terrain);
    for (int k = 0; k < 56; ++k)
        atOnce.simulateNextStep();
    ASSERT_TRUE(atOnce.saveSimulation(state));
    ASSERT_TRUE(atOnce.loadSimulation(state));
    // The death predicate works through the simulation made last.
    CEcosystemSimulation oneByOne;
    oneByOne.setTerrainData(terrain);
    oneByOne.simulateNextStep();
    ASSERT_TRUE(oneByOne.loadSimulation(state));
    testing::internal::GetCapturedStdout();

    atOnce.zrastiVseRastlineInDolociMoci();
    oneByOne.zrastiVseRastlineInDolociMoci();
    const int diedBefore = atOnce.getEntitiesStatistics()->umrliSkupaj;
    const int diedBeforeOneByOne = oneByOne.getEntitiesStatistics()->umrliSkupaj;
    atOnce.pobijRastline();
    oneByOne.lifeFactors.pripraviIskanjeSosedov();
    for (CVrstaRastlin& v : oneByOne.rastlinskeVrste) {
        for (auto it = v.ziviPrimerkiTeVrste.begin(); it != v.ziviPrimerkiTeVrste.end();) {
            if (CEcosystemSimulation::umreSedaj(*it))
                it = v.ziviPrimerkiTeVrste.erase(it);
            else
                ++it;
        }
    }
    oneByOne.lifeFactors.koncajIskanjeSosedov();

    EXPECT_EQ(atOnce.getRandomGeneratorSeeds(), oneByOne.getRandomGeneratorSeeds());
    const auto* a = atOnce.getEntitiesStatistics();
    const auto* b = oneByOne.getEntitiesStatistics();
    EXPECT_EQ(a->umrliSkupaj - diedBefore, b->umrliSkupaj - diedBeforeOneByOne);
    EXPECT_GT(a->umrliSkupaj - diedBefore, 500) << "deaths";
    EXPECT_GT(a->umrliZaradiDominiranosti, 0);
    int dominated = 0;
    for (size_t s = 0; s < atOnce.rastlinskeVrste.size(); ++s) {
        const auto& listA = atOnce.rastlinskeVrste[s].ziviPrimerkiTeVrste;
        const auto& listB = oneByOne.rastlinskeVrste[s].ziviPrimerkiTeVrste;
        ASSERT_EQ(listA.size(), listB.size()) << "species " << s;
        for (auto itA = listA.begin(), itB = listB.begin(); itA != listA.end(); ++itA, ++itB) {
            ASSERT_EQ(itA->id, itB->id);
            ASSERT_EQ(itA->jeDominirana, itB->jeDominirana) << "plant " << itA->id;
            dominated += itA->jeDominirana;
        }
    }
    EXPECT_GT(dominated, 1000) << "dominated survivors";
    // Both grids hold exactly their survivors.
    for (int c = 0; c < terrain.stTockX * terrain.stTockY; ++c)
        ASSERT_EQ(atOnce.rastlinePoTerenu[c].size(), oneByOne.rastlinePoTerenu[c].size()) << "cell " << c;
}

// The sunniness map, built with its walks cut short and its rows on any
// number of threads, is to the bit what the plain walk of every point gives.
TEST(SimulationThreads, SunninessMapIsThePlainWalkOfEveryPoint)
{
    EveryCoreAfterwards everyCore;
    auto hills = simtest::terrainFrom([](int c, int r) {
        return 300.0f * std::sin(c * 0.11f) * std::cos(r * 0.07f) + 2.0f * ((c * 7 + r * 3) % 5);
    });
    ecosystem::data::CTerrainData builtIn;
    builtIn.buildTerrainData();
    for (ecosystem::data::CTerrainData* t : {hills.get(), &builtIn}) {
        ecosystem::data::CSunFactory sun(*t);
        std::vector<float> expected;
        int shaded = 0;
        for (int r = 0; r < t->stTockY; ++r) {
            for (int c = 0; c < t->stTockX; ++c) {
                const int k = r * t->stTockX + c;
                expected.push_back(sun.getPointCumulativeSunniness(vilgo::Tocka2D(c, r), t->terrainNormals[k]));
                shaded += sun.calculateShelternessBehindTerrain(vilgo::Tocka2D(c, r), sun.getSunPositionAtSample(3))
                    < 1.0f;
            }
        }
        EXPECT_GT(shaded, 100);
        for (int threads : {1, manyThreads()}) {
            CEcosystemSimulation::setThreadCount(threads);
            std::fill(t->terrainSunniness, t->terrainSunniness + t->stTockX * t->stTockY, -1.0f);
            sun.buildSunniness();
            for (size_t k = 0; k < expected.size(); ++k)
                ASSERT_EQ(std::memcmp(&t->terrainSunniness[k], &expected[k], sizeof(float)), 0)
                    << "point " << k << " on " << threads << " threads";
        }
    }
}

// Shared work covers every index once, in ranges no longer than asked, each
// call under a worker number of its own among those running at once.
TEST(SimulationThreads, SharedWorkCoversEveryIndexOnce)
{
    EveryCoreAfterwards everyCore;
    for (int threads : {1, 3, 8}) {
        CEcosystemSimulation::setThreadCount(threads);
        EXPECT_EQ(CEcosystemSimulation::threadCount(), threads);
        const size_t n = 100003;
        std::vector<std::atomic<int>> visits(n);
        std::vector<std::atomic<int>> busy(threads);
        std::atomic<bool> good{true};
        std::atomic<int> onOtherThreads{0};
        const std::thread::id caller = std::this_thread::get_id();
        ecosystem::parallelFor(n, 1000, [&](size_t begin, size_t end, int w) {
            if (end <= begin || end - begin > 1000 || w < 0 || w >= threads || busy[w]++ != 0)
                good = false;
            if (std::this_thread::get_id() != caller)
                ++onOtherThreads;
            for (size_t i = begin; i < end; ++i)
                ++visits[i];
            // Work inside work stays on its thread, under its number.
            ecosystem::parallelFor(10, 1, [&](size_t, size_t, int inner) {
                if (inner != w)
                    good = false;
            });
            --busy[w];
        });
        EXPECT_TRUE(good) << threads;
        EXPECT_TRUE(std::all_of(visits.begin(), visits.end(), [](const std::atomic<int>& visitCount) { return visitCount == 1; }))
            << threads;
        if (threads == 1) {
            EXPECT_EQ(onOtherThreads, 0);
        }
    }
    CEcosystemSimulation::setThreadCount(0);
    EXPECT_EQ(CEcosystemSimulation::threadCount(),
              std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
}
