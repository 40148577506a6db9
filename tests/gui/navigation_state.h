// What a navigation command changes: the camera, the handler's two
// velocities and the panels opened, by name, and the differences between
// two such states.
#ifndef TESTS_GUI_NAVIGATION_STATE_H
#define TESTS_GUI_NAVIGATION_STATE_H

#include "ecosystem/render/camera.h"
#include "gui/navigationhandler.h"
#include "gui/navigationpanel.h"

#include <QWidget>

#include <map>
#include <string>

// Everything a navigation command may change, by name; switches count as
// 0 or 1.
inline std::map<std::string, float> navigationState(ecosystem::render::Camera& c,
                                                    gui::actionhandling::NavigationHandler& h, QWidget& window)
{
    return {
        {"dol_pomik", c.dol_pomik},
        {"levo_pomik", c.levo_pomik},
        {"x", c.x},
        {"y", c.y},
        {"z", c.z},
        {"alfa", c.alfa},
        {"beta", c.beta},
        {"gama", c.gama},
        {"V.x", h.hitrostiPremikaRelative.x},
        {"V.y", h.hitrostiPremikaRelative.y},
        {"V.z", h.hitrostiPremikaRelative.z},
        {"R.x", h.hitrostiZasuka.x},
        {"R.y", h.hitrostiZasuka.y},
        {"R.z", h.hitrostiZasuka.z},
        {"atSurface", float(c.atSurface)},
        {"aboveSurface", float(c.aboveSurface)},
        {"views", float(c.shranjeneLokacije.size())},
        {"currCamera", float(c.currCamera)},
        {"panels", float(window.findChildren<gui::NavigationPanel*>().size())},
    };
}

// The differences after - before of the values that changed.
inline std::map<std::string, float> stateChanges(const std::map<std::string, float>& before,
                                                 const std::map<std::string, float>& after)
{
    std::map<std::string, float> d;
    for (const auto& [name, value] : before)
        if (after.at(name) != value)
            d[name] = after.at(name) - value;
    return d;
}

#endif
