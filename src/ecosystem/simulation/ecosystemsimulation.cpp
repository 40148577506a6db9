#include "ecosystem/simulation/ecosystemsimulation.h"

#include "ecosystem/simulation/data/ecosystemsimulationfactory.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/parallel.h"
#include "ecosystem/simulation/sejaleckjerkolirastlinnateren.h"
#include "ecosystem/simulation/sejalecrastlinnateren.h"

#include "vilgo/safefile.h"
#include "vilgo/wordreader.h"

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
        // Every plant grows on its own, on all threads; what the mature ones
        // add to the seeds is summed afterwards in list order, as the
        // rounding of the sum wants.
        const auto& plants = v.plantOrder.of(v.ziviPrimerkiTeVrste);
        const size_t n = plants.size();
        seedShares.resize(n);
        addsSeeds.resize(n);
        parallelFor(n, 4096, [&](size_t begin, size_t end, int) {
            for (size_t i = begin; i < end; ++i) {
                if (i + 8 < end)
                    __builtin_prefetch(&*plants[i + 8]);
                CRastlina& r = *plants[i];
                bool adds = false;
                if (r.jeDominirana) {
                    const float prodornost = static_cast<float>(r.prodornost - 1.0);
                    r.prodornost = prodornost < 0.0f ? 0.0f : prodornost;
                } else {
                    adds = growWithoutSeeds(r, v);
                    seedShares[i] = r.trenutnaMoc;
                }
                addsSeeds[i] = adds;
                r.trenutnaStarost += 1;
            }
        });
        for (size_t i = 0; i < n; ++i)
            if (addsSeeds[i])
                v.komulacijaSemen += seedShares[i];
    }
}

void CEcosystemSimulation::zrastiRastlino(CRastlina& rastlina, CVrstaRastlin& vrsta)
{
    if (growWithoutSeeds(rastlina, vrsta))
        vrsta.komulacijaSemen += rastlina.trenutnaMoc;
}

