#include "ecosystem/simulation/lifefactors.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/parallel.h"
#include "ecosystem/simulation/randomgenerator.h"
#include "ecosystem/simulation/statistics/entitiesstatistics.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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
        if (pz + d < c.najmanjsiZ || pz - d > c.najvecjiZ || px + d < c.najmanjsiX || px - d > c.najvecjiX)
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
    bool najden = false;
    zaDominantne(poizvedba(p), *p.vrstaRastline->terrainData, [&](const Sosed&) {
        najden = true;
        return true;
    });
    return najden;
}

LifeFactors::Poizvedba LifeFactors::poizvedba(int k, int i, int sirina) const
{
    const Sosed& s = sosedje[static_cast<size_t>(k)];
    return Poizvedba{i % sirina, i / sirina, vilgo::Tocka(s.x, s.y, s.z), s.utez, s.radij, s.rastlina};
}

LifeFactors::Prostor& LifeFactors::prostor(int worker)
{
    return prostori[static_cast<size_t>(worker)];
}

template <typename F>
void LifeFactors::zaRastlineVRedu(size_t prvi, size_t zadnji, F f) const
{
    size_t vrsta =
        static_cast<size_t>(std::upper_bound(zacetkiVrst.begin(), zacetkiVrst.end(), prvi) - zacetkiVrst.begin() - 1);
    for (size_t g = prvi; g < zadnji; ++g) {
        while (g >= zacetkiVrst[vrsta + 1])
            ++vrsta;
        const std::vector<simulationEntities::PlantOrder::Iterator>& red = *redi[vrsta];
        const size_t i = g - zacetkiVrst[vrsta];
        if (i + 8 < red.size())
            __builtin_prefetch(&*red[i + 8]);
        f(g, *red[i], vrsta);
    }
}

