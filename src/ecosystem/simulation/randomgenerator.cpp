#include "ecosystem/simulation/randomgenerator.h"

namespace ecosystem {

// The generator is small enough to be inlined where it draws.

} // namespace ecosystem