bool CEcosystemSimulation::growWithoutSeeds(CRastlina& rastlina, const CVrstaRastlin& vrsta)
{
    const int starost = rastlina.trenutnaStarost;
    povecajVelikostRastline(rastlina);
    rastlina.trenutniRadij = rastlina.trenutnaVelikost * vrsta.razmerjeMedVelikostjoInRadijemKrosnje;
    dolociMocRastline(rastlina);
    return starost >= vrsta.casZrelosti;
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
    std::int64_t ns = 0;
    if (lifeFactors.killAllAtOnce(ns)) {
        nsPobijanjaDominiranihRastlin += ns;
        casPobijanjaDominiranihRastlin = static_cast<int>(nsPobijanjaDominiranihRastlin / 1000000);
        return;
    }
    // The lists and the grid disagree: plant after plant, as the rules
    // are written, with the search copy taken from the grid.
    for (CVrstaRastlin& v : rastlinskeVrste) {
        auto& seznam = v.ziviPrimerkiTeVrste;
        for (auto it = seznam.begin(); it != seznam.end();) {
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

int CEcosystemSimulation::threadCount()
{
    return ecosystem::threadCount();
}

void CEcosystemSimulation::setThreadCount(int n)
{
    ecosystem::setThreadCount(n);
}

void CEcosystemSimulation::createSeeds()
{
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < steviloTokov; ++i)
        seeds.push_back(static_cast<std::uint64_t>(i + 1));
    setRandomGeneratorSeeds(seeds);
}

std::array<std::uint64_t*, CEcosystemSimulation::steviloTokov> CEcosystemSimulation::tokovi()
{
    return {&CSejalecRastlinNaTeren::randomRastiBlizu,
            &CSejalecRastlinNaTeren::randomIzbireBliznjeRastline,
            &CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini,
            &CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli,
            &data::CTerrainData::randomPozicije3DNovihRastlinI,
            &data::CTerrainData::randomPozicije3DNovihRastlinJ,
            &lifeFactors.randomSmrtiZaradiDominiranosti,
            &lifeFactors.randomSmrtiZaradiNeugodnostiVisine,
            &lifeFactors.randomSmrtiZaradiNeugodnostiVlage,
            &lifeFactors.randomSmrtiZaradiNeugodnostiSonca,
            &lifeFactors.randomSmrtiZaradiNeugodnostiVetra,
            &lifeFactors.randomSmrtiZaradiNeugodnostiNaklona,
            &CRastlina::randomCasSmrti};
}

std::vector<std::uint64_t> CEcosystemSimulation::getRandomGeneratorSeeds()
{
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t* tok : tokovi())
        seeds.push_back(*tok);
    return seeds;
}

void CEcosystemSimulation::setRandomGeneratorSeeds(const std::vector<std::uint64_t>& seeds)
{
    if (seeds.size() < static_cast<size_t>(steviloTokov))
        return;
    const std::array<std::uint64_t*, steviloTokov> t = tokovi();
    for (int i = 0; i < steviloTokov; ++i)
        *t[i] = seeds[i];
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

// Far more than any simulation writes (about 150 bytes a plant, so seven
// million plants); a longer file, or a device that never ends, is not read.
const std::size_t MAX_FILE_SIZE = std::size_t(1) << 30;

// A step number or a plant age above this is refused, so that a loaded run
// can always go on: it is beyond thirty years of one step a second, and
// more than a thousand million steps below the largest int.
const int MAX_STEP = 1000000000;

void zavrni(const std::string& datoteka, const std::string& razlog)
{
    std::cerr << "Simulation file " << datoteka << " refused: " << razlog << std::endl;
}

} // namespace

bool CEcosystemSimulation::saveSimulation(const std::string& fileName)
{
    // Replaces an existing file only when every byte is on disk.
    vilgo::SafeFileWriter datoteka(fileName);
    bool zapisano = datoteka.isOpen();
    std::string izhod;
    auto izprazni = [&] {
        zapisano = zapisano && datoteka.write(izhod.data(), izhod.size());
        izhod.clear();
    };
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
            if (izhod.size() > (1 << 20))
                izprazni();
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
    izprazni();
    zapisano = zapisano && datoteka.commit();
    if (!zapisano) {
        std::cerr << "Could not save simulation to " << fileName << std::endl;
        return false;
    }
    std::cout << "Simulation @ step " << simulationStepNr << "successfouly saved" << std::endl;
    return true;
}

bool CEcosystemSimulation::loadSimulation(const std::string& filename)
{
    // The killing pass keeps room for the plants of the last step: given
    // back before the file is read, it is made anew for the plants the
    // next step has.
    lifeFactors.releaseRoom();
    std::string vsebina;
    const vilgo::ReadResult prebrano = vilgo::readWholeFile(filename, MAX_FILE_SIZE, vsebina);
    if (prebrano == vilgo::ReadResult::tooLarge) {
        zavrni(filename, "it is too large (more than " + std::to_string(MAX_FILE_SIZE) + " bytes)");
        return false;
    }
    const bool odprta = prebrano == vilgo::ReadResult::read;

    {
        vilgo::WordReader bralnik(vsebina);
        int korak = 0;
        int stVrst = 0;
        if (!bralnik.readInteger(korak) || !bralnik.readInteger(stVrst))
            stVrst = 0;
        if (stVrst != static_cast<int>(rastlinskeVrste.size())) {
            std::cerr << "Number of species size mismatch!" << std::endl;
            return false;
        }
    }
    if (!odprta) {
        zavrni(filename, "it cannot be read");
        return false;
    }
    if (!terrainData) {
        zavrni(filename, "there is no terrain to place the plants on");
        return false;
    }

    // The file is read twice: the first time only to check it whole, the
    // second time to take it over. So a file that fails changes nothing,
    // and no second copy of all its plants is ever held.
    const data::CTerrainData& teren = *terrainData;
    int lupa[4] = {0, 0, 0, 0};
    std::vector<std::uint64_t> seeds(steviloTokov);
    std::vector<float> prihajajoce(rastlinskeVrste.size());
    int skupaj = 0;
    auto beri = [&](bool prevzemi) -> std::string {
        vilgo::WordReader bralnik(vsebina);
        int korak = 0;
        int stVrst = 0;
        bralnik.readInteger(korak);
        bralnik.readInteger(stVrst);
        if (korak < 0)
            return "the step number is negative";
        if (korak > MAX_STEP)
            return "the step number is above " + std::to_string(MAX_STEP);
        if (prevzemi)
            simulationStepNr = korak;
        for (CVrstaRastlin& vrsta : rastlinskeVrste) {
            int n = 0;
            if (!bralnik.readInteger(n) || n < 0)
                return "a plant count is missing or malformed";
            if (prevzemi)
                vrsta.ziviPrimerkiTeVrste.clear();
            for (int k = 0; k < n; ++k) {
                ecosystem::Tocka2i celica;
                vilgo::Tocka pozicija;
                int id = 0;
                int starost = 0;
                float v[10];
                bool dobro = bralnik.readInteger(celica.x) && bralnik.readInteger(celica.y)
                    && bralnik.readFloat(pozicija.x) && bralnik.readFloat(pozicija.y)
                    && bralnik.readFloat(pozicija.z) && bralnik.readInteger(id) && bralnik.readInteger(starost);
                for (float& f : v)
                    dobro = dobro && bralnik.readFloat(f);
                if (!dobro)
                    return "a plant line is missing or malformed";
                if (celica.x < 0 || celica.x >= teren.stTockX || celica.y < 0 || celica.y >= teren.stTockY)
                    return "a plant stands outside the terrain grid";
                if (starost > MAX_STEP)
                    return "a plant is older than " + std::to_string(MAX_STEP) + " steps";
                if (v[2] < 0.0f)
                    return "a plant has a negative vigour";
                if (!prevzemi)
                    continue;
                CRastlina r(vrsta, celica, pozicija);
                r.id = id;
                r.trenutnaStarost = starost;
                r.trenutnaVelikost = v[0];
                r.trenutniRadij = v[1];
                r.prodornost = v[2];
                r.trenutnaMoc = v[3];
                r.strminaTukaj = v[4];
                r.vlaznostTukaj = v[5];
                r.sonceTukaj = v[6];
                r.veterTukaj = v[7];
                r.visinaTukajNormNadVodo = v[8];
                r.umreNaKoraku = v[9];
                vrsta.ziviPrimerkiTeVrste.push_back(r);
                ++skupaj;
            }
        }
        // Each pending plant is placed at the next step; more than one for
        // every cell of the whole grid (the largest plant area) is no state a
        // run reaches (it keeps fewer than one), and would only flood it.
        const int maxPending = teren.stTockX * teren.stTockY;
        for (float& f : prihajajoce) {
            if (!bralnik.readFloat(f) || f < 0.0f)
                return "a count of pending plants is missing or malformed";
            if (f > maxPending)
                return "a count of pending plants is above " + std::to_string(maxPending)
                    + ", one for every cell of the terrain grid";
        }
        for (std::uint64_t& seed : seeds)
            if (!bralnik.readInteger(seed))
                return "a random generator state is missing or malformed";
        for (int& i : lupa) {
            if (!bralnik.readInteger(i))
                return "the plant area is missing or malformed";
            if (i < 0 || i > teren.stTockX || i > teren.stTockY)
                return "the plant area reaches outside the terrain grid";
        }
        if (!bralnik.atEnd())
            return "there is more after the plant area";
        return std::string();
    };
    const std::string razlog = beri(false);
    if (!razlog.empty()) {
        zavrni(filename, razlog);
        return false;
    }
    beri(true);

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
    return true;
}

} // namespace ecosystem
