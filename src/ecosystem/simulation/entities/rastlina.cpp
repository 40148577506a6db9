/*
 * Sets up a new plant from its species and the terrain cell it stands on. The constructor reads
 * moisture, slope, sun and wind from the terrain's per-cell arrays, derives the height above water
 * and draws umreNaKoraku; the species' growth factors then combine the site values into
 * prodornost. The terrain is reached through the species, whose terrainData must be set before a
 * plant is made.
 */
#include "ecosystem/simulation/entities/rastlina.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/entities/vrstarastlin.h"
#include "ecosystem/simulation/randomgenerator.h"

#include <algorithm>

namespace ecosystem {
namespace simulationEntities {

int CRastlina::lastID = 0;
// One stream shared by all plants, so the order in which plants are made decides which draw each
// one gets.
std::uint64_t CRastlina::randomCasSmrti = 13;

namespace {

float omejiNaEnoto(float f)
{
    return std::min(std::max(f, 0.0f), 1.0f);
}

} // namespace

CRastlina::CRastlina(const CVrstaRastlin& vrstaRastlin, ecosystem::Tocka2i pozicija2d,
                     vilgo::Tocka pozicija3d)
    // The species is only read through this pointer; the type is the one
    // the renderer and the simulation walk.
    : vrstaRastline(const_cast<CVrstaRastlin*>(&vrstaRastlin)), id(0), trenutnaStarost(0),
      trenutnaVelikost(0.0f), trenutniRadij(0.0f), pozicijaMap2D(pozicija2d), pozicija3D(pozicija3d),
      prodornost(0.0f), trenutnaMoc(0.0f), strminaTukaj(0.0f), vlaznostTukaj(0.0f), sonceTukaj(0.0f),
      veterTukaj(0.0f), visinaTukajNormNadVodo(0.0f), umreNaKoraku(0.0f), jeDominirana(false)
{
    const data::CTerrainData& teren = *vrstaRastline->terrainData;
    vlaznostTukaj = dolociVlaznostNoveRastline(pozicijaMap2D);
    dolociSmrt();
    trenutnaMoc = 0.0f;
    visinaTukajNormNadVodo = dolociVisinoTukajNadVodoNormalizirano();
    const int i = indeksCelice(pozicijaMap2D);
    strminaTukaj = getStrminaTerena(pozicijaMap2D);
    sonceTukaj = teren.terrainSunniness[i];
    veterTukaj = teren.terrainWindiness[i];
    jeDominirana = false;
    // Has to follow the site values above, since it multiplies the factors they give.
    dolociProdornostRastline();
    id = ++lastID;
}

int CRastlina::indeksCelice(const ecosystem::Tocka2i& c) const
{
    // Cells lie row by row: with 100 points in a row, x 3 and y 2 give 203.
    return c.y * vrstaRastline->terrainData->stTockX + c.x;
}

float CRastlina::dolociVlaznostNoveRastline(const ecosystem::Tocka2i& pozicija2d) const
{
    return vrstaRastline->terrainData->terrainMoisture[indeksCelice(pozicija2d)];
}

float CRastlina::getStrminaTerena(const ecosystem::Tocka2i& pozicija2d) const
{
    return vrstaRastline->terrainData->terrainInclination[indeksCelice(pozicija2d)];
}

float CRastlina::dolociVisinoTukajNadVodoNormalizirano() const
{
    const data::CTerrainData& teren = *vrstaRastline->terrainData;
    // A terrain whose points all have the same height has no height range:
    // every point then counts as lying at its lowest point.
    const float delez = teren.visinskaRazlikaNaTerenu > 0.0f
        ? pozicija3D.y / teren.visinskaRazlikaNaTerenu : 0.0f;
    // 0 at the water line, 1 at the full height range, negative under water: height 60 of 100 with
    // water at 0.2 gives 0.4 / 0.8 = 0.5.
    return (delez - teren.waterHeight) / (1.0f - teren.waterHeight);
}

void CRastlina::dolociSmrt()
{
    const CVrstaRastlin& v = *vrstaRastline;
    const unsigned int r =
        CRandomGenerator::randomGenerator(v.casSigurneSmrti - v.casStarosti, randomCasSmrti);
    // The draw is an offset on top of casStarosti, not a time of its own.
    umreNaKoraku = static_cast<float>(v.casStarosti + static_cast<int>(r));
}

void CRastlina::dolociProdornostRastline()
{
    const CVrstaRastlin& v = *vrstaRastline;
    const float naklon = v.skodljivostNaklona * strminaTukaj;
    // A single factor of 0 makes the whole product 0. The slope counts squared, so gentle slopes
    // cost little: a naklon of 0.5 still leaves 0.75.
    prodornost = omejiNaEnoto(v.visina.getFaktorRasti(visinaTukajNormNadVodo))
        * omejiNaEnoto(v.vlaga.getFaktorRasti(vlaznostTukaj))
        * omejiNaEnoto(v.sonce.getFaktorRasti(sonceTukaj))
        * omejiNaEnoto(v.veter.getFaktorRasti(veterTukaj)) * (1.0f - naklon * naklon);
}

bool CRastlina::presekaRadijRastline(const CRastlina& drugi) const
{
    return krosnjiSePrekrivata(pozicija3D, trenutniRadij, drugi.pozicija3D, drugi.trenutniRadij);
}

} // namespace simulationEntities
} // namespace ecosystem
