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
    zacniPreskus(rastlina);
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

Obmocje obmocjeIskanja(int x, int y, const data::CTerrainData& teren)
{
    const int e = CVrstaRastlin::maxStKvadratovNajdemRadijSoseda;
    return {std::max(x - e, 0), std::min(x + e, teren.stTockX - 1), std::max(y - e, 0),
            std::min(y + e, teren.stTockY - 1)};
}

} // namespace

bool LifeFactors::imaDominantnegaSoseda(const CRastlina& p) const
{
    return iskanjePripravljeno ? imaDominantnegaSosedaVKopiji(p) : imaDominantnegaSosedaVMrezi(p);
}

bool LifeFactors::imaDominantnegaSosedaVMrezi(const CRastlina& p) const
{
    const data::CTerrainData& teren = *p.vrstaRastline->terrainData;
    const Obmocje o = obmocjeIskanja(p.pozicijaMap2D.x, p.pozicijaMap2D.y, teren);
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

LifeFactors::Poizvedba LifeFactors::poizvedba(const CRastlina& p)
{
    return Poizvedba{p.pozicijaMap2D.x, p.pozicijaMap2D.y, p.pozicija3D, utez(p), p.trenutniRadij, &p};
}

template <typename F>
void LifeFactors::zaDominantne(const Poizvedba& p, const data::CTerrainData& teren, F najden) const
{
    const Obmocje o = obmocjeIskanja(p.x, p.y, teren);
    const float px = p.pozicija.x;
    const float pz = p.pozicija.z;

    // The plants of one square; true when najden stops the search.
    auto kvadrat = [&](int k, int konec, float d) {
        for (; k < konec; ++k) {
            const Sosed& s = sosedje[k];
            // A square is sorted by weight, strongest first: past the first
            // plant too weak to dominate, none in the square can.
            if (!(s.utez >= p.utez))
                return false;
            if (std::fabs(s.z - pz) > d || std::fabs(s.x - px) > d)
                continue;
            if (s.rastlina == p.rastlina || !s.rastlina)
                continue;
            if (CRastlina::krosnjiSePrekrivata(p.pozicija, p.radij, vilgo::Tocka(s.x, s.y, s.z), s.radij)
                && najden(s))
                return true;
        }
        return false;
    };
    // The squares of a cell that the crown may reach, the plant's own square
    // of its own cell first: a dominant neighbour, if any, is most likely
    // there.
    const bool vMrezi = p.x >= 0 && p.x < teren.stTockX && p.y >= 0 && p.y < teren.stTockY;
    const int lastna = vMrezi ? p.y * teren.stTockX + p.x : -1;
    auto celica = [&](int i) {
        const Celica& c = celice[i];
        if (!(c.najvecjaUtez >= p.utez))
            return false;
        // Crowns that overlap are closer than the sum of their radii on
        // every axis; the margin covers the rounding of the distance.
        const float d = (p.radij + c.najvecjiRadij) * 1.0001f + 0.001f;
        if (pz + d < c.najmanjsiZ || pz - d > c.najvecjiZ)
            return false;
        const int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
        const int prvi = i == lastna ? predal(c, px, pz) : -1;
        if (prvi >= 0 && kvadrat(predali[prvi], predali[prvi + 1], d))
            return true;
        const int sx0 = pas(c.x0, px - d);
        const int sx1 = pas(c.x0, px + d);
        for (int sz = pas(c.z0, pz - d), sz1 = pas(c.z0, pz + d); sz <= sz1; ++sz) {
            for (int sx = sx0; sx <= sx1; ++sx) {
                const int b = sz * stPasov + sx;
                if (b != prvi && kvadrat(predali[b], predali[b + 1], d))
                    return true;
            }
        }
        return false;
    };

    if (vMrezi && celica(lastna))
        return;
    for (int y = o.y0; y <= o.y1; ++y)
        for (int x = o.x0; x <= o.x1; ++x)
            if (y * teren.stTockX + x != lastna && celica(y * teren.stTockX + x))
                return;
}

bool LifeFactors::imaDominantnegaSosedaVKopiji(const CRastlina& p) const
{
    if (odlocitveVeljajo && trenutni < vrstniRed.size() && vrstniRed[trenutni] == &p) {
        const int o = odlocitve[trenutni];
        if (o == jeDominantna)
            return true;
        if (o == niDominantne)
            return false;
        // A neighbour that dominated it when the pass began and still lives.
        if (sosedje[static_cast<size_t>(o)].rastlina)
            return true;
    }
    bool najden = false;
    zaDominantne(poizvedba(p), *p.vrstaRastline->terrainData, [&](const Sosed&) {
        najden = true;
        return true;
    });
    return najden;
}

bool LifeFactors::kopijaIzSeznamov(int stCelic, int sirina, std::vector<int>& zacetkiCelic)
{
    vrstniRed.clear();
    for (const CVrstaRastlin& v : *rastlinskeVrste)
        for (const CRastlina& r : v.ziviPrimerkiTeVrste)
            vrstniRed.push_back(&r);
    zacetkiCelic.assign(stCelic + 1, 0);
    for (const CRastlina* r : vrstniRed) {
        const Tocka2i c = r->pozicijaMap2D;
        if (c.x < 0 || c.x >= sirina || c.y < 0 || c.y >= stCelic / sirina)
            return false;
        ++zacetkiCelic[c.y * sirina + c.x + 1];
    }
    for (int i = 0; i < stCelic; ++i) {
        if (static_cast<size_t>(zacetkiCelic[i + 1]) != rastlinePoTerenu[i].size())
            return false;
        zacetkiCelic[i + 1] += zacetkiCelic[i];
    }
    sosedje.resize(vrstniRed.size());
    std::vector<int> mesto(zacetkiCelic.begin(), zacetkiCelic.end() - 1);
    for (size_t k = 0; k < vrstniRed.size(); ++k) {
        const CRastlina& r = *vrstniRed[k];
        sosedje[mesto[r.pozicijaMap2D.y * sirina + r.pozicijaMap2D.x]++] = Sosed{
            r.pozicija3D.x, r.pozicija3D.z, utez(r), r.trenutniRadij, r.pozicija3D.y, static_cast<int>(k), &r};
    }
    // The lists and the grid must hold the same plants in every cell.
    std::vector<const CRastlina*> izSeznamov, izMreze;
    for (int i = 0; i < stCelic; ++i) {
        izSeznamov.clear();
        for (int k = zacetkiCelic[i]; k < zacetkiCelic[i + 1]; ++k)
            izSeznamov.push_back(sosedje[k].rastlina);
        izMreze.assign(rastlinePoTerenu[i].begin(), rastlinePoTerenu[i].end());
        std::sort(izSeznamov.begin(), izSeznamov.end());
        std::sort(izMreze.begin(), izMreze.end());
        if (izSeznamov != izMreze)
            return false;
    }
    return true;
}

void LifeFactors::kopijaIzMreze(int stCelic, std::vector<int>& zacetkiCelic)
{
    sosedje.clear();
    zacetkiCelic.assign(1, 0);
    for (int i = 0; i < stCelic; ++i) {
        for (const CRastlina* r : rastlinePoTerenu[i])
            sosedje.push_back(
                Sosed{r->pozicija3D.x, r->pozicija3D.z, utez(*r), r->trenutniRadij, r->pozicija3D.y, -1, r});
        zacetkiCelic.push_back(static_cast<int>(sosedje.size()));
    }
}

void LifeFactors::pripraviIskanjeSosedov()
{
    iskanjePripravljeno = false;
    odlocitveVeljajo = false;
    if (!rastlinePoTerenu || !rastlinskeVrste || rastlinskeVrste->empty())
        return;
    const data::CTerrainData& teren = *rastlinskeVrste->front().terrainData;
    const int stCelic = teren.stTockX * teren.stTockY;
    std::vector<int> zacetkiCelic;
    // Taken from the lists, the copy knows the order of the killing.
    const bool vVrstnemRedu = kopijaIzSeznamov(stCelic, teren.stTockX, zacetkiCelic);
    if (!vVrstnemRedu)
        kopijaIzMreze(stCelic, zacetkiCelic);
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
        const auto zacetek = sosedje.begin() + zacetkiCelic[i];
        const auto konec = sosedje.begin() + zacetkiCelic[i + 1];
        for (auto s = zacetek; s != konec; ++s) {
            c.najvecjiRadij = std::max(c.najvecjiRadij, s->radij);
            c.najvecjaUtez = std::max(c.najvecjaUtez, s->utez);
            c.najmanjsiZ = std::min(c.najmanjsiZ, s->z);
            c.najvecjiZ = std::max(c.najvecjiZ, s->z);
        }
        // By square, and in a square the strongest first; a weight that is
        // not a number dominates nothing and goes last.
        const int n = zacetkiCelic[i + 1] - zacetkiCelic[i];
        int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
        std::fill(predali, predali + stPredalov + 1, 0);
        kvadrati.resize(n);
        for (int k = 0; k < n; ++k) {
            kvadrati[k] = predal(c, zacetek[k].x, zacetek[k].z);
            ++predali[kvadrati[k] + 1];
        }
        predali[0] = zacetkiCelic[i];
        for (int b = 0; b < stPredalov; ++b)
            predali[b + 1] += predali[b];
        razvrsceni.resize(n);
        int mesta[stPredalov];
        for (int b = 0; b < stPredalov; ++b)
            mesta[b] = predali[b] - zacetkiCelic[i];
        for (int k = 0; k < n; ++k)
            razvrsceni[mesta[kvadrati[k]]++] = zacetek[k];
        std::copy(razvrsceni.begin(), razvrsceni.end(), zacetek);
        for (int b = 0; b < stPredalov; ++b)
            std::sort(sosedje.begin() + predali[b], sosedje.begin() + predali[b + 1],
                      [](const Sosed& a, const Sosed& b) {
                          return a.utez > b.utez || (!std::isnan(a.utez) && std::isnan(b.utez));
                      });
    }
    iskanjePripravljeno = true;
    if (vVrstnemRedu)
        pripraviOdlocitve(teren);
}

