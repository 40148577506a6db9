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
std::uint64_t povzetek(const QByteArray& b)
{
    std::uint64_t h = 14695981039346656037ull;
    for (char c : b) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

QByteArray beri(const QString& pot)
{
    QFile f(pot);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// More threads than the machine may have, so that the work is cut up
// differently from every other count tested.
int mnogoNiti()
{
    return std::max(5, static_cast<int>(std::thread::hardware_concurrency()));
}

// Restores every-core work when a test is done.
struct NitiNazaj
{
    ~NitiNazaj() { CEcosystemSimulation::setThreadCount(0); }
};

// A run from the defaults on the built-in valley, as a freshly started
// program makes it, saved after the given number of steps.
QByteArray shranjenTek(int koraki, int niti, const QString& pot)
{
    CEcosystemSimulation::setThreadCount(niti);
    CRastlina::lastID = 0;
    ecosystem::data::CTerrainData teren;
    teren.buildTerrainData();
    CEcosystemSimulation sim;
    sim.setTerrainData(teren);
    for (int k = 0; k < koraki; ++k)
        sim.simulateNextStep();
    testing::internal::CaptureStdout();
    const bool shranjeno = sim.saveSimulation(pot.toStdString());
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(shranjeno);
    return beri(pot);
}

} // namespace

// Some 100 000 plants crowd the valley by step 62: the file must come out
// the same to the byte however many threads share the work, and the same
// as the one the simulation wrote before it used threads at all.
TEST(SimulationThreads, CrowdedRunSavesTheSameFileOnAnyNumberOfThreads)
{
    simtest::utisajSporocila();
    NitiNazaj nazaj;
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const QByteArray enaNit = shranjenTek(62, 1, QDir(mapa.path()).filePath("1.sim"));
    EXPECT_TRUE(enaNit.startsWith("62\n5\n103619\n")) << enaNit.left(40).toStdString();
    EXPECT_EQ(enaNit.size(), 11110543);
    EXPECT_EQ(povzetek(enaNit), 2648713869778148072ull);
    for (int niti : {2, mnogoNiti()}) {
        const QByteArray b = shranjenTek(62, niti, QDir(mapa.path()).filePath(QString::number(niti) + ".sim"));
        EXPECT_TRUE(b == enaNit) << niti << " threads";
    }
}

// The killing decides all plants at once from what it works out on all
// threads beforehand; tested one after the other, the rules must give
// the same deaths, draws, marks and counts.
TEST(SimulationThreads, KillingAtOnceDecidesAsThePlantsOneAfterTheOther)
{
    simtest::utisajSporocila();
    NitiNazaj nazaj;
    CEcosystemSimulation::setThreadCount(mnogoNiti());
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const std::string stanje = QDir(mapa.path()).filePath("stanje.sim").toStdString();
    ecosystem::data::CTerrainData teren;
    teren.buildTerrainData();

    testing::internal::CaptureStdout();
    CEcosystemSimulation naEnkrat;
    naEnkrat.setTerrainData(teren);
    for (int k = 0; k < 56; ++k)
        naEnkrat.simulateNextStep();
    ASSERT_TRUE(naEnkrat.saveSimulation(stanje));
    ASSERT_TRUE(naEnkrat.loadSimulation(stanje));
    // The death predicate works through the simulation made last.
    CEcosystemSimulation poEna;
    poEna.setTerrainData(teren);
    poEna.simulateNextStep();
    ASSERT_TRUE(poEna.loadSimulation(stanje));
    testing::internal::GetCapturedStdout();

    naEnkrat.zrastiVseRastlineInDolociMoci();
    poEna.zrastiVseRastlineInDolociMoci();
    const int umrliPrej = naEnkrat.getEntitiesStatistics()->umrliSkupaj;
    const int umrliPrejPoEna = poEna.getEntitiesStatistics()->umrliSkupaj;
    naEnkrat.pobijRastline();
    poEna.lifeFactors.pripraviIskanjeSosedov();
    for (CVrstaRastlin& v : poEna.rastlinskeVrste) {
        for (auto it = v.ziviPrimerkiTeVrste.begin(); it != v.ziviPrimerkiTeVrste.end();) {
            if (CEcosystemSimulation::umreSedaj(*it))
                it = v.ziviPrimerkiTeVrste.erase(it);
            else
                ++it;
        }
    }
    poEna.lifeFactors.koncajIskanjeSosedov();

    EXPECT_EQ(naEnkrat.getRandomGeneratorSeeds(), poEna.getRandomGeneratorSeeds());
    const auto* a = naEnkrat.getEntitiesStatistics();
    const auto* b = poEna.getEntitiesStatistics();
    EXPECT_EQ(a->umrliSkupaj - umrliPrej, b->umrliSkupaj - umrliPrejPoEna);
    EXPECT_GT(a->umrliSkupaj - umrliPrej, 500) << "deaths";
    EXPECT_GT(a->umrliZaradiDominiranosti, 0);
    int dominiranih = 0;
    for (size_t s = 0; s < naEnkrat.rastlinskeVrste.size(); ++s) {
        const auto& la = naEnkrat.rastlinskeVrste[s].ziviPrimerkiTeVrste;
        const auto& lb = poEna.rastlinskeVrste[s].ziviPrimerkiTeVrste;
        ASSERT_EQ(la.size(), lb.size()) << "species " << s;
        for (auto ia = la.begin(), ib = lb.begin(); ia != la.end(); ++ia, ++ib) {
            ASSERT_EQ(ia->id, ib->id);
            ASSERT_EQ(ia->jeDominirana, ib->jeDominirana) << "plant " << ia->id;
            dominiranih += ia->jeDominirana;
        }
    }
    EXPECT_GT(dominiranih, 1000) << "dominated survivors";
    // Both grids hold exactly their survivors.
    for (int c = 0; c < teren.stTockX * teren.stTockY; ++c)
        ASSERT_EQ(naEnkrat.rastlinePoTerenu[c].size(), poEna.rastlinePoTerenu[c].size()) << "cell " << c;
}

// The sunniness map, built with its walks cut short and its rows on any
// number of threads, is to the bit what the plain walk of every point gives.
TEST(SimulationThreads, SunninessMapIsThePlainWalkOfEveryPoint)
{
    NitiNazaj nazaj;
    auto hribi = simtest::teren([](int c, int r) {
        return 300.0f * std::sin(c * 0.11f) * std::cos(r * 0.07f) + 2.0f * ((c * 7 + r * 3) % 5);
    });
    ecosystem::data::CTerrainData vgrajen;
    vgrajen.buildTerrainData();
    for (ecosystem::data::CTerrainData* t : {hribi.get(), &vgrajen}) {
        ecosystem::data::CSunFactory sonce(*t);
        std::vector<float> pricakovano;
        int vSenci = 0;
        for (int r = 0; r < t->stTockY; ++r) {
            for (int c = 0; c < t->stTockX; ++c) {
                const int k = r * t->stTockX + c;
                pricakovano.push_back(sonce.getPointCumulativeSunniness(vilgo::Tocka2D(c, r), t->terrainNormals[k]));
                vSenci += sonce.calculateShelternessBehindTerrain(vilgo::Tocka2D(c, r), sonce.getSunPositionAtSample(3))
                    < 1.0f;
            }
        }
        EXPECT_GT(vSenci, 100);
        for (int niti : {1, mnogoNiti()}) {
            CEcosystemSimulation::setThreadCount(niti);
            std::fill(t->terrainSunniness, t->terrainSunniness + t->stTockX * t->stTockY, -1.0f);
            sonce.buildSunniness();
            for (size_t k = 0; k < pricakovano.size(); ++k)
                ASSERT_EQ(std::memcmp(&t->terrainSunniness[k], &pricakovano[k], sizeof(float)), 0)
                    << "point " << k << " on " << niti << " threads";
        }
    }
}

// Shared work covers every index once, in ranges no longer than asked, each
// call under a worker number of its own among those running at once.
TEST(SimulationThreads, SharedWorkCoversEveryIndexOnce)
{
    NitiNazaj nazaj;
    for (int niti : {1, 3, 8}) {
        CEcosystemSimulation::setThreadCount(niti);
        EXPECT_EQ(CEcosystemSimulation::threadCount(), niti);
        const size_t n = 100003;
        std::vector<std::atomic<int>> obiski(n);
        std::vector<std::atomic<int>> zasedeni(niti);
        std::atomic<bool> dobro{true};
        std::atomic<int> tujih{0};
        const std::thread::id klicatelj = std::this_thread::get_id();
        ecosystem::parallelFor(n, 1000, [&](size_t zacetek, size_t konec, int w) {
            if (konec <= zacetek || konec - zacetek > 1000 || w < 0 || w >= niti || zasedeni[w]++ != 0)
                dobro = false;
            if (std::this_thread::get_id() != klicatelj)
                ++tujih;
            for (size_t i = zacetek; i < konec; ++i)
                ++obiski[i];
            // Work inside work stays on its thread, under its number.
            ecosystem::parallelFor(10, 1, [&](size_t, size_t, int notranji) {
                if (notranji != w)
                    dobro = false;
            });
            --zasedeni[w];
        });
        EXPECT_TRUE(dobro) << niti;
        EXPECT_TRUE(std::all_of(obiski.begin(), obiski.end(), [](const std::atomic<int>& o) { return o == 1; }))
            << niti;
        if (niti == 1)
            EXPECT_EQ(tujih, 0);
    }
    CEcosystemSimulation::setThreadCount(0);
    EXPECT_EQ(CEcosystemSimulation::threadCount(),
              std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
}
