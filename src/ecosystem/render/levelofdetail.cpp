#include "ecosystem/render/levelofdetail.h"

#include <cmath>

namespace ecosystem {
namespace render {

void CLevelOfDetail::setCameraPosition(vilgo::Tocka& cameraPosition_)
{
    cameraPosition = cameraPosition_;
}

int CLevelOfDetail::getLODcase(const vilgo::Tocka& objectPosition) const
{
    const float d = (cameraPosition - objectPosition).dolzina();
    const float level = std::sqrt(d / 5.0f);
    // Also catches a NaN distance, which compares false everywhere.
    if (!(level < 9.0f))
        return 9;
    return static_cast<int>(level);
}

} // namespace render
} // namespace ecosystem
