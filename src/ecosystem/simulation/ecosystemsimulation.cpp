#include "ecosystem/simulation/ecosystemsimulation.h"

#include "ecosystem/simulation/data/ecosystemsimulationfactory.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/sejaleckjerkolirastlinnateren.h"
#include "ecosystem/simulation/sejalecrastlinnateren.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>

namespace ecosystem {

using simulationEntities::CRastlina;
using simulationEntities::CVrstaRastlin;

CEcosystemSimulation* CEcosystemSimulation::myStaticPtr = nullptr;
int CEcosystemSimulation::casPobijanjaDominiranihRastlin = 0;

namespace {

// Nanoseconds spent in the death predicate during the current step; the
// milliseconds are taken from this sum, so that the many short calls are
// not each rounded down to nothing.
qint64 nsPobijanjaDominiranihRastlin = 0;

} // namespace

CEcosystemSimulation::CEcosystemSimulation()
    : simulationRunning(false), simulationStepNr(-1), lifeFactors(&rastlinskeVrste),
      rastlinePoTerenu(nullptr), terrainData(nullptr), najvecjaMoznaStarostRastline(0)
{
    myStaticPtr = this;
    timer.start();
    createSeeds();
}

CEcosystemSimulation::~CEcosystemSimulation()
{
    if (myStaticPtr == this)
        myStaticPtr = nullptr;
    delete[] rastlinePoTerenu;
}

void CEcosystemSimulation::setTerrainData(data::CTerrainData& terrainData_)
{
    terrainData = &terrainData_;
    delete[] rastlinePoTerenu;
    rastlinePoTerenu = new std::vector<CRastlina*>[terrainData->stTockX * terrainData->stTockY];
    lifeFactors.setRastlinePoTerenu(rastlinePoTerenu);
    // Plants already standing (none before the first step) go back in.
    for (CVrstaRastlin& vrsta : rastlinskeVrste)
        for (CRastlina& r : vrsta.ziviPrimerkiTeVrste)
            rastlinePoTerenu[r.pozicijaMap2D.y * terrainData->stTockX + r.pozicijaMap2D.x].push_back(&r);
}

statistics::CEntitiesStatistics* CEcosystemSimulation::getEntitiesStatistics()
{
    return &entitiesStatistics;
}

void CEcosystemSimulation::simulateNextStep()
{
    if (!terrainData)
        return;
    zagotoviInicializiranostSimulacije();
    simulationStepNr += 1;
    casPobijanjaDominiranihRastlin = 0;
    nsPobijanjaDominiranihRastlin = 0;

    const int casOstalo = static_cast<int>(timer.restart());
    dodajRastlineVrstam();
    const int casDodajal = static_cast<int>(timer.restart());
    zrastiVseRastlineInDolociMoci();
    const int casZrastel = static_cast<int>(timer.restart());
    pobijRastline();
    const int casPobijal = static_cast<int>(timer.restart());
    saveStatistics(casOstalo, casDodajal, casZrastel, casPobijal);
}

void CEcosystemSimulation::zagotoviInicializiranostSimulacije()
{
    if (simulationStepNr >= 0)
        return;
    simulationRunning = true;
    simulationStepNr = 0;
    simulationFactory::CEcosystemSimulationFactory::buildPanonicVegetation(*this, terrainData,
                                                                          &entitiesStatistics);
    terrainData->buildTerrainData();
    najvecjaMoznaStarostRastline = 0;
    for (const CVrstaRastlin& v : rastlinskeVrste)
        najvecjaMoznaStarostRastline = std::max(najvecjaMoznaStarostRastline, v.casSigurneSmrti);
}

void CEcosystemSimulation::dodajRastlineVrstam()
{
    for (CVrstaRastlin& v : rastlinskeVrste)
        v.dodajKomuliraneRastline(v.stNovihRastlinNaSimulacijskiKorak * v.komulacijaSemen, rastlinePoTerenu);
}

void CEcosystemSimulation::zrastiVseRastlineInDolociMoci()
{
    for (CVrstaRastlin& v : rastlinskeVrste) {
        v.komulacijaSemen = 1 / v.stNovihRastlinNaSimulacijskiKorak;
        for (CRastlina& r : v.ziviPrimerkiTeVrste) {
            if (r.jeDominirana) {
                const float prodornost = static_cast<float>(r.prodornost - 1.0);
                r.prodornost = prodornost < 0.0f ? 0.0f : prodornost;
            } else {
                zrastiRastlino(r, v);
            }
            r.trenutnaStarost += 1;
        }
    }
}

void CEcosystemSimulation::zrastiRastlino(CRastlina& rastlina, CVrstaRastlin& vrsta)
{
    const int starost = rastlina.trenutnaStarost;
    povecajVelikostRastline(rastlina);
    rastlina.trenutniRadij = rastlina.trenutnaVelikost * vrsta.razmerjeMedVelikostjoInRadijemKrosnje;
    dolociMocRastline(rastlina);
    if (starost >= vrsta.casZrelosti)
        vrsta.komulacijaSemen += rastlina.trenutnaMoc;
}

void CEcosystemSimulation::povecajVelikostRastline(CRastlina& rastlina)
{
    const CVrstaRastlin& v = *rastlina.vrstaRastline;
    const float g = izracunajUgodnostPogojev(rastlina);
    const int a = rastlina.trenutnaStarost;
    if (a < v.casZrelosti)
        rastlina.trenutnaVelikost += g * v.velikostObZrelosti / v.casZrelosti;
    else if (a < v.casStarosti)
        rastlina.trenutnaVelikost += g * (1 - v.velikostObZrelosti) / (v.casStarosti - v.casZrelosti);
}

void CEcosystemSimulation::dolociMocRastline(CRastlina& rastlina)
{
    const float razmerje = static_cast<float>(rastlina.vrstaRastline->casSigurneSmrti)
        / static_cast<float>(najvecjaMoznaStarostRastline);
    rastlina.trenutnaMoc = razmerje * rastlina.prodornost * rastlina.trenutnaVelikost;
}

float CEcosystemSimulation::izracunajUgodnostPogojev(CRastlina&)
{
    return 1.0f;
}

void CEcosystemSimulation::pobijRastline()
{
    lifeFactors.pripraviIskanjeSosedov();
    for (CVrstaRastlin& v : rastlinskeVrste) {
        std::list<CRastlina>& seznam = v.ziviPrimerkiTeVrste;
        for (auto it = seznam.begin(); it != seznam.end();) {
            // The test of the next plant reads scattered memory; ask for it
            // while this plant is tested.
            const auto naslednja = std::next(it);
            if (naslednja != seznam.end()) {
                lifeFactors.predpripraviIskanje(*naslednja);
                if (std::next(naslednja) != seznam.end())
                    __builtin_prefetch(&*std::next(naslednja));
            }
            if (umreSedaj(*it))
                it = seznam.erase(it);
            else
                ++it;
        }
    }
    lifeFactors.koncajIskanjeSosedov();
}

bool CEcosystemSimulation::umreSedaj(CRastlina& rastlina)
{
    QElapsedTimer stoparica;
    stoparica.start();
    CEcosystemSimulation& sim = *myStaticPtr;
    const bool umre = sim.lifeFactors.umreSedaj(rastlina);
    if (umre) {
        sim.lifeFactors.odstraniIzIskanja(rastlina);
        std::vector<CRastlina*>& celica = sim.rastlinePoTerenu[rastlina.pozicijaMap2D.y
                                                                * sim.terrainData->stTockX
                                                                + rastlina.pozicijaMap2D.x];
        // The order inside a cell means nothing (the competition test only
        // asks whether some neighbour dominates), so the last pointer takes
        // the freed place.
        auto it = std::find(celica.begin(), celica.end(), &rastlina);
        if (it != celica.end()) {
            *it = celica.back();
            celica.pop_back();
        }
    }
    nsPobijanjaDominiranihRastlin += stoparica.nsecsElapsed();
    casPobijanjaDominiranihRastlin = static_cast<int>(nsPobijanjaDominiranihRastlin / 1000000);
    return umre;
}

void CEcosystemSimulation::saveStatistics(int casOstalo, int casDodajal, int casZrastel, int casPobijal)
{
    std::vector<int> stevila;
    stevila.reserve(rastlinskeVrste.size());
    for (const CVrstaRastlin& v : rastlinskeVrste)
        stevila.push_back(static_cast<int>(v.ziviPrimerkiTeVrste.size()));
    entitiesStatistics.addLiveSpecies(stevila);
    entitiesStatistics.saveSimulationRutinesTimings(simulationStepNr, casOstalo, casDodajal, casZrastel,
                                                    casPobijal, casPobijanjaDominiranihRastlin);
}

void CEcosystemSimulation::createSeeds()
{
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < steviloTokov; ++i)
        seeds.push_back(static_cast<std::uint64_t>(i + 1));
    setRandomGeneratorSeeds(seeds);
}

