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

// The last step a run takes, and the largest step number or plant age a
// simulation file may hold, so that every file a run writes loads back: it
// is beyond thirty years of one step a second, and more than a thousand
// million steps below the largest int.
const int MAX_STEP = 1000000000;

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
    if (simulationStepNr >= MAX_STEP) {
        if (!lastStepReported)
            std::cerr << "Simulation stopped at step " << MAX_STEP
                      << ": no simulation file could hold a later step" << std::endl;
        lastStepReported = true;
        return;
    }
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

void zavrni(const std::string& datoteka, const std::string& razlog)
{
    std::cerr << "Simulation file " << datoteka << " refused: " << razlog << std::endl;
}

// A plant line of a simulation file, checked: what the plant takes over.
struct PlantLine
{
    ecosystem::Tocka2i cell;
    vilgo::Tocka position;
    int id;
    int age;
    float values[10];
};

// All a simulation file holds, checked.
struct CheckedFile
{
    int step = 0;
    std::vector<std::vector<PlantLine>> plants;
    std::vector<float> pending;
    std::vector<std::uint64_t> seeds;
    int area[4] = {0, 0, 0, 0};
};

// The fewest bytes a plant line takes: seventeen numbers of one digit,
// each with a separator after it.
const std::size_t SHORTEST_PLANT_LINE = 34;

// Sizes, crowns and strengths are sums and products of floats, written with
// six significant digits, so what a run writes may pass the exact bound by
// this share of it. Each of the at most 200 steps of growth adds less than
// 6e-8 of float rounding to a size, and a save and load in between less
// than 5e-7 more, so even a run saved and loaded at every step stays within
// 1.2e-4 of the exact size (a pine ends at 1.00005 that way).
const float ROUNDING_SLACK = 1e-3f;

// What a run can leave in the plants of a species after a step.
struct SpeciesBounds
{
    explicit SpeciesBounds(const CVrstaRastlin& v, int oldestAge)
    {
        // Growth runs from 0 to the size at maturity and then on to 1.
        largestSize = std::max(1.0f, v.velikostObZrelosti) * (1.0f + ROUNDING_SLACK);
        crownRatio = v.razmerjeMedVelikostjoInRadijemKrosnje;
        // The strength is this share of vigour (at most 1) times size.
        const float share = oldestAge > 0
            ? static_cast<float>(v.casSigurneSmrti) / static_cast<float>(oldestAge) : 1.0f;
        largestStrength = share * largestSize;
        earliestDeath = v.casStarosti;
        latestDeath = std::max(v.casStarosti, v.casSigurneSmrti - 1);
    }

    float largestSize;
    float crownRatio;
    float largestStrength;
    int earliestDeath;
    int latestDeath;
};

// Why a plant line holds what no run of the species produces, or "". After
// a step every live plant has grown (its crown is its size times the
// species' ratio) and is younger than its age of death, which was drawn from
// the species' span.
std::string checkPlant(const PlantLine& l, const SpeciesBounds& b)
{
    const float size = l.values[0];
    const float radius = l.values[1];
    const float vigour = l.values[2];
    const float strength = l.values[3];
    const float death = l.values[9];
    if (!(size >= 0.0f && size <= b.largestSize))
        return "a plant's size is outside what its species grows to";
    if (!(std::fabs(radius - size * b.crownRatio) <= ROUNDING_SLACK * std::fabs(b.crownRatio)))
        return "a plant's crown radius does not match its size";
    if (vigour < 0.0f)
        return "a plant has a negative vigour";
    if (vigour > 1.0f)
        return "a plant has a vigour above 1";
    if (!(strength >= 0.0f && strength <= b.largestStrength))
        return "a plant's strength is outside what its species reaches";
    if (!(death >= b.earliestDeath && death <= b.latestDeath))
        return "a plant's age of death is outside " + std::to_string(b.earliestDeath) + " to "
            + std::to_string(b.latestDeath) + ", the span of its species";
    if (l.age < 0)
        return "a plant has a negative age";
    if (l.age >= death)
        return "a plant has reached its age of death";
    return std::string();
}

