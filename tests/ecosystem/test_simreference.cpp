#include "simfixture.h"

#include <gtest/gtest.h>

#include <cstring>

using ecosystem::CEcosystemSimulation;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;

namespace {

// FNV-1a over the exact bits of the values fed to it.
class Povzetek
{
public:
    template <typename T>
    void dodaj(const T& vrednost)
    {
        unsigned char bajti[sizeof(T)];
        std::memcpy(bajti, &vrednost, sizeof(T));
        for (unsigned char b : bajti) {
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
    simtest::utisajSporocila();
    ecosystem::data::CTerrainData teren;
    teren.buildTerrainData();
    CEcosystemSimulation sim;
    sim.setTerrainData(teren);
    // Ids continue from whatever ran before in this process.
    const int prviId = CRastlina::lastID;

    std::vector<std::vector<int>> zivih;
    for (int k = 0; k < 60; ++k) {
        sim.simulateNextStep();
        std::vector<int> n;
        for (const CVrstaRastlin& v : sim.rastlinskeVrste)
            n.push_back(static_cast<int>(v.ziviPrimerkiTeVrste.size()));
        zivih.push_back(n);
    }

    Povzetek p;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste) {
        p.dodaj(v.ziviPrimerkiTeVrste.size());
        p.dodaj(v.komulacijaSemen);
        p.dodaj(v.komulacijaPrihajajocihRastlin);
        for (const CRastlina& r : v.ziviPrimerkiTeVrste) {
            p.dodaj(r.vrstaRastline->tip);
            p.dodaj(r.id - prviId);
            p.dodaj(r.trenutnaStarost);
            p.dodaj(r.trenutnaVelikost);
            p.dodaj(r.trenutniRadij);
            p.dodaj(r.pozicijaMap2D.x);
            p.dodaj(r.pozicijaMap2D.y);
            p.dodaj(r.pozicija3D.x);
            p.dodaj(r.pozicija3D.y);
            p.dodaj(r.pozicija3D.z);
            p.dodaj(r.prodornost);
            p.dodaj(r.trenutnaMoc);
            p.dodaj(r.strminaTukaj);
            p.dodaj(r.vlaznostTukaj);
            p.dodaj(r.sonceTukaj);
            p.dodaj(r.veterTukaj);
            p.dodaj(r.visinaTukajNormNadVodo);
            p.dodaj(r.umreNaKoraku);
            p.dodaj(r.jeDominirana);
        }
    }
    for (std::uint64_t s : sim.getRandomGeneratorSeeds())
        p.dodaj(s);
    const auto* s = sim.getEntitiesStatistics();

    // Live plants per species after steps 10, 20, ..., 60.
    const std::vector<std::vector<int>> zabelezeno = {
        {4, 10, 8, 10, 7},          {46, 20, 18, 20, 17},         {342, 30, 28, 30, 27},
        {2393, 40, 143, 40, 179},   {15576, 194, 642, 49, 713},   {80220, 677, 1526, 57, 1569},
    };
    for (size_t i = 0; i < zabelezeno.size(); ++i)
        EXPECT_EQ(zivih[10 * i + 9], zabelezeno[i]) << "step " << 10 * (i + 1);
    EXPECT_EQ(s->umrliZaradiDominiranosti, 2434);
    EXPECT_EQ(s->umrliOstalo, 27973);
    EXPECT_EQ(p.h, 12815706885600682958ull);
}