bool LifeFactors::kopijaIzSeznamov(const data::CTerrainData& teren)
{
    const int sirina = teren.stTockX;
    const int visina = teren.stTockY;
    const int stCelic = sirina * visina;
    const std::vector<CVrstaRastlin>& vrste = *rastlinskeVrste;
    if (vrste.size() > 255)
        return false;

    redi.clear();
    zacetkiVrst.assign(1, 0);
    for (CVrstaRastlin& v : *rastlinskeVrste) {
        redi.push_back(&v.plantOrder.of(v.ziviPrimerkiTeVrste));
        zacetkiVrst.push_back(zacetkiVrst.back() + redi.back()->size());
    }
    const size_t n = zacetkiVrst.back();
    preskusi.resize(n);
    mesta.resize(n);

    // In parts of the order, each plant read on all threads: its cell, and
    // what its test will need. A plant off the grid, or of another species
    // than its list's, is left to the tests one by one.
    const size_t delKosa = size_t(1) << 16;
    const size_t stKosov = (n + delKosa - 1) / delKosa;
    std::vector<int> mestaKosov(stKosov * static_cast<size_t>(stCelic), 0);
    std::atomic<bool> drugace{false};
    parallelFor(stKosov, 1, [&](size_t zacetek, size_t konec, int) {
        for (size_t j = zacetek; j < konec; ++j) {
            int* stevci = mestaKosov.data() + j * stCelic;
            zaRastlineVRedu(j * delKosa, std::min(n, (j + 1) * delKosa), [&](size_t k, const CRastlina& r, size_t vrsta) {
                const Tocka2i c = r.pozicijaMap2D;
                const CVrstaRastlin& v = vrste[vrsta];
                if (c.x < 0 || c.x >= sirina || c.y < 0 || c.y >= visina || r.vrstaRastline != &v) {
                    drugace = true;
                    return;
                }
                ++stevci[c.y * sirina + c.x];
                unsigned char znaki = 0;
                if (umreZaradiStarosti(r) || umreZaradiSibkosti(r))
                    znaki |= umreOstalo;
                if (v.visina.jeZunajTolerance(r.visinaTukajNormNadVodo))
                    znaki |= zunajVisine;
                if (v.vlaga.jeZunajTolerance(r.vlaznostTukaj))
                    znaki |= zunajVlage;
                if (v.sonce.jeZunajTolerance(r.sonceTukaj))
                    znaki |= zunajSonca;
                if (v.veter.jeZunajTolerance(r.veterTukaj))
                    znaki |= zunajVetra;
                const float skoda = v.skodljivostNaklona * r.strminaTukaj;
                preskusi[k] = Preskus{skoda * skoda, znaki, static_cast<unsigned char>(vrsta)};
            });
        }
    });
    if (drugace)
        return false;

    // Sorted into cells by counting: part j's plants of cell c go after
    // those of the parts before it, so every cell keeps its plants in the
    // order of the killing.
    zacetkiCelic.assign(stCelic + 1, 0);
    int skupaj = 0;
    for (int c = 0; c < stCelic; ++c) {
        zacetkiCelic[c] = skupaj;
        for (size_t j = 0; j < stKosov; ++j) {
            int& m = mestaKosov[j * stCelic + c];
            const int stevilo = m;
            m = skupaj;
            skupaj += stevilo;
        }
        // The lists and the grid must hold the same plants in every cell.
        if (static_cast<size_t>(skupaj - zacetkiCelic[c]) != rastlinePoTerenu[c].size())
            return false;
    }
    zacetkiCelic[stCelic] = skupaj;
    sosedje.resize(n);
    parallelFor(stKosov, 1, [&](size_t zacetek, size_t konec, int) {
        for (size_t j = zacetek; j < konec; ++j) {
            int* mestaCelic = mestaKosov.data() + j * stCelic;
            zaRastlineVRedu(j * delKosa, std::min(n, (j + 1) * delKosa), [&](size_t k, const CRastlina& r, size_t) {
                int& mesto = mestaCelic[r.pozicijaMap2D.y * sirina + r.pozicijaMap2D.x];
                sosedje[static_cast<size_t>(mesto++)] = Sosed{r.pozicija3D.x, r.pozicija3D.z, utez(r), r.trenutniRadij,
                                                              r.pozicija3D.y, static_cast<int>(k), &r};
            });
        }
    });
    std::atomic<bool> enako{true};
    parallelFor(stCelic, 64, [&](size_t zacetek, size_t konec, int w) {
        for (size_t i = zacetek; i < konec && enako; ++i)
            if (!celicaKotVMrezi(static_cast<int>(i), prostor(w)))
                enako = false;
    });
    return enako;
}

bool LifeFactors::celicaKotVMrezi(int i, Prostor& p) const
{
    // The plants of the copy counted in a small hash table, then each of
    // the grid's taken off: with the counts already equal, every one found
    // means the same plants.
    const int n = zacetkiCelic[i + 1] - zacetkiCelic[i];
    int bitov = 4;
    while ((1 << bitov) < 2 * n)
        ++bitov;
    const size_t maska = (size_t(1) << bitov) - 1;
    p.kljuci.assign(maska + 1, nullptr);
    p.stevci.assign(maska + 1, 0);
    auto mesto = [&](const CRastlina* r) {
        size_t h = static_cast<size_t>((reinterpret_cast<std::uint64_t>(r) * 0x9E3779B97F4A7C15ull) >> (64 - bitov));
        while (p.kljuci[h] && p.kljuci[h] != r)
            h = (h + 1) & maska;
        return h;
    };
    for (int k = zacetkiCelic[i]; k < zacetkiCelic[i + 1]; ++k) {
        const size_t h = mesto(sosedje[k].rastlina);
        p.kljuci[h] = sosedje[k].rastlina;
        ++p.stevci[h];
    }
    for (const CRastlina* r : rastlinePoTerenu[i]) {
        const size_t h = mesto(r);
        if (!r || p.kljuci[h] != r || p.stevci[h] == 0)
            return false;
        --p.stevci[h];
    }
    return true;
}

