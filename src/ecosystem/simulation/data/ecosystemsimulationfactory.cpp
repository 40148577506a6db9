#include "ecosystem/simulation/data/ecosystemsimulationfactory.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/ecosystemsimulation.h"

#include <algorithm>
#include <cmath>

namespace ecosystem {
namespace simulationFactory {

using simulationEntities::CVrstaRastlin;

void CEcosystemSimulationFactory::buildPanonicVegetation(CEcosystemSimulation& sim,
                                                         data::CTerrainData* t,
                                                         statistics::CEntitiesStatistics* s)
{
    // Plants point at their species, so the vector must never move them.
    sim.rastlinskeVrste.reserve(10);

    // Per species: new plants per step, pending plants, maturity, old age,
    // certain death, size at maturity, death when dominated; need, tolerance,
    // death probability and growth effect of height, moisture, sun and wind;
    // crown radius at size 1, share growing near, harm of slope, weight of
    // strength.
    // "Bush"
    sim.rastlinskeVrste.push_back(CVrstaRastlin(t, s, 0, 5, 0, 3, 10, 25, 0.8f, 0.08f,
        0.4f, 0.4f, 0.3f, 0.5f,  0.5f, 0.5f, 0.3f, 0.5f,  0.4f, 0.6f, 0.4f, 0.1f,  0, 1, 0.1f, 0.1f,
        1, 0.8f, 0.01f, 0.05f));
    // "Weeping willow"
    sim.rastlinskeVrste.push_back(CVrstaRastlin(t, s, 1, 5, 0, 40, 100, 200, 0.8f, 0.075f,
        0.01f, 0.05f, 0.5f, 0.9f,  0.5f, 0.3f, 0.3f, 0.5f,  0.6f, 0.2f, 0.4f, 0.1f,  0, 0.3f, 0.2f, 0.1f,
        1, 0.8f, 0.01f, 0.4f));
    // "Maple"
    sim.rastlinskeVrste.push_back(CVrstaRastlin(t, s, 2, 5, 0, 30, 100, 250, 0.8f, 0.07f,
        0.2f, 0.3f, 0.3f, 0.5f,  0.6f, 0.3f, 0.3f, 0.5f,  0.65f, 0.15f, 0.4f, 0.1f,  0, 0.4f, 0.22f, 0.1f,
        1.5f, 0.8f, 0.05f, 0.6f));
    // "Pine"
    sim.rastlinskeVrste.push_back(CVrstaRastlin(t, s, 3, 5, 0, 60, 200, 250, 0.8f, 0.01f,
        0.55f, 0.35f, 0.3f, 0.5f,  0.2f, 0.6f, 0.3f, 0.5f,  0.4f, 0.5f, 0.4f, 0.1f,  0, 1, 0.15f, 0.1f,
        2.3f, 0.8f, 0.01f, 0.6f));
    // "Beech"
    sim.rastlinskeVrste.push_back(CVrstaRastlin(t, s, 4, 5, 0, 28, 150, 250, 0.8f, 0.08f,
        0.2f, 0.2f, 0.2f, 0.5f,  0.7f, 0.3f, 0.3f, 0.5f,  0.4f, 0.2f, 0.4f, 0.1f,  0, 0.6f, 0.2f, 0.1f,
        2, 0.8f, 0.05f, 0.7f));

    calculateNighborhoodExtent(sim, t);
}

void CEcosystemSimulationFactory::calculateNighborhoodExtent(CEcosystemSimulation& sim,
                                                             data::CTerrainData* t)
{
    float r = 0.0f;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste)
        r = std::max(r, v.razmerjeMedVelikostjoInRadijemKrosnje);
    const float celica = t->dimen.x / t->stTockX;
    CVrstaRastlin::maxStKvadratovNajdemRadijSoseda = static_cast<int>(std::ceil(2 * r / celica));
}

} // namespace simulationFactory
} // namespace ecosystem