std::vector<std::uint64_t> CEcosystemSimulation::getRandomGeneratorSeeds()
{
    return {CSejalecRastlinNaTeren::randomRastiBlizu,
            CSejalecRastlinNaTeren::randomIzbireBliznjeRastline,
            CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini,
            CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli,
            data::CTerrainData::randomPozicije3DNovihRastlinI,
            data::CTerrainData::randomPozicije3DNovihRastlinJ,
            lifeFactors.randomSmrtiZaradiDominiranosti,
            lifeFactors.randomSmrtiZaradiNeugodnostiVisine,
            lifeFactors.randomSmrtiZaradiNeugodnostiVlage,
            lifeFactors.randomSmrtiZaradiNeugodnostiSonca,
            lifeFactors.randomSmrtiZaradiNeugodnostiVetra,
            lifeFactors.randomSmrtiZaradiNeugodnostiNaklona,
            CRastlina::randomCasSmrti};
}

void CEcosystemSimulation::setRandomGeneratorSeeds(const std::vector<std::uint64_t>& s)
{
    if (s.size() < static_cast<size_t>(steviloTokov))
        return;
    CSejalecRastlinNaTeren::randomRastiBlizu = s[0];
    CSejalecRastlinNaTeren::randomIzbireBliznjeRastline = s[1];
    CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini = s[2];
    CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli = s[3];
    data::CTerrainData::randomPozicije3DNovihRastlinI = s[4];
    data::CTerrainData::randomPozicije3DNovihRastlinJ = s[5];
    lifeFactors.randomSmrtiZaradiDominiranosti = s[6];
    lifeFactors.randomSmrtiZaradiNeugodnostiVisine = s[7];
    lifeFactors.randomSmrtiZaradiNeugodnostiVlage = s[8];
    lifeFactors.randomSmrtiZaradiNeugodnostiSonca = s[9];
    lifeFactors.randomSmrtiZaradiNeugodnostiVetra = s[10];
    lifeFactors.randomSmrtiZaradiNeugodnostiNaklona = s[11];
    CRastlina::randomCasSmrti = s[12];
}

