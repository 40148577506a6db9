/*
 * Maps each slot to a flip of a switch in the model or in its selected look. Model switches go
 * through toggleAndRepaint(), which takes the toggle as a member pointer; look switches are
 * flipped in place. The look is fetched from the model at each call and not kept here. Slots flip
 * the current value and do not set one, so two calls cancel out. The model, and a selected look
 * where one is used, must exist before a slot runs.
 */
#include "gui/viewhandler.h"

#include "ecosystem/render/ecosystemrender.h"
#include "vilgo/vilgo.h"

using ecosystem::render::EcosystemRender;

namespace gui {
namespace actionhandling {

ViewHandler::ViewHandler(QObject* parent, EcosystemRender* model)
    : QObject(parent), model(model)
{
}

ViewHandler::~ViewHandler() = default;

void ViewHandler::toggleAndRepaint(void (EcosystemRender::*toggle)())
{
    (model->*toggle)();
    emit forceRepaint();
}

void ViewHandler::actionShow_ecosystem()
{
    toggleAndRepaint(&EcosystemRender::toggleSingleRender);
}

void ViewHandler::actionDisplay_leaves()
{
    // Lives in the prepared set: the look takes it over at its next frame.
    vilgo::ParametriVilgesa& pd = model->getIzbranoVilgo()->pdPrepared;
    // Changed through a reference; a copy of the set would lose the flip.
    pd.listi = !pd.listi;
    emit forceRepaint();
}

void ViewHandler::actionColour_uppon()
{
    vilgo::Pogled& pogled = model->getIzbranoVilgo()->pogled;
    pogled.colorMonopodial = !pogled.colorMonopodial;
    emit forceRepaint();
}

void ViewHandler::actionRender_wireframe()
{
    // Tree edit mode: the look's switch; ecosystem mode: the model's, which
    // covers the terrain and every plant. Never both.
    if (model->isSingleRender()) {
        // The two wireframe switches are separate: flipping this one leaves the model's as it was
        // for ecosystem mode.
        vilgo::Pogled& pogled = model->getIzbranoVilgo()->pogled;
        pogled.wireframe = !pogled.wireframe;
    } else {
        model->toggleWireframe();
    }
    emit forceRepaint();
}

void ViewHandler::actionHigh_quality_rendering_more_polygons()
{
    vilgo::Pogled& pogled = model->getIzbranoVilgo()->pogled;
    pogled.highQualityRendering = !pogled.highQualityRendering;
    emit forceRepaint();
}

void ViewHandler::actionLighting_enabled()
{
    toggleAndRepaint(&EcosystemRender::toggleLightingEnabled);
}

void ViewHandler::actionDisplay_background_sky()
{
    // Tree edit mode's background and ecosystem mode's sky box together.
    vilgo::Pogled& pogled = model->getIzbranoVilgo()->pogled;
    // Flipped first and without a repaint of its own, so the single repaint below shows both
    // changes. Each starts from its own value, so the pair agrees afterwards only if it agreed
    // before.
    pogled.backgroundSky = !pogled.backgroundSky;
    toggleAndRepaint(&EcosystemRender::toggleDisplaySky);
}

void ViewHandler::actionShow_frame_rate()
{
    // The rate goes to standard output; nothing on screen changes.
    model->toggleShowFPS();
}

void ViewHandler::actionDo_not_draw_trees_ecosystem_mode()
{
    toggleAndRepaint(&EcosystemRender::toggleDoNotDrawTrees);
}

void ViewHandler::actionDo_not_refresh_display_only_run_simulation_ecosystem_mode()
{
    // The repaint is requested whichever way the switch went.
    toggleAndRepaint(&EcosystemRender::toggleDoNotRefreshDisplay);
}

void ViewHandler::actionShow_ecologic_neighborhood_ecosystem_mode()
{
    toggleAndRepaint(&EcosystemRender::toggleShowNeighborHood);
}

void ViewHandler::actionDisplay_terrain_normals()
{
    // This and the terrain slots below flip only their own switch and turn no other overlay off.
    toggleAndRepaint(&EcosystemRender::toggleDisplayTerrainNormals);
}

void ViewHandler::actionDisplay_terrain_inclination()
{
    toggleAndRepaint(&EcosystemRender::toggleDisplayTerrainInclination);
}

void ViewHandler::actionDisplay_terrain_moisture()
{
    toggleAndRepaint(&EcosystemRender::toggleDisplayTerrainMoisture);
}

void ViewHandler::actionDisplay_terrain_sunniness()
{
    toggleAndRepaint(&EcosystemRender::toggleDisplayTerrainSunniness);
}

void ViewHandler::actionDisplay_terrain_windiness()
{
    toggleAndRepaint(&EcosystemRender::toggleDisplayTerrainWindiness);
}

void ViewHandler::actionDisplay_terrain_land_markings_S_N_E_W()
{
    toggleAndRepaint(&EcosystemRender::toggleDisplayLandMarkings);
}

void ViewHandler::actionDisplay_sun()
{
    // The sun has its own switch, apart from the pair that the background sky slot flips.
    toggleAndRepaint(&EcosystemRender::toggleDisplaySun);
}

} // namespace actionhandling
} // namespace gui
