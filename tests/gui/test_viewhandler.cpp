/*
 * Runs the View menu's slots on a real model in an offscreen context and checks which boolean
 * switches each one flips. Snapshots of the switches of the model and of its selected look are
 * taken around a slot call and compared by name, so a flip too many fails just as a missing one
 * does. A counter on the repaint signal shows whether a new frame was asked for. Within a test
 * every call works on the state the earlier ones left.
 */
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/viewhandler.h"
#include "support/gltest.h"
#include "vilgo/vilgo.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

using ecosystem::render::EcosystemRender;
using gui::actionhandling::ViewHandler;

namespace {

// Every switch the View menu may flip, by name, on the model and on its
// selected tree look.
std::map<std::string, bool> switches(EcosystemRender& m)
{
    // Looked up again on each call, so the look.* entries belong to whichever look is selected at
    // that moment. Two snapshots compare like with like only while the selection stays the same.
    vilgo::Vilgo* look = m.getIzbranoVilgo();
    return {
        {"singleRender", m.singleRender},
        {"wireframe", m.wireframe},
        {"lightingEnabled", m.lightingEnabled},
        {"displaySky", m.displaySky},
        {"showFPS", m.showFPS},
        {"doNotDrawTrees", m.doNotDrawTrees},
        {"doNotRefreshDisplay", m.doNotRefreshDisplay},
        {"showNeighborHood", m.showNeighborHood},
        {"displayTerrainNormals", m.displayTerrainNormals},
        {"displayTerrainInclination", m.displayTerrainInclination},
        {"displayTerrainMoisture", m.displayTerrainMoisture},
        {"displayTerrainSunniness", m.displayTerrainSunniness},
        {"displayTerrainWindiness", m.displayTerrainWindiness},
        {"displayLandMarkings", m.displayLandMarkings},
        {"displaySun", m.displaySun},
        {"look.listi", look->pdPrepared.listi},
        {"look.colorMonopodial", look->pogled.colorMonopodial},
        {"look.wireframe", look->pogled.wireframe},
        {"look.highQualityRendering", look->pogled.highQualityRendering},
        {"look.backgroundSky", look->pogled.backgroundSky},
    };
}

// Both maps must hold the same names, as two results of switches() do: at() throws for a name
// missing from after, and one found only in after would go unnoticed.
std::set<std::string> changed(const std::map<std::string, bool>& before, const std::map<std::string, bool>& after)
{
    std::set<std::string> names;
    for (const auto& [name, value] : before)
        if (after.at(name) != value)
            names.insert(name);
    return names;
}

// A model in an offscreen context (no view) with a view handler on it,
// counting the handler's repaint requests.
class ViewHandlerTest : public GlTest
{
protected:
    // The context comes first, then a receiver that swallows messages, so that nothing the model
    // reports while it is built is shown. The view handler comes last because it is given the
    // model's address.
    void SetUp() override
    {
        GlTest::SetUp();
        ecosystem::nastaviPrikazSporocil([](const QString&, const QString&) {});
        model = std::make_unique<EcosystemRender>(nullptr, nullptr);
        handler = std::make_unique<ViewHandler>(nullptr, model.get());
        QObject::connect(handler.get(), &ViewHandler::forceRepaint, [this] { ++repaints; });
    }
    // Takes things down in reverse: the handler with its raw pointer to the model, then the model
    // while the context still exists, and only then the message receiver and the context.
    void TearDown() override
    {
        handler.reset();
        model.reset();
        ecosystem::nastaviPrikazSporocil({});
        GlTest::TearDown();
    }

    std::unique_ptr<EcosystemRender> model;
    std::unique_ptr<ViewHandler> handler;
    int repaints = 0;
};

} // namespace

