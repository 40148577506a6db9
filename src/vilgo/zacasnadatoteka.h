#ifndef VILGO_ZACASNADATOTEKA_H
#define VILGO_ZACASNADATOTEKA_H

#include <string>

namespace vilgo {

// Creates an empty file with the usual permissions in the folder of the
// target file cilj and returns its name, or an empty name when that is not
// possible. Writers fill it and rename it over the target only when every
// write succeeded, so a failed write never truncates the user's file. The
// name does not grow with the target's.
std::string ustvariZacasnoDatoteko(const std::string& cilj);

} // namespace vilgo

#endif
