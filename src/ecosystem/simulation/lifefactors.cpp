#include "ecosystem/simulation/lifefactors.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/randomgenerator.h"
#include "ecosystem/simulation/statistics/entitiesstatistics.h"

#include <algorithm>
#include <cmath>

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

namespace {

float utez(const CRastlina& r)
{
    return r.trenutnaMoc * r.vrstaRastline->vplivMoci;
}

// The cells the competition test searches: the neighbourhood extent around
// the plant's cell, both ends included, cut to the grid.
struct Obmocje
{
    int x0, x1, y0, y1;
};

Obmocje obmocjeIskanja(const CRastlina& p)
{
    const data::CTerrainData& teren = *p.vrstaRastline->terrainData;
    const int e = CVrstaRastlin::maxStKvadratovNajdemRadijSoseda;
    return {std::max(p.pozicijaMap2D.x - e, 0), std::min(p.pozicijaMap2D.x + e, teren.stTockX - 1),
            std::max(p.pozicijaMap2D.y - e, 0), std::min(p.pozicijaMap2D.y + e, teren.stTockY - 1)};
}

} // namespace

bool LifeFactors::imaDominantnegaSoseda(const CRastlina& p) const
{
    return iskanjePripravljeno ? imaDominantnegaSosedaVKopiji(p) : imaDominantnegaSosedaVMrezi(p);
}

bool LifeFactors::imaDominantnegaSosedaVMrezi(const CRastlina& p) const
{
    const data::CTerrainData& teren = *p.vrstaRastline->terrainData;
    const Obmocje o = obmocjeIskanja(p);
    const float utezP = utez(p);

    for (int y = o.y0; y <= o.y1; ++y) {
        for (int x = o.x0; x <= o.x1; ++x) {
            for (const CRastlina* q : rastlinePoTerenu[y * teren.stTockX + x]) {
                if (q != &p && utez(*q) >= utezP && p.presekaRadijRastline(*q))
                    return true;
            }
        }
    }
    return false;
}

int LifeFactors::pas(float od, float x)
{
    // Plants read from a file may stand outside their cell's square; they
    // go to the first or last strip, which keeps the strips in order.
    const float d = (x - od) / sirinaPasu;
    if (!(d >= 0.0f))
        return 0;
    return d >= stPasov ? stPasov - 1 : static_cast<int>(d);
}

int LifeFactors::predal(const Celica& c, float x, float z)
{
    return pas(c.z0, z) * stPasov + pas(c.x0, x);
}

template <typename F>
void LifeFactors::zaObsegIskanja(const CRastlina& p, F obisci) const
{
    const data::CTerrainData& teren = *p.vrstaRastline->terrainData;
    const Obmocje o = obmocjeIskanja(p);
    const float utezP = utez(p);
    const float px = p.pozicija3D.x;
    const float pz = p.pozicija3D.z;

    for (int y = o.y0; y <= o.y1; ++y) {
        for (int x = o.x0; x <= o.x1; ++x) {
            const int i = y * teren.stTockX + x;
            const Celica& c = celice[i];
            if (!(c.najvecjaUtez >= utezP))
                continue;
            // Crowns that overlap are closer than the sum of their radii on
            // every axis; the margin covers the rounding of the distance.
            const float d = (p.trenutniRadij + c.najvecjiRadij) * 1.0001f + 0.001f;
            if (pz + d < c.najmanjsiZ || pz - d > c.najvecjiZ)
                continue;
            const int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
            const int sx0 = pas(c.x0, px - d);
            const int sx1 = pas(c.x0, px + d);
            for (int sz = pas(c.z0, pz - d), sz1 = pas(c.z0, pz + d); sz <= sz1; ++sz) {
                for (int sx = sx0; sx <= sx1; ++sx) {
                    const int b = sz * stPasov + sx;
                    if (obisci(predali[b], predali[b + 1], d))
                        return;
                }
            }
        }
    }
}

