#include "simfixture.h"

#include <gtest/gtest.h>

#include <cstring>

using ecosystem::CEcosystemSimulation;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;

namespace {

// FNV-1a over the exact bits of the values fed to it.
class Summary
{
public:
    template <typename T>
    void add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            h ^= b;
            h *= 1099511628211ull;
        }
    }

    std::uint64_t h = 14695981039346656037ull;
};

} // namespace

// A run from the defaults on the built-in valley must give exactly the
// ecosystem it always gave: the same plants, with every field the same to
// the bit, in the same order, and the random streams in the same state.
// The values were recorded from a run of the simulation before its plant
// storage was reworked for speed.
TEST(SimulationReference, SixtyStepsFromTheDefaultsGiveTheRecordedEcosystem)
{
    simtest::silenceMessages();
    ecosystem::data::CTerrainData terrain;
    terrain.buildTerrainData();
    CEcosystemSimulation sim;
    sim.setTerrainData(terrain);
    // Ids continue from whatever ran before in this process.
    const int firstId = CRastlina::lastID;

    std::vector<std::vector<int>> alive;
    for (int k = 0; k < 60; ++k) {
        sim.simulateNextStep();
        std::vector<int> n;
        for (const CVrstaRastlin& v : sim.rastlinskeVrste)
            n.push_back(static_cast<int>(v.ziviPrimerkiTeVrste.size()));
        alive.push_back(n);
    }

    Summary p;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste) {
        p.add(v.ziviPrimerkiTeVrste.size());
        p.add(v.komulacijaSemen);
        p.add(v.komulacijaPrihajajocihRastlin);
        for (const CRastlina& r : v.ziviPrimerkiTeVrste) {
            p.add(r.vrstaRastline->tip);
            p.add(r.id - firstId);
            p.add(r.trenutnaStarost);
            p.add(r.trenutnaVelikost);
            p.add(r.trenutniRadij);
            p.add(r.pozicijaMap2D.x);
            p.add(r.pozicijaMap2D.y);
            p.add(r.pozicija3D.x);
            p.add(r.pozicija3D.y);
            p.add(r.pozicija3D.z);
            p.add(r.prodornost);
            p.add(r.trenutnaMoc);
            p.add(r.strminaTukaj);
            p.add(r.vlaznostTukaj);
            p.add(r.sonceTukaj);
            p.add(r.veterTukaj);
            p.add(r.visinaTukajNormNadVodo);
            p.add(r.umreNaKoraku);
            p.add(r.jeDominirana);
        }
    }
    for (std::uint64_t s : sim.getRandomGeneratorSeeds())
        p.add(s);
    const auto* s = sim.getEntitiesStatistics();

    // Live plants per species after steps 10, 20, ..., 60.
    const std::vector<std::vector<int>> recorded = {
        {4, 10, 8, 10, 7},          {46, 20, 18, 20, 17},         {342, 30, 28, 30, 27},
        {2393, 40, 143, 40, 179},   {15576, 194, 642, 49, 713},   {80220, 677, 1526, 57, 1569},
    };
    for (size_t i = 0; i < recorded.size(); ++i)
        EXPECT_EQ(alive[10 * i + 9], recorded[i]) << "step " << 10 * (i + 1);
    EXPECT_EQ(s->umrliZaradiDominiranosti, 2434);
    EXPECT_EQ(s->umrliOstalo, 27973);
    EXPECT_EQ(p.h, 12815706885600682958ull);
}
