#ifndef ECOSYSTEM_RENDER_LEVELOFDETAIL_H
#define ECOSYSTEM_RENDER_LEVELOFDETAIL_H

#include "vilgo/tocka.h"

namespace ecosystem {
namespace render {

// Turns the distance between the camera and a plant into a level of detail:
// level k covers 5 k^2 to below 5 (k + 1)^2 metres, from 0 (full detail,
// below 5 m) to 9 (405 m and farther).
class CLevelOfDetail
{
public:
    void setCameraPosition(vilgo::Tocka& cameraPosition);
    int getLODcase(const vilgo::Tocka& objectPosition) const;

    vilgo::Tocka cameraPosition{0.0f, 0.0f, 0.0f};
};

} // namespace render
} // namespace ecosystem

#endif
