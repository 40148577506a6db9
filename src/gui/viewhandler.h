#ifndef GUI_VIEWHANDLER_H
#define GUI_VIEWHANDLER_H

#include <QObject>

namespace ecosystem {
namespace render {
class EcosystemRender;
}
}

namespace gui {
namespace actionhandling {

// Carries out the display switches of the View menu: each slot flips one
// switch of the model or of its selected tree look (two for the background
// sky) and, apart from the frame rate, asks for a repaint afterwards, so
// that the frame drawn in answer already shows the new state. It keeps no
// state and never reads the check marks of the actions.
class ViewHandler : public QObject
{
    Q_OBJECT

public:
    ViewHandler(QObject* parent, ecosystem::render::EcosystemRender* model);
    ~ViewHandler() override;

    ecosystem::render::EcosystemRender* model; // not owned

signals:
    void forceRepaint();

public slots:
    void actionShow_ecosystem();
    void actionDisplay_leaves();
    void actionColour_uppon();
    void actionRender_wireframe();
    void actionHigh_quality_rendering_more_polygons();
    void actionLighting_enabled();
    void actionDisplay_background_sky();
    void actionShow_frame_rate();
    void actionDo_not_draw_trees_ecosystem_mode();
    void actionDo_not_refresh_display_only_run_simulation_ecosystem_mode();
    void actionShow_ecologic_neighborhood_ecosystem_mode();
    void actionDisplay_terrain_normals();
    void actionDisplay_terrain_inclination();
    void actionDisplay_terrain_moisture();
    void actionDisplay_terrain_sunniness();
    void actionDisplay_terrain_windiness();
    void actionDisplay_terrain_land_markings_S_N_E_W();
    void actionDisplay_sun();

private:
    // Calls one of the model's toggles, then asks for a repaint.
    void toggleAndRepaint(void (ecosystem::render::EcosystemRender::*toggle)());
};

} // namespace actionhandling
} // namespace gui

#endif
