#ifndef ECOSYSTEM_SIMULATIONFACTORY_ECOSYSTEMSIMULATIONFACTORY_H
#define ECOSYSTEM_SIMULATIONFACTORY_ECOSYSTEMSIMULATIONFACTORY_H

namespace ecosystem {
class CEcosystemSimulation;
namespace data {
class CTerrainData;
}
namespace statistics {
class CEntitiesStatistics;
}

namespace simulationFactory {

// Builds the species of the simulation and the neighbourhood extent of the
// competition test. Has no state.
class CEcosystemSimulationFactory
{
public:
    // The five species "Bush", "Weeping willow", "Maple", "Pine" and
    // "Beech", in the order of their tip, then the neighbourhood extent.
    static void buildPanonicVegetation(CEcosystemSimulation& ecosystemSimulation,
                                       data::CTerrainData* terrainData,
                                       statistics::CEntitiesStatistics* entitiesStatistics);
    // Cells to search around a plant: twice the largest crown radius of any
    // species, in cells, rounded up.
    static void calculateNighborhoodExtent(CEcosystemSimulation& ecosystemSimulation,
                                           data::CTerrainData* terrainData);
};

} // namespace simulationFactory
} // namespace ecosystem

#endif