// All cases run on one model, so their order is part of the test. Wireframe first flips the
// model's switch; Show ecosystem then turns singleRender on, and the same slot in the last case
// flips the look's switch instead.
TEST_F(ViewHandlerTest, EachEntryFlipsExactlyItsSwitchesAndRepaintsAfterwards)
{
    using Slot = void (ViewHandler::*)();
    struct Case
    {
        const char* entry;
        Slot slot;
        std::set<std::string> flips;
        bool repaint;
    } cases[] = {
        {"Display leaves", &ViewHandler::actionDisplay_leaves, {"look.listi"}, true},
        {"Colour uppon", &ViewHandler::actionColour_uppon, {"look.colorMonopodial"}, true},
        {"Render wireframe (ecosystem mode)", &ViewHandler::actionRender_wireframe, {"wireframe"}, true},
        {"High quality", &ViewHandler::actionHigh_quality_rendering_more_polygons,
         {"look.highQualityRendering"}, true},
        {"Lighting", &ViewHandler::actionLighting_enabled, {"lightingEnabled"}, true},
        {"Background sky", &ViewHandler::actionDisplay_background_sky, {"look.backgroundSky", "displaySky"}, true},
        {"Frame rate", &ViewHandler::actionShow_frame_rate, {"showFPS"}, false},
        {"No trees", &ViewHandler::actionDo_not_draw_trees_ecosystem_mode, {"doNotDrawTrees"}, true},
        {"No refresh", &ViewHandler::actionDo_not_refresh_display_only_run_simulation_ecosystem_mode,
         {"doNotRefreshDisplay"}, true},
        {"Neighbourhood", &ViewHandler::actionShow_ecologic_neighborhood_ecosystem_mode, {"showNeighborHood"}, true},
        {"Normals", &ViewHandler::actionDisplay_terrain_normals, {"displayTerrainNormals"}, true},
        {"Inclination", &ViewHandler::actionDisplay_terrain_inclination, {"displayTerrainInclination"}, true},
        {"Moisture", &ViewHandler::actionDisplay_terrain_moisture, {"displayTerrainMoisture"}, true},
        {"Sunniness", &ViewHandler::actionDisplay_terrain_sunniness, {"displayTerrainSunniness"}, true},
        {"Windiness", &ViewHandler::actionDisplay_terrain_windiness, {"displayTerrainWindiness"}, true},
        {"Land markings", &ViewHandler::actionDisplay_terrain_land_markings_S_N_E_W, {"displayLandMarkings"}, true},
        {"Sun", &ViewHandler::actionDisplay_sun, {"displaySun"}, true},
        {"Show ecosystem", &ViewHandler::actionShow_ecosystem, {"singleRender"}, true},
        {"Render wireframe (tree edit mode)", &ViewHandler::actionRender_wireframe, {"look.wireframe"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The repaint comes after the flip: a frame drawn in answer sees it.
        std::map<std::string, bool> seenAtRepaint;
        // Runs inside the emit and so records what a repaint would find. It writes to a map local
        // to this iteration, so it must be disconnected before the next case, or a later repaint
        // would write to a map that is gone.
        QMetaObject::Connection seen = QObject::connect(handler.get(), &ViewHandler::forceRepaint,
                                                        [&] { seenAtRepaint = switches(*model); });
        const auto before = switches(*model);
        const int repaintsBefore = repaints;
        (handler.get()->*c.slot)();
        const auto after = switches(*model);
        QObject::disconnect(seen);
        EXPECT_EQ(changed(before, after), c.flips);
        EXPECT_EQ(repaints - repaintsBefore, c.repaint ? 1 : 0);
        if (c.repaint) {
            // Had the signal come before the flip, this snapshot would equal before. Without a
            // repaint it stays empty, so it is compared only where one is expected.
            EXPECT_EQ(seenAtRepaint, after);
        }
    }
}

TEST_F(ViewHandlerTest, WireframeOnceInEachModeLeavesBothSwitchesOn)
{
    ASSERT_FALSE(model->isSingleRender());
    handler->actionRender_wireframe();
    handler->actionShow_ecosystem(); // to tree edit mode
    ASSERT_TRUE(model->isSingleRender());
    handler->actionRender_wireframe();
    // Each call flipped one switch once. Had both gone to the same switch, it would be back at its
    // starting value and the other untouched.
    EXPECT_TRUE(model->wireframe);
    EXPECT_TRUE(model->getIzbranoVilgo()->pogled.wireframe);
}

TEST_F(ViewHandlerTest, BackgroundSkyFollowsTheSelectedLookAndTheModelTogether)
{
    // Both start on and stay equal while the same look is selected.
    handler->actionDisplay_background_sky();
    EXPECT_FALSE(model->displaySky);
    EXPECT_FALSE(model->getIzbranoVilgo()->pogled.backgroundSky);

    // Another look still has its background on: the two now disagree, and
    // each further use flips both.
    model->selectNextTreeSpecies();
    vilgo::Vilgo* other = model->getIzbranoVilgo();
    handler->actionDisplay_background_sky();
    EXPECT_FALSE(other->pogled.backgroundSky);
    EXPECT_TRUE(model->displaySky);
    // The pair of look and model goes from on/off to off/on and now back to on/off: each value is
    // negated by itself, not copied from the other.
    handler->actionDisplay_background_sky();
    EXPECT_TRUE(other->pogled.backgroundSky);
    EXPECT_FALSE(model->displaySky);
}

TEST_F(ViewHandlerTest, LookSwitchesActOnTheLookSelectedAtTheTime)
{
    vilgo::Vilgo* first = model->getIzbranoVilgo();
    model->selectNextTreeSpecies();
    vilgo::Vilgo* second = model->getIzbranoVilgo();
    ASSERT_NE(first, second);
    handler->actionColour_uppon();
    handler->actionDisplay_leaves();
    EXPECT_TRUE(second->pogled.colorMonopodial);
    EXPECT_FALSE(first->pogled.colorMonopodial);
    // The leaves are compared between the looks, not with a fixed value: this needs only that both
    // started equal and one was flipped.
    EXPECT_NE(second->pdPrepared.listi, first->pdPrepared.listi);
}
