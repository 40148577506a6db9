#ifndef ECOSYSTEM_ECOSYSTEMSIMULATION_H
#define ECOSYSTEM_ECOSYSTEMSIMULATION_H

#include "ecosystem/simulation/entities/rastlina.h"
#include "ecosystem/simulation/entities/vrstarastlin.h"
#include "ecosystem/simulation/lifefactors.h"
#include "ecosystem/simulation/statistics/entitiesstatistics.h"

#include <QElapsedTimer>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ecosystem {
namespace data {
class CTerrainData;
}

// The plant ecosystem, advanced one step at a time: new plants are seeded,
// every plant grows and gets its strength, the plants that die are removed,
// and the step's statistics are recorded.
//
// Seven of the random streams and the death predicate's pointer are static,
// so one simulation object is in use at a time.
class CEcosystemSimulation
{
public:
    CEcosystemSimulation();
    ~CEcosystemSimulation();

    CEcosystemSimulation(const CEcosystemSimulation&) = delete;
    CEcosystemSimulation& operator=(const CEcosystemSimulation&) = delete;

    // Stores the terrain (not owned) and makes the per-cell plant grid.
    // Must be called before the first step.
    void setTerrainData(data::CTerrainData& terrainData);

    // One step; at step 1000000000, the last a simulation file holds, no
    // step is run (said once on standard error) and nothing changes.
    void simulateNextStep();
    statistics::CEntitiesStatistics* getEntitiesStatistics();
    // Records the live counts per species and the step's timings.
    void saveStatistics(int casOstalo, int casDodajal, int casZrastel, int casPobijal);

    // The steps of simulateNextStep.
    void zagotoviInicializiranostSimulacije();
    void dodajRastlineVrstam();
    void zrastiVseRastlineInDolociMoci();
    void zrastiRastlino(simulationEntities::CRastlina& rastlina, simulationEntities::CVrstaRastlin& vrsta);
    void povecajVelikostRastline(simulationEntities::CRastlina& rastlina);
    void dolociMocRastline(simulationEntities::CRastlina& rastlina);
    void pobijRastline();
    float izracunajUgodnostPogojev(simulationEntities::CRastlina& rastlina);
    // The removal predicate of the killing: asks the death rules of the
    // current simulation and takes a plant that dies out of its cell.
    static bool umreSedaj(simulationEntities::CRastlina& rastlina);

    // The simulation file. Both report on standard output and standard error
    // only, and return whether the file was written or taken over. A file is
    // checked whole before anything changes (nothing may follow the plant
    // area, no step or age may exceed 1000000000, no species more pending
    // plants than the grid has cells, no plant a size, crown, vigour,
    // strength or age its species never reaches, and at most 1 GiB is
    // read); a refused file leaves the simulation as it was, a failed write
    // any existing file.
    bool saveSimulation(const std::string& fileName);
    bool loadSimulation(const std::string& filename);

    // The thirteen random streams, in their fixed order.
    void createSeeds();
    std::vector<std::uint64_t> getRandomGeneratorSeeds();
    // Takes the first 13 values; a shorter vector is ignored.
    void setRandomGeneratorSeeds(const std::vector<std::uint64_t>& seeds);

    bool simulationRunning;
    int simulationStepNr;
    std::vector<simulationEntities::CVrstaRastlin> rastlinskeVrste;
    LifeFactors lifeFactors;
    std::vector<simulationEntities::CRastlina*>* rastlinePoTerenu;
    data::CTerrainData* terrainData;
    int najvecjaMoznaStarostRastline;
    statistics::CEntitiesStatistics entitiesStatistics;
    QElapsedTimer timer;

    static CEcosystemSimulation* myStaticPtr;
    static int casPobijanjaDominiranihRastlin;

    static const int steviloTokov = 13;

    // The threads a step (and the building of the terrain's maps) shares
    // its work among, the calling one included. 0, the default, uses every
    // core; 1 works on the calling thread alone. The results are the same
    // whatever the number.
    static int threadCount();
    static void setThreadCount(int n);

private:
    // zrastiRastlino without the seeds: true when the plant is old enough
    // to add its strength to them.
    bool growWithoutSeeds(simulationEntities::CRastlina& rastlina, const simulationEntities::CVrstaRastlin& vrsta);

    // Room of the growth: per plant of a species, what it adds to the seeds
    // and whether it does.
    std::vector<float> seedShares;
    std::vector<unsigned char> addsSeeds;

    // Whether a step refused at the last step has been reported.
    bool lastStepReported = false;

    // The thirteen stream states in seed-vector order.
    std::array<std::uint64_t*, steviloTokov> tokovi();
};

} // namespace ecosystem

#endif