// Reads the rest of a simulation file whose step number has been read, and
// checks it whole: why it is refused, or "" when it is sound. A file of
// fileSize bytes (0: not known) holds no more plants than so many shortest
// lines fill, so no more room is made for them at once.
std::string checkFile(vilgo::FileWordReader& bralnik, int korak, const data::CTerrainData& teren,
                      const std::vector<CVrstaRastlin>& species, int oldestAge, size_t fileSize,
                      CheckedFile& file)
{
    const size_t stVrst = species.size();
    if (korak < 0)
        return "the step number is negative";
    if (korak > MAX_STEP)
        return "the step number is above " + std::to_string(MAX_STEP);
    file.step = korak;
    file.plants.resize(stVrst);
    size_t room = fileSize / SHORTEST_PLANT_LINE;
    for (size_t s = 0; s < stVrst; ++s) {
        std::vector<PlantLine>& lines = file.plants[s];
        const SpeciesBounds bounds(species[s], oldestAge);
        int n = 0;
        if (!bralnik.readInteger(n) || n < 0)
            return "a plant count is missing or malformed";
        const size_t reserved = std::min(static_cast<size_t>(n), room);
        lines.reserve(reserved);
        room -= reserved;
        for (int k = 0; k < n; ++k) {
            PlantLine l;
            bool dobro = bralnik.readInteger(l.cell.x) && bralnik.readInteger(l.cell.y)
                && bralnik.readFloat(l.position.x) && bralnik.readFloat(l.position.y)
                && bralnik.readFloat(l.position.z) && bralnik.readInteger(l.id) && bralnik.readInteger(l.age);
            for (float& f : l.values)
                dobro = dobro && bralnik.readFloat(f);
            if (!dobro)
                return "a plant line is missing or malformed";
            if (l.cell.x < 0 || l.cell.x >= teren.stTockX || l.cell.y < 0 || l.cell.y >= teren.stTockY)
                return "a plant stands outside the terrain grid";
            if (l.age > MAX_STEP)
                return "a plant is older than " + std::to_string(MAX_STEP) + " steps";
            const std::string wrong = checkPlant(l, bounds);
            if (!wrong.empty())
                return wrong;
            lines.push_back(l);
        }
    }
    // Each pending plant is placed at the next step; more than one for
    // every cell of the whole grid (the largest plant area) is no state a
    // run reaches (it keeps fewer than one), and would only flood it.
    const int maxPending = teren.stTockX * teren.stTockY;
    file.pending.resize(stVrst);
    for (float& f : file.pending) {
        if (!bralnik.readFloat(f) || f < 0.0f)
            return "a count of pending plants is missing or malformed";
        if (f > maxPending)
            return "a count of pending plants is above " + std::to_string(maxPending)
                + ", one for every cell of the terrain grid";
    }
    file.seeds.resize(CEcosystemSimulation::steviloTokov);
    for (std::uint64_t& seed : file.seeds)
        if (!bralnik.readInteger(seed))
            return "a random generator state is missing or malformed";
    for (int& i : file.area) {
        if (!bralnik.readInteger(i))
            return "the plant area is missing or malformed";
        if (i < 0 || i > teren.stTockX || i > teren.stTockY)
            return "the plant area reaches outside the terrain grid";
    }
    if (!bralnik.atEnd())
        return "there is more after the plant area";
    return std::string();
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

    // The file is read once, and checked whole as it is read into a
    // compact copy of what it holds (about half the size of its text); only
    // a sound file is then taken over, from that copy. So a file that
    // fails, or changes while it is read, changes nothing.
    vilgo::LimitedFileReader datoteka(filename, MAX_FILE_SIZE);
    vilgo::FileWordReader bralnik(datoteka);
    int korak = 0;
    int stVrst = 0;
    if (!bralnik.readInteger(korak) || !bralnik.readInteger(stVrst))
        stVrst = 0;
    const bool enakeVrste = stVrst == static_cast<int>(rastlinskeVrste.size());
    CheckedFile preverjena;
    std::string razlog;
    if (enakeVrste && terrainData)
        razlog = checkFile(bralnik, korak, *terrainData, rastlinskeVrste, najvecjaMoznaStarostRastline,
                           datoteka.reportedSize(), preverjena);
    // A file that cannot be read whole is refused for that, whatever its
    // text, and counts as empty.
    datoteka.skipRest();
    if (datoteka.result() == vilgo::ReadResult::tooLarge) {
        zavrni(filename, "it is too large (more than " + std::to_string(MAX_FILE_SIZE) + " bytes)");
        return false;
    }
    const bool odprta = datoteka.result() == vilgo::ReadResult::read;
    if (odprta ? !enakeVrste : !rastlinskeVrste.empty()) {
        std::cerr << "Number of species size mismatch!" << std::endl;
        return false;
    }
    if (!odprta) {
        zavrni(filename, "it cannot be read");
        return false;
    }
    if (!terrainData) {
        zavrni(filename, "there is no terrain to place the plants on");
        return false;
    }
    if (!razlog.empty()) {
        zavrni(filename, razlog);
        return false;
    }

    simulationStepNr = preverjena.step;
    lastStepReported = false;
    int skupaj = 0;
    for (size_t s = 0; s < rastlinskeVrste.size(); ++s) {
        CVrstaRastlin& vrsta = rastlinskeVrste[s];
        vrsta.ziviPrimerkiTeVrste.clear();
        for (const PlantLine& l : preverjena.plants[s]) {
            CRastlina r(vrsta, l.cell, l.position);
            r.id = l.id;
            r.trenutnaStarost = l.age;
            r.trenutnaVelikost = l.values[0];
            r.trenutniRadij = l.values[1];
            r.prodornost = l.values[2];
            r.trenutnaMoc = l.values[3];
            r.strminaTukaj = l.values[4];
            r.vlaznostTukaj = l.values[5];
            r.sonceTukaj = l.values[6];
            r.veterTukaj = l.values[7];
            r.visinaTukajNormNadVodo = l.values[8];
            r.umreNaKoraku = l.values[9];
            vrsta.ziviPrimerkiTeVrste.push_back(r);
        }
        skupaj += static_cast<int>(preverjena.plants[s].size());
        std::vector<PlantLine>().swap(preverjena.plants[s]);
    }

    for (size_t i = 0; i < rastlinskeVrste.size(); ++i)
        rastlinskeVrste[i].komulacijaPrihajajocihRastlin = preverjena.pending[i];
    setRandomGeneratorSeeds(preverjena.seeds);

    terrainData->lupaXmin = preverjena.area[0];
    terrainData->lupaXmax = preverjena.area[1];
    terrainData->lupaYmin = preverjena.area[2];
    terrainData->lupaYmax = preverjena.area[3];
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