// ---- The simulation file ----

namespace {

void dodajStevilo(std::string& izhod, float f)
{
    // General notation with 6 significant digits, independent of the
    // program's locale.
    char buf[32];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::general, 6);
    izhod.append(buf, r.ptr);
}

template <typename T>
void dodajCelo(std::string& izhod, T n)
{
    char buf[32];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, n);
    izhod.append(buf, r.ptr);
}

// Whitespace-separated numbers of a file, read one at a time. Every read
// fails on a missing or malformed number (a number must fill its word).
class BralnikStevil
{
public:
    explicit BralnikStevil(const QByteArray& vsebina)
        : p(vsebina.constData()), konec(vsebina.constData() + vsebina.size())
    {
    }

    template <typename T>
    bool beriCelo(T& n)
    {
        const char* zacetek;
        const char* k;
        if (!naslednjaBeseda(zacetek, k))
            return false;
        const std::from_chars_result r = std::from_chars(zacetek, k, n);
        return r.ec == std::errc() && r.ptr == k;
    }

    bool beriStevilo(float& f)
    {
        const char* zacetek;
        const char* k;
        if (!naslednjaBeseda(zacetek, k))
            return false;
        const std::from_chars_result r = std::from_chars(zacetek, k, f, std::chars_format::general);
        return r.ec == std::errc() && r.ptr == k && std::isfinite(f);
    }

private:
    static bool jePresledek(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }

    bool naslednjaBeseda(const char*& zacetek, const char*& k)
    {
        while (p < konec && jePresledek(*p))
            ++p;
        if (p == konec)
            return false;
        zacetek = p;
        while (p < konec && !jePresledek(*p))
            ++p;
        k = p;
        return true;
    }

    const char* p;
    const char* konec;
};

// One plant line of the file.
struct PrebranaRastlina
{
    ecosystem::Tocka2i celica;
    vilgo::Tocka pozicija;
    int id;
    int starost;
    float vrednosti[10];
};

