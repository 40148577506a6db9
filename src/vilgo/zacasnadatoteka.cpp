/*
 * Makes an empty file that a writer can later rename over its target; it shares the target's
 * folder because rename cannot cross file systems.
 */
#include "vilgo/zacasnadatoteka.h"

#include <vector>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vilgo {

std::string ustvariZacasnoDatoteko(const std::string& cilj)
{
    std::string::size_type poseva = cilj.rfind('/');
    std::string mapa = (poseva == std::string::npos) ? std::string() : cilj.substr(0, poseva + 1);
    std::string vzorec = mapa + ".gorvani-XXXXXX";
    std::vector<char> ime(vzorec.begin(), vzorec.end());
    ime.push_back('\0');
    int fd = mkstemp(ime.data());
    if (fd < 0)
        return std::string();
    // mkstemp makes the file private; give it the usual permissions.
    mode_t maska = umask(0);
    // The mask can only be read by setting it, so it is put back at once.
    umask(maska);
    fchmod(fd, 0666 & ~maska);
    close(fd);
    return std::string(ime.data());
}

} // namespace vilgo