void LifeFactors::kopijaIzMreze(int stCelic)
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

void LifeFactors::razvrstiCelico(int i, const data::CTerrainData& teren, Prostor& prostor)
{
    Celica& c = celice[i];
    c.x0 = teren.pTerrainVertexData[i].pos.x;
    c.z0 = teren.pTerrainVertexData[i].pos.z;
    c.najvecjiRadij = 0.0f;
    c.najvecjaUtez = -INFINITY;
    c.najmanjsiX = INFINITY;
    c.najvecjiX = -INFINITY;
    c.najmanjsiZ = INFINITY;
    c.najvecjiZ = -INFINITY;
    const auto zacetek = sosedje.begin() + zacetkiCelic[i];
    const auto konec = sosedje.begin() + zacetkiCelic[i + 1];
    for (auto s = zacetek; s != konec; ++s) {
        c.najvecjiRadij = std::max(c.najvecjiRadij, s->radij);
        c.najvecjaUtez = std::max(c.najvecjaUtez, s->utez);
        c.najmanjsiX = std::min(c.najmanjsiX, s->x);
        c.najvecjiX = std::max(c.najvecjiX, s->x);
        c.najmanjsiZ = std::min(c.najmanjsiZ, s->z);
        c.najvecjiZ = std::max(c.najvecjiZ, s->z);
    }
    // By square, and in a square the strongest first; a weight that is
    // not a number dominates nothing and goes last.
    const int n = zacetkiCelic[i + 1] - zacetkiCelic[i];
    int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
    std::fill(predali, predali + stPredalov + 1, 0);
    std::vector<int>& kvadrati = prostor.kvadrati;
    kvadrati.resize(n);
    for (int k = 0; k < n; ++k) {
        kvadrati[k] = predal(c, zacetek[k].x, zacetek[k].z);
        ++predali[kvadrati[k] + 1];
    }
    predali[0] = zacetkiCelic[i];
    for (int b = 0; b < stPredalov; ++b)
        predali[b + 1] += predali[b];
    std::vector<Sosed>& razvrsceni = prostor.razvrsceni;
    razvrsceni.resize(n);
    int mestaKvadratov[stPredalov];
    for (int b = 0; b < stPredalov; ++b)
        mestaKvadratov[b] = predali[b] - zacetkiCelic[i];
    for (int k = 0; k < n; ++k)
        razvrsceni[mestaKvadratov[kvadrati[k]]++] = zacetek[k];
    std::copy(razvrsceni.begin(), razvrsceni.end(), zacetek);
    for (int b = 0; b < stPredalov; ++b)
        std::sort(sosedje.begin() + predali[b], sosedje.begin() + predali[b + 1],
                  [](const Sosed& a, const Sosed& b) {
                      return a.utez > b.utez || (!std::isnan(a.utez) && std::isnan(b.utez));
                  });
    for (int k = zacetkiCelic[i]; k < zacetkiCelic[i + 1]; ++k)
        if (sosedje[k].red >= 0)
            mesta[static_cast<size_t>(sosedje[k].red)] = k;
}

bool LifeFactors::pripraviKopijo()
{
    iskanjePripravljeno = false;
    if (!rastlinePoTerenu || !rastlinskeVrste || rastlinskeVrste->empty())
        return false;
    const data::CTerrainData& teren = *rastlinskeVrste->front().terrainData;
    const int stCelic = teren.stTockX * teren.stTockY;
    prostori.resize(std::max(prostori.size(), static_cast<size_t>(threadCount())));
    // Taken from the lists, the copy knows the order of the killing.
    const bool vVrstnemRedu = kopijaIzSeznamov(teren);
    if (!vVrstnemRedu)
        kopijaIzMreze(stCelic);
    celice.resize(stCelic);
    zacetkiPredalov.resize(static_cast<size_t>(stCelic) * (stPredalov + 1));
    parallelFor(stCelic, 64, [&](size_t zacetek, size_t konec, int w) {
        for (size_t i = zacetek; i < konec; ++i)
            razvrstiCelico(static_cast<int>(i), teren, prostor(w));
    });
    iskanjePripravljeno = true;
    return vVrstnemRedu;
}