void zavrni(const std::string& datoteka, const char* razlog)
{
    std::cerr << "Simulation file " << datoteka << " refused: " << razlog << std::endl;
}

} // namespace

void CEcosystemSimulation::saveSimulation(const std::string& fileName)
{
    std::string izhod;
    dodajCelo(izhod, simulationStepNr);
    izhod += '\n';
    dodajCelo(izhod, rastlinskeVrste.size());
    izhod += '\n';
    for (const CVrstaRastlin& v : rastlinskeVrste) {
        dodajCelo(izhod, v.ziviPrimerkiTeVrste.size());
        izhod += '\n';
        for (const CRastlina& r : v.ziviPrimerkiTeVrste) {
            dodajCelo(izhod, r.pozicijaMap2D.x);
            izhod += '\t';
            dodajCelo(izhod, r.pozicijaMap2D.y);
            for (float f : {r.pozicija3D.x, r.pozicija3D.y, r.pozicija3D.z}) {
                izhod += '\t';
                dodajStevilo(izhod, f);
            }
            izhod += '\t';
            dodajCelo(izhod, r.id);
            izhod += '\t';
            dodajCelo(izhod, r.trenutnaStarost);
            for (float f : {r.trenutnaVelikost, r.trenutniRadij, r.prodornost, r.trenutnaMoc, r.strminaTukaj,
                            r.vlaznostTukaj, r.sonceTukaj, r.veterTukaj, r.visinaTukajNormNadVodo,
                            r.umreNaKoraku}) {
                izhod += '\t';
                dodajStevilo(izhod, f);
            }
            izhod += '\n';
        }
    }
    for (const CVrstaRastlin& v : rastlinskeVrste) {
        dodajStevilo(izhod, v.komulacijaPrihajajocihRastlin);
        izhod += '\t';
    }
    for (std::uint64_t s : getRandomGeneratorSeeds()) {
        dodajCelo(izhod, s);
        izhod += '\t';
    }
    izhod += '\n';
    if (terrainData) {
        for (int i : {terrainData->lupaXmin, terrainData->lupaXmax, terrainData->lupaYmin}) {
            dodajCelo(izhod, i);
            izhod += '\t';
        }
        dodajCelo(izhod, terrainData->lupaYmax);
    }
    izhod += '\n';

    // Written beside the target and renamed over it only when complete, so
    // a failed write leaves an existing file untouched.
    QSaveFile datoteka(QString::fromLocal8Bit(fileName.c_str()));
    const bool zapisano = datoteka.open(QIODevice::WriteOnly)
        && datoteka.write(izhod.data(), static_cast<qint64>(izhod.size())) == static_cast<qint64>(izhod.size())
        && datoteka.commit();
    if (!zapisano) {
        std::cerr << "Could not save simulation to " << fileName << std::endl;
        return;
    }
    std::cout << "Simulation @ step " << simulationStepNr << "successfouly saved" << std::endl;
}

