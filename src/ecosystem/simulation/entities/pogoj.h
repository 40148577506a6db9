#ifndef ECOSYSTEM_SIMULATIONENTITIES_POGOJ_H
#define ECOSYSTEM_SIMULATIONENTITIES_POGOJ_H

#include <cstdint>

namespace ecosystem {
namespace simulationEntities {

// A site condition of a species: the need, the tolerated deviation, the
// probability of dying in one step beyond it, and how strongly a deviation
// beyond it slows growth.
class CPogoj
{
public:
    CPogoj(float potreba, float toleriranaSprememba, float verjetnostSmrtiObNeugodnosti,
           float slabVplivNaHitrostRasti);

    // Growth factor of a site value: 1 up to the tolerance below the need
    // (a value above the need never slows growth), then falling linearly.
    float getFaktorRasti(float pogojTukaj) const;

    // Whether the condition kills a plant in this step. Draws from the
    // stream only when the value lies outside the tolerance.
    bool umreZaradiNeugodnegaPogoja(std::uint64_t& stream, float pogojTukaj) const;
    // Its two halves: whether the value lies outside the tolerance, and the
    // draw that then decides.
    bool jeZunajTolerance(float pogojTukaj) const;
    bool umreZunajTolerance(std::uint64_t& stream) const;

    float potreba;
    float toleriranaSprememba;
    float verjetnostSmrtiObNeugodnosti;
    float slabVplivNaHitrostRasti;
};

} // namespace simulationEntities
} // namespace ecosystem

#endif
