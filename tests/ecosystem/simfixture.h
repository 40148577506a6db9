// Small terrains and helpers shared by the simulation tests.
#ifndef TESTS_ECOSYSTEM_SIMFIXTURE_H
#define TESTS_ECOSYSTEM_SIMFIXTURE_H

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "ecosystem/simulation/entities/vrstarastlin.h"
#include "ecosystem/simulation/randomgenerator.h"
#include "ecosystem/sporocilo.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace simtest {

// A whole file as bytes ("" when it cannot be read).
inline std::string readFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces a file with the bytes; false when that failed.
inline bool writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
    f.close();
    return !f.fail();
}

// Messages go nowhere: no test ever waits on a box.
inline void silenceMessages()
{
    ecosystem::nastaviPrikazSporocil([](const QString&, const QString&) {});
}

// A terrain with the heights h(column, row), heights relative to the lowest
// point, and its maps built.
inline std::unique_ptr<ecosystem::data::CTerrainData> terrainFrom(std::function<float(int, int)> h)
{
    silenceMessages();
    auto t = std::make_unique<ecosystem::data::CTerrainData>();
    float lowest = h(0, 0), highest = h(0, 0);
    for (int r = 0; r < t->stTockY; ++r)
        for (int c = 0; c < t->stTockX; ++c) {
            lowest = std::min(lowest, h(c, r));
            highest = std::max(highest, h(c, r));
        }
    for (int r = 0; r < t->stTockY; ++r)
        for (int c = 0; c < t->stTockX; ++c) {
            const int k = r * t->stTockX + c;
            t->ogliscaTerena[k] = vilgo::Tocka(25.0f * c, h(c, r) - lowest, 25.0f * r);
            t->pTerrainVertexData[k].pos = t->ogliscaTerena[k];
        }
    t->dmrMinZ = 0;
    t->dmrMaxZ = highest - lowest;
    t->visinskaRazlikaNaTerenu = highest - lowest;
    t->buildTerrainData();
    return t;
}

// A gentle slope rising towards the last column and row: every point but
// the first is above water.
inline std::unique_ptr<ecosystem::data::CTerrainData> slopedTerrain()
{
    return terrainFrom([](int c, int r) { return 0.1f * (c + r); });
}

// A species with the given crown ratio and strength weight, whose site
// conditions never slow growth or kill.
inline ecosystem::simulationEntities::CVrstaRastlin species(ecosystem::data::CTerrainData* t, int type,
                                                          ecosystem::statistics::CEntitiesStatistics* s
                                                          = nullptr,
                                                          float ratio = 1.0f, float strengthWeight = 0.5f,
                                                          float dominatedChance = 0.0f)
{
    return ecosystem::simulationEntities::CVrstaRastlin(
        t, s, type, 5, 0, 3, 10, 25, 0.8f, dominatedChance, 0, 100, 0, 0, 0, 100, 0, 0, 0, 100, 0, 0,
        0, 100, 0, 0, ratio, 0.8f, 0, strengthWeight);
}

// A simulation on the terrain with hand-made species (no first-step set-up).
inline void setUpByHand(ecosystem::CEcosystemSimulation& sim, ecosystem::data::CTerrainData& t,
                          int speciesCount = 1, float dominatedChance = 0.0f)
{
    sim.setTerrainData(t);
    sim.rastlinskeVrste.reserve(10);
    for (int i = 0; i < speciesCount; ++i)
        sim.rastlinskeVrste.push_back(
            species(&t, i, sim.getEntitiesStatistics(), 1.0f, 0.5f, dominatedChance));
    sim.najvecjaMoznaStarostRastline = 25;
    sim.simulationStepNr = 0;
    sim.simulationRunning = true;
}

// The state a stream reaches after the given number of draws.
inline std::uint64_t afterSteps(std::uint64_t state, int steps)
{
    for (int i = 0; i < steps; ++i)
        ecosystem::CRandomGenerator::randomGenerator(1, state);
    return state;
}

// The centre of a cell at ground level.
inline vilgo::Tocka centre(const ecosystem::data::CTerrainData& t, int x, int y, float dx = 0, float dz = 0)
{
    const vilgo::Tocka& a = t.pTerrainVertexData[y * t.stTockX + x].pos;
    return vilgo::Tocka(a.x + 12.5f + dx, a.y, a.z + 12.5f + dz);
}

} // namespace simtest

#endif