void LifeFactors::pripraviIskanjeSosedov()
{
    pripraviKopijo();
}

void LifeFactors::pripraviOdlocitve(const data::CTerrainData& teren)
{
    // Plants die during the pass only at their own test, in the order of
    // the killing. A plant whose first dominant neighbour found is tested
    // after it is dominated whatever happens before its test, and one
    // without any dominant neighbour now never is. Of the others the
    // neighbour found is kept: while it lives at the plant's test, the
    // plant is dominated; only if it has died is the plant searched again.
    // Cells are independent of each other here: all threads share them.
    const int sirina = teren.stTockX;
    odlocitve.resize(zacetkiVrst.back());
    parallelFor(static_cast<size_t>(sirina) * teren.stTockY, 64, [&](size_t zacetek, size_t konec, int) {
        for (size_t i = zacetek; i < konec; ++i) {
            for (int k = zacetkiCelic[i]; k < zacetkiCelic[i + 1]; ++k) {
                const int red = sosedje[k].red;
                int odlocitev = niDominantne;
                zaDominantne(poizvedba(k, static_cast<int>(i), sirina), teren, [&](const Sosed& s) {
                    odlocitev = s.red > red ? jeDominantna : static_cast<int>(&s - sosedje.data());
                    return true;
                });
                odlocitve[static_cast<size_t>(red)] = odlocitev;
            }
        }
    });
}

void LifeFactors::losujPogojeVRedu()
{
    // The site and slope tests of every plant in order, each stopping at
    // the first that reports death. They decide nothing and share no stream
    // with the deaths, so they are drawn beside them.
    std::uint64_t visina = randomSmrtiZaradiNeugodnostiVisine;
    std::uint64_t vlaga = randomSmrtiZaradiNeugodnostiVlage;
    std::uint64_t sonce = randomSmrtiZaradiNeugodnostiSonca;
    std::uint64_t veter = randomSmrtiZaradiNeugodnostiVetra;
    std::uint64_t naklon = randomSmrtiZaradiNeugodnostiNaklona;
    const std::vector<CVrstaRastlin>& vrste = *rastlinskeVrste;
    for (const Preskus& t : preskusi) {
        const CVrstaRastlin& v = vrste[t.vrsta];
        (void)(((t.znaki & zunajVisine) && v.visina.umreZunajTolerance(visina))
               || ((t.znaki & zunajVlage) && v.vlaga.umreZunajTolerance(vlaga))
               || ((t.znaki & zunajSonca) && v.sonce.umreZunajTolerance(sonce))
               || ((t.znaki & zunajVetra) && v.veter.umreZunajTolerance(veter))
               || CRandomGenerator::zgodiSeZVerjetnostjo(t.naklon, naklon));
    }
    randomSmrtiZaradiNeugodnostiVisine = visina;
    randomSmrtiZaradiNeugodnostiVlage = vlaga;
    randomSmrtiZaradiNeugodnostiSonca = sonce;
    randomSmrtiZaradiNeugodnostiVetra = veter;
    randomSmrtiZaradiNeugodnostiNaklona = naklon;
}

