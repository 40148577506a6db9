#include "ecosystem/simulation/lifefactors.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/randomgenerator.h"
#include "ecosystem/simulation/statistics/entitiesstatistics.h"

#include <algorithm>

namespace ecosystem {

using simulationEntities::CRastlina;
using simulationEntities::CVrstaRastlin;

LifeFactors::LifeFactors(std::vector<CVrstaRastlin>* rastlinskeVrste_)
    : randomSmrtiZaradiDominiranosti(1), randomSmrtiZaradiNeugodnostiVisine(1),
      randomSmrtiZaradiNeugodnostiVlage(1), randomSmrtiZaradiNeugodnostiSonca(1),
      randomSmrtiZaradiNeugodnostiVetra(1), randomSmrtiZaradiNeugodnostiNaklona(1),
      rastlinePoTerenu(nullptr), rastlinskeVrste(rastlinskeVrste_)
{
}

void LifeFactors::setRastlinePoTerenu(std::vector<CRastlina*>* rastlinePoTerenu_)
{
    rastlinePoTerenu = rastlinePoTerenu_;
}

bool LifeFactors::umreSedaj(CRastlina& rastlina)
{
    const bool ostalo = umreZaradiStarosti(rastlina) || umreZaradiSibkosti(rastlina);

    // Drawn in this order up to the first that reports death; they keep
    // their streams moving but do not decide the plant's fate.
    (void)(umreZaradiVisine(rastlina) || umreZaradiNeugodneVlage(rastlina)
           || umreZaradiNeugodnegaSonca(rastlina) || umreZaradiNeugodnegaVetra(rastlina)
           || umreZaradiStrmine_oz_Prsti_oz_kislostiTal_Ph(rastlina));

    statistics::CEntitiesStatistics* statistika = rastlina.vrstaRastline->entitiesStatistics;
    if (ostalo) {
        if (statistika)
            statistika->dodajSmrtOstalo();
        return true;
    }
    if (umreZaradiDominiranosti(rastlina)) {
        if (statistika)
            statistika->dodajSmrtZaradiDominiranosti();
        return true;
    }
    return false;
}

bool LifeFactors::umreZaradiStarosti(const CRastlina& rastlina)
{
    return rastlina.trenutnaStarost >= rastlina.umreNaKoraku;
}

bool LifeFactors::umreZaradiSibkosti(const CRastlina& rastlina)
{
    return rastlina.prodornost <= 0.1;
}

bool LifeFactors::imaDominantnegaSoseda(const CRastlina& p) const
{
    const data::CTerrainData& teren = *p.vrstaRastline->terrainData;
    const int e = CVrstaRastlin::maxStKvadratovNajdemRadijSoseda;
    const int x0 = std::max(p.pozicijaMap2D.x - e, 0);
    const int x1 = std::min(p.pozicijaMap2D.x + e, teren.stTockX - 1);
    const int y0 = std::max(p.pozicijaMap2D.y - e, 0);
    const int y1 = std::min(p.pozicijaMap2D.y + e, teren.stTockY - 1);
    const float mocP = p.trenutnaMoc * p.vrstaRastline->vplivMoci;

    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            for (const CRastlina* q : rastlinePoTerenu[y * teren.stTockX + x]) {
                if (q == &p)
                    continue;
                if (q->trenutnaMoc * q->vrstaRastline->vplivMoci >= mocP && p.presekaRadijRastline(*q))
                    return true;
            }
        }
    }
    return false;
}

bool LifeFactors::umreZaradiDominiranosti(CRastlina& rastlina)
{
    rastlina.jeDominirana = imaDominantnegaSoseda(rastlina);
    if (!rastlina.jeDominirana)
        return false;
    return CRandomGenerator::zgodiSeZVerjetnostjo(
        rastlina.vrstaRastline->verjetnostUmrtjaObDominiranosti, randomSmrtiZaradiDominiranosti);
}

bool LifeFactors::umreZaradiVisine(const CRastlina& r)
{
    return r.vrstaRastline->visina.umreZaradiNeugodnegaPogoja(randomSmrtiZaradiNeugodnostiVisine,
                                                              r.visinaTukajNormNadVodo);
}

bool LifeFactors::umreZaradiNeugodneVlage(const CRastlina& r)
{
    return r.vrstaRastline->vlaga.umreZaradiNeugodnegaPogoja(randomSmrtiZaradiNeugodnostiVlage,
                                                             r.vlaznostTukaj);
}

bool LifeFactors::umreZaradiNeugodnegaSonca(const CRastlina& r)
{
    return r.vrstaRastline->sonce.umreZaradiNeugodnegaPogoja(randomSmrtiZaradiNeugodnostiSonca,
                                                             r.sonceTukaj);
}

bool LifeFactors::umreZaradiNeugodnegaVetra(const CRastlina& r)
{
    return r.vrstaRastline->veter.umreZaradiNeugodnegaPogoja(randomSmrtiZaradiNeugodnostiVetra,
                                                             r.veterTukaj);
}

bool LifeFactors::umreZaradiStrmine_oz_Prsti_oz_kislostiTal_Ph(const CRastlina& r)
{
    const float skoda = r.vrstaRastline->skodljivostNaklona * r.strminaTukaj;
    return CRandomGenerator::zgodiSeZVerjetnostjo(skoda * skoda, randomSmrtiZaradiNeugodnostiNaklona);
}

} // namespace ecosystem
