/*
 * Judges one site value against a species' need, for growth and for death.
 */
#include "ecosystem/simulation/entities/pogoj.h"

#include "ecosystem/simulation/randomgenerator.h"

#include <cmath>

namespace ecosystem {
namespace simulationEntities {

CPogoj::CPogoj(float potreba_, float toleriranaSprememba_, float verjetnostSmrtiObNeugodnosti_,
               float slabVplivNaHitrostRasti_)
    : potreba(potreba_), toleriranaSprememba(toleriranaSprememba_),
      verjetnostSmrtiObNeugodnosti(verjetnostSmrtiObNeugodnosti_),
      slabVplivNaHitrostRasti(slabVplivNaHitrostRasti_)
{
}

float CPogoj::getFaktorRasti(float pogojTukaj) const
{
    const float d = potreba - pogojTukaj;
    // d is signed, so a value above the need gives a negative d and passes.
    if (d <= toleriranaSprememba)
        return 1.0f;
    // Measured from the need, not from the tolerance's edge: need 0.5, tolerance 0.1, value 0.2
    // and weight 2 give 0.6, a factor of 0.4.
    const float f = std::fabs(d) * slabVplivNaHitrostRasti;
    return f > 1.0f ? 0.0f : 1.0f - f;
}

bool CPogoj::umreZaradiNeugodnegaPogoja(std::uint64_t& stream, float pogojTukaj) const
{
    return jeZunajTolerance(pogojTukaj) && umreZunajTolerance(stream);
}

bool CPogoj::jeZunajTolerance(float pogojTukaj) const
{
    // Deviations to both sides count here, and the negated comparison puts a NaN outside too.
    return !(std::fabs(potreba - pogojTukaj) <= toleriranaSprememba);
}

bool CPogoj::umreZunajTolerance(std::uint64_t& stream) const
{
    return CRandomGenerator::zgodiSeZVerjetnostjo(verjetnostSmrtiObNeugodnosti, stream);
}

} // namespace simulationEntities
} // namespace ecosystem