void CEcosystemSimulation::loadSimulation(const std::string& filename)
{
    QFile datoteka(QString::fromLocal8Bit(filename.c_str()));
    const bool odprta = datoteka.open(QIODevice::ReadOnly);
    const QByteArray vsebina = odprta ? datoteka.readAll() : QByteArray();
    BralnikStevil bralnik(vsebina);

    int korak = 0;
    int stVrst = 0;
    const bool imaKorak = bralnik.beriCelo(korak);
    if (!imaKorak || !bralnik.beriCelo(stVrst))
        stVrst = 0;
    if (stVrst != static_cast<int>(rastlinskeVrste.size())) {
        std::cerr << "Number of species size mismatch!" << std::endl;
        return;
    }
    if (!odprta) {
        zavrni(filename, "it cannot be read");
        return;
    }
    if (!terrainData) {
        zavrni(filename, "there is no terrain to place the plants on");
        return;
    }
    if (korak < 0) {
        zavrni(filename, "the step number is negative");
        return;
    }

    // Everything is read and checked first; the simulation changes only
    // once the whole file has proved sound.
    const data::CTerrainData& teren = *terrainData;
    std::vector<std::vector<PrebranaRastlina>> rastline(rastlinskeVrste.size());
    for (std::vector<PrebranaRastlina>& seznam : rastline) {
        int n = 0;
        if (!bralnik.beriCelo(n) || n < 0) {
            zavrni(filename, "a plant count is missing or malformed");
            return;
        }
        for (int k = 0; k < n; ++k) {
            PrebranaRastlina r;
            bool v = bralnik.beriCelo(r.celica.x) && bralnik.beriCelo(r.celica.y)
                && bralnik.beriStevilo(r.pozicija.x) && bralnik.beriStevilo(r.pozicija.y)
                && bralnik.beriStevilo(r.pozicija.z) && bralnik.beriCelo(r.id) && bralnik.beriCelo(r.starost);
            for (float& f : r.vrednosti)
                v = v && bralnik.beriStevilo(f);
            if (!v) {
                zavrni(filename, "a plant line is missing or malformed");
                return;
            }
            if (r.celica.x < 0 || r.celica.x >= teren.stTockX || r.celica.y < 0 || r.celica.y >= teren.stTockY) {
                zavrni(filename, "a plant stands outside the terrain grid");
                return;
            }
            if (r.vrednosti[2] < 0.0f) {
                zavrni(filename, "a plant has a negative vigour");
                return;
            }
            seznam.push_back(r);
        }
    }
    std::vector<float> prihajajoce(rastlinskeVrste.size());
    for (float& f : prihajajoce) {
        if (!bralnik.beriStevilo(f) || f < 0.0f) {
            zavrni(filename, "a count of pending plants is missing or malformed");
            return;
        }
    }
    std::vector<std::uint64_t> seeds(steviloTokov);
    for (std::uint64_t& s : seeds) {
        if (!bralnik.beriCelo(s)) {
            zavrni(filename, "a random generator state is missing or malformed");
            return;
        }
    }
    int lupa[4];
    for (int& i : lupa) {
        if (!bralnik.beriCelo(i)) {
            zavrni(filename, "the plant area is missing or malformed");
            return;
        }
        if (i < 0 || i > teren.stTockX || i > teren.stTockY) {
            zavrni(filename, "the plant area reaches outside the terrain grid");
            return;
        }
    }

    simulationStepNr = korak;
    int skupaj = 0;
    for (size_t i = 0; i < rastlinskeVrste.size(); ++i) {
        CVrstaRastlin& vrsta = rastlinskeVrste[i];
        vrsta.ziviPrimerkiTeVrste.clear();
        for (const PrebranaRastlina& p : rastline[i]) {
            CRastlina r(vrsta, p.celica, p.pozicija);
            r.id = p.id;
            r.trenutnaStarost = p.starost;
            r.trenutnaVelikost = p.vrednosti[0];
            r.trenutniRadij = p.vrednosti[1];
            r.prodornost = p.vrednosti[2];
            r.trenutnaMoc = p.vrednosti[3];
            r.strminaTukaj = p.vrednosti[4];
            r.vlaznostTukaj = p.vrednosti[5];
            r.sonceTukaj = p.vrednosti[6];
            r.veterTukaj = p.vrednosti[7];
            r.visinaTukajNormNadVodo = p.vrednosti[8];
            r.umreNaKoraku = p.vrednosti[9];
            vrsta.ziviPrimerkiTeVrste.push_back(r);
            ++skupaj;
        }
    }
    for (size_t i = 0; i < rastlinskeVrste.size(); ++i)
        rastlinskeVrste[i].komulacijaPrihajajocihRastlin = prihajajoce[i];
    setRandomGeneratorSeeds(seeds);

    terrainData->lupaXmin = lupa[0];
    terrainData->lupaXmax = lupa[1];
    terrainData->lupaYmin = lupa[2];
    terrainData->lupaYmax = lupa[3];
    terrainData->buildNonwaterIndexes();

    const int stCelic = terrainData->stTockX * terrainData->stTockY;
    for (int c = 0; c < stCelic; ++c)
        rastlinePoTerenu[c].clear();
    for (CVrstaRastlin& vrsta : rastlinskeVrste)
        for (CRastlina& r : vrsta.ziviPrimerkiTeVrste)
            rastlinePoTerenu[r.pozicijaMap2D.y * terrainData->stTockX + r.pozicijaMap2D.x].push_back(&r);

    std::cout << "Simulation @ step " << simulationStepNr << " with " << skupaj
              << " plants successfouly loaded" << std::endl;
    saveStatistics(0, 0, 0, 0);
}

} // namespace ecosystem
