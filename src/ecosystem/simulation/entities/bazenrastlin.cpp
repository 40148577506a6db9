#include "ecosystem/simulation/entities/bazenrastlin.h"

namespace ecosystem {
namespace simulationEntities {

namespace {

const std::size_t bitovNaBesedo = 64;

// Slots aligned for any element type.
std::size_t zaokrozi(std::size_t velikost)
{
    const std::size_t p = alignof(std::max_align_t);
    return (velikost + p - 1) / p * p;
}

} // namespace

BazenRastlin::BazenRastlin(std::size_t velikostMesta_) : velikost(velikostMesta_), korak(zaokrozi(velikostMesta_))
{
}

BazenRastlin::~BazenRastlin()
{
    for (char* blok : bloki)
        ::operator delete(blok);
}

void BazenRastlin::dodajBlok()
{
    bloki.push_back(static_cast<char*>(::operator new(mestNaBlok * korak)));
    prosta.resize(prosta.size() + mestNaBlok / bitovNaBesedo, ~std::uint64_t(0));
}

void* BazenRastlin::vzemi()
{
    while (prvaBeseda < prosta.size() && prosta[prvaBeseda] == 0)
        ++prvaBeseda;
    if (prvaBeseda == prosta.size())
        dodajBlok();
    std::uint64_t& beseda = prosta[prvaBeseda];
    const int bit = __builtin_ctzll(beseda);
    beseda &= beseda - 1;
    const std::size_t mesto = prvaBeseda * bitovNaBesedo + static_cast<std::size_t>(bit);
    return bloki[mesto / mestNaBlok] + (mesto % mestNaBlok) * korak;
}

void BazenRastlin::vrni(void* kazalec)
{
    const std::uintptr_t p = reinterpret_cast<std::uintptr_t>(kazalec);
    const std::size_t velikostBloka = mestNaBlok * korak;
    for (std::size_t b = 0; b < bloki.size(); ++b) {
        const std::uintptr_t zacetek = reinterpret_cast<std::uintptr_t>(bloki[b]);
        if (p >= zacetek && p - zacetek < velikostBloka) {
            const std::size_t mesto = b * mestNaBlok + (p - zacetek) / korak;
            prosta[mesto / bitovNaBesedo] |= std::uint64_t(1) << (mesto % bitovNaBesedo);
            if (mesto / bitovNaBesedo < prvaBeseda)
                prvaBeseda = mesto / bitovNaBesedo;
            return;
        }
    }
}

} // namespace simulationEntities
} // namespace ecosystem