bool LifeFactors::imaDominantnegaSosedaVKopiji(const CRastlina& p) const
{
    const float utezP = utez(p);
    const float px = p.pozicija3D.x;
    const float pz = p.pozicija3D.z;
    bool najden = false;
    zaObsegIskanja(p, [&](int prvi, int zadnji, float d) {
        for (int k = prvi; k < zadnji; ++k) {
            const Sosed& s = sosedje[k];
            // A square is sorted by weight, strongest first: past the first
            // plant too weak to dominate, none in the square can.
            if (!(s.utez >= utezP))
                break;
            if (std::fabs(s.z - pz) > d || std::fabs(s.x - px) > d)
                continue;
            if (s.rastlina == &p || !s.rastlina)
                continue;
            if (CRastlina::krosnjiSePrekrivata(p.pozicija3D, p.trenutniRadij, vilgo::Tocka(s.x, s.y, s.z),
                                               s.radij)) {
                najden = true;
                return true;
            }
        }
        return false;
    });
    return najden;
}

void LifeFactors::pripraviIskanjeSosedov()
{
    iskanjePripravljeno = false;
    if (!rastlinePoTerenu || !rastlinskeVrste || rastlinskeVrste->empty())
        return;
    const data::CTerrainData& teren = *rastlinskeVrste->front().terrainData;
    const int stCelic = teren.stTockX * teren.stTockY;
    size_t skupaj = 0;
    for (int i = 0; i < stCelic; ++i)
        skupaj += rastlinePoTerenu[i].size();
    sosedje.clear();
    sosedje.reserve(skupaj);
    celice.resize(stCelic);
    zacetkiPredalov.resize(static_cast<size_t>(stCelic) * (stPredalov + 1));

    for (int i = 0; i < stCelic; ++i) {
        Celica& c = celice[i];
        c.x0 = teren.pTerrainVertexData[i].pos.x;
        c.z0 = teren.pTerrainVertexData[i].pos.z;
        c.najvecjiRadij = 0.0f;
        c.najvecjaUtez = -INFINITY;
        c.najmanjsiZ = INFINITY;
        c.najvecjiZ = -INFINITY;
        const size_t zacetek = sosedje.size();
        for (const CRastlina* r : rastlinePoTerenu[i]) {
            sosedje.push_back(Sosed{r->pozicija3D.x, r->pozicija3D.z, utez(*r), r->trenutniRadij, r->pozicija3D.y, r});
            c.najvecjiRadij = std::max(c.najvecjiRadij, r->trenutniRadij);
            c.najvecjaUtez = std::max(c.najvecjaUtez, sosedje.back().utez);
            c.najmanjsiZ = std::min(c.najmanjsiZ, r->pozicija3D.z);
            c.najvecjiZ = std::max(c.najvecjiZ, r->pozicija3D.z);
        }
        // By square, and in a square the strongest first; a weight that is
        // not a number dominates nothing and goes last.
        std::sort(sosedje.begin() + zacetek, sosedje.end(), [&c](const Sosed& a, const Sosed& b) {
            const int pa = predal(c, a.x, a.z);
            const int pb = predal(c, b.x, b.z);
            if (pa != pb)
                return pa < pb;
            return a.utez > b.utez || (!std::isnan(a.utez) && std::isnan(b.utez));
        });
        int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
        int b = 0;
        for (size_t k = zacetek; k < sosedje.size(); ++k)
            for (const int p = predal(c, sosedje[k].x, sosedje[k].z); b <= p; ++b)
                predali[b] = static_cast<int>(k);
        for (; b <= stPredalov; ++b)
            predali[b] = static_cast<int>(sosedje.size());
    }
    iskanjePripravljeno = true;
}

void LifeFactors::koncajIskanjeSosedov()
{
    iskanjePripravljeno = false;
}

void LifeFactors::odstraniIzIskanja(const CRastlina& r)
{
    if (!iskanjePripravljeno)
        return;
    const int i = r.pozicijaMap2D.y * r.vrstaRastline->terrainData->stTockX + r.pozicijaMap2D.x;
    const int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
    const int b = predal(celice[i], r.pozicija3D.x, r.pozicija3D.z);
    for (int k = predali[b]; k < predali[b + 1]; ++k) {
        if (sosedje[k].rastlina == &r) {
            sosedje[k].rastlina = nullptr;
            return;
        }
    }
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