void LifeFactors::odlociVRedu(const data::CTerrainData& teren)
{
    // The deaths of umreSedaj, plant after plant, with every draw in its
    // place; only what was prepared is read.
    const int sirina = teren.stTockX;
    const size_t n = preskusi.size();
    const std::vector<CVrstaRastlin>& vrste = *rastlinskeVrste;
    std::uint64_t tok = randomSmrtiZaradiDominiranosti;
    izidi.assign(n, 0);
    for (size_t g = 0; g < n; ++g) {
        if (g + 16 < n) {
            __builtin_prefetch(&sosedje[static_cast<size_t>(mesta[g + 16])]);
            if (odlocitve[g + 16] >= 0)
                __builtin_prefetch(&sosedje[static_cast<size_t>(odlocitve[g + 16])]);
        }
        const Preskus& t = preskusi[g];
        const CVrstaRastlin& v = vrste[t.vrsta];
        statistics::CEntitiesStatistics* statistika = v.entitiesStatistics;
        Sosed& jaz = sosedje[static_cast<size_t>(mesta[g])];
        if (t.znaki & umreOstalo) {
            if (statistika)
                statistika->dodajSmrtOstalo();
            izidi[g] = umre;
            jaz.rastlina = nullptr;
            continue;
        }
        const int o = odlocitve[g];
        bool dominiran = o == jeDominantna || (o >= 0 && sosedje[static_cast<size_t>(o)].rastlina);
        if (o >= 0 && !dominiran) {
            const int celica = static_cast<int>(
                std::upper_bound(zacetkiCelic.begin(), zacetkiCelic.end(), mesta[g]) - zacetkiCelic.begin() - 1);
            zaDominantne(poizvedba(mesta[g], celica, sirina), teren, [&](const Sosed&) {
                dominiran = true;
                return true;
            });
        }
        if (!dominiran)
            continue;
        izidi[g] = dominirana;
        if (CRandomGenerator::zgodiSeZVerjetnostjo(v.verjetnostUmrtjaObDominiranosti, tok)) {
            if (statistika)
                statistika->dodajSmrtZaradiDominiranosti();
            izidi[g] |= umre;
            jaz.rastlina = nullptr;
        }
    }
    randomSmrtiZaradiDominiranosti = tok;
}

void LifeFactors::odstraniMrtve(const data::CTerrainData& teren)
{
    const size_t n = zacetkiVrst.back();
    parallelFor(n, 4096, [&](size_t zacetek, size_t konec, int) {
        zaRastlineVRedu(zacetek, konec, [&](size_t g, CRastlina& r, size_t) {
            if (!(izidi[g] & umre))
                r.jeDominirana = (izidi[g] & dominirana) != 0;
        });
    });
    // Each cell keeps its live plants, which the copy holds as the grid did
    // (the copy only reads them, the grid holds them to change them).
    parallelFor(static_cast<size_t>(teren.stTockX) * teren.stTockY, 64, [&](size_t zacetek, size_t konec, int) {
        for (size_t i = zacetek; i < konec; ++i) {
            std::vector<CRastlina*>& celica = rastlinePoTerenu[i];
            celica.clear();
            for (int k = zacetkiCelic[i]; k < zacetkiCelic[i + 1]; ++k)
                if (sosedje[k].rastlina)
                    celica.push_back(const_cast<CRastlina*>(sosedje[k].rastlina));
        }
    });
    // Every species' list and pool is its own.
    parallelFor(rastlinskeVrste->size(), 1, [&](size_t zacetek, size_t konec, int) {
        for (size_t s = zacetek; s < konec; ++s) {
            CVrstaRastlin& v = (*rastlinskeVrste)[s];
            v.plantOrder.erase(v.ziviPrimerkiTeVrste, izidi.data() + zacetkiVrst[s], umre);
        }
    });
}

bool LifeFactors::pobijVse(std::int64_t& nsOdlocanja)
{
    nsOdlocanja = 0;
    if (!pripraviKopijo())
        return false;
    const data::CTerrainData& teren = *rastlinskeVrste->front().terrainData;
    const auto zacetek = std::chrono::steady_clock::now();
    pripraviOdlocitve(teren);
    parallelFor(2, 1, [&](size_t del, size_t, int) {
        if (del == 0)
            odlociVRedu(teren);
        else
            losujPogojeVRedu();
    });
    nsOdlocanja = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - zacetek)
                      .count();
    odstraniMrtve(teren);
    koncajIskanjeSosedov();
    return true;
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