void LifeFactors::pripraviOdlocitve(const data::CTerrainData& teren)
{
    // Plants die during the pass only at their own test, in the order of
    // the killing. A plant whose first dominant neighbour found is tested
    // after it is dominated whatever happens before its test, and one
    // without any dominant neighbour now never is. Of the others the
    // neighbour found is kept: while it lives at the plant's test, the
    // plant is dominated; only if it has died is the plant searched again.
    // Walking the copy cell by cell keeps the search close.
    odlocitve.assign(vrstniRed.size(), niDominantne);
    for (int i = 0; i < teren.stTockX * teren.stTockY; ++i) {
        for (int k = zacetkiPredalov[static_cast<size_t>(i) * (stPredalov + 1)];
             k < zacetkiPredalov[static_cast<size_t>(i) * (stPredalov + 1) + stPredalov]; ++k) {
            const Sosed& p = sosedje[k];
            const Poizvedba q{i % teren.stTockX, i / teren.stTockX, vilgo::Tocka(p.x, p.y, p.z), p.utez, p.radij,
                              p.rastlina};
            int odlocitev = niDominantne;
            zaDominantne(q, teren, [&](const Sosed& s) {
                odlocitev = s.red > p.red ? jeDominantna : static_cast<int>(&s - sosedje.data());
                return true;
            });
            odlocitve[p.red] = odlocitev;
        }
    }
    naslednji = 0;
    trenutni = vrstniRed.size();
    odlocitveVeljajo = true;
}

void LifeFactors::zacniPreskus(const CRastlina& r)
{
    if (!odlocitveVeljajo)
        return;
    if (naslednji < vrstniRed.size() && vrstniRed[naslednji] == &r)
        trenutni = naslednji++;
    else
        odlocitveVeljajo = false;
}

void LifeFactors::koncajIskanjeSosedov()
{
    iskanjePripravljeno = false;
    odlocitveVeljajo = false;
}

void LifeFactors::odstraniIzIskanja(const CRastlina& r)
{
    if (!iskanjePripravljeno)
        return;
    // Only the plant under test may go, or the decisions made in advance
    // no longer hold.
    if (odlocitveVeljajo && !(trenutni < vrstniRed.size() && vrstniRed[trenutni] == &r))
        odlocitveVeljajo = false;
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
