/*
 * Hands out and takes back fixed-size slots by searching a bitmap with one set bit for each free
 * slot. Slots are numbered through the blocks in the order the blocks were made, so a number gives
 * the bitmap word, the bit and the address. Returning a slot goes the other way, from address to
 * number, through the blocks sorted by address.
 */
#include "ecosystem/simulation/entities/bazenrastlin.h"

#include <algorithm>
#include <atomic>

namespace ecosystem {
namespace simulationEntities {

namespace {

const std::size_t bitovNaBesedo = 64;

// Counted up before use, so the first pool gets 1 and 0 can stand for no pool.
std::atomic<std::uint64_t> lastSerial{0};

std::size_t zaokrozi(std::size_t velikost, std::size_t alignment)
{
    // Blocks come from operator new, aligned for any fundamental type.
    const std::size_t p = std::max<std::size_t>(1, std::min(alignment, alignof(std::max_align_t)));
    // Rounds up to a multiple of p: 50 bytes at alignment 8 give 57 / 8 * 8 = 56.
    return (velikost + p - 1) / p * p;
}

} // namespace

BazenRastlin::BazenRastlin(std::size_t velikostMesta_, std::size_t alignment)
    : velikost(velikostMesta_), korak(zaokrozi(velikostMesta_, alignment)), serial(++lastSerial)
{
}

BazenRastlin::~BazenRastlin()
{
    for (char* blok : bloki)
        ::operator delete(blok);
}

void BazenRastlin::dodajBlok()
{
    char* blok = static_cast<char*>(::operator new(mestNaBlok * korak));
    bloki.push_back(blok);
    // 128 words of ones: the new block's 8192 slots all start free.
    prosta.resize(prosta.size() + mestNaBlok / bitovNaBesedo, ~std::uint64_t(0));
    const std::pair<std::uintptr_t, std::size_t> entry(reinterpret_cast<std::uintptr_t>(blok), bloki.size() - 1);
    sortedBlocks.insert(std::upper_bound(sortedBlocks.begin(), sortedBlocks.end(), entry), entry);
}

void* BazenRastlin::vzemi()
{
    while (prvaBeseda < prosta.size() && prosta[prvaBeseda] == 0)
        ++prvaBeseda;
    if (prvaBeseda == prosta.size())
        dodajBlok();
    // Bound only after dodajBlok, whose resize may move the words.
    std::uint64_t& beseda = prosta[prvaBeseda];
    const int bit = __builtin_ctzll(beseda);
    beseda &= beseda - 1;
    ++taken;
    const std::size_t mesto = prvaBeseda * bitovNaBesedo + static_cast<std::size_t>(bit);
    // The next slot to be handed out is written soon: have it at hand.
    if (beseda) {
        const std::size_t next = prvaBeseda * bitovNaBesedo + static_cast<std::size_t>(__builtin_ctzll(beseda));
        __builtin_prefetch(bloki[next / mestNaBlok] + (next % mestNaBlok) * korak, 1);
    }
    return bloki[mesto / mestNaBlok] + (mesto % mestNaBlok) * korak;
}

void BazenRastlin::vrni(void* kazalec)
{
    const std::uintptr_t p = reinterpret_cast<std::uintptr_t>(kazalec);
    // The search key below carries the largest second value, so a slot at the very start of a
    // block finds that block and not the one before.
    const std::size_t velikostBloka = mestNaBlok * korak;
    // The last block starting at or below the slot.
    auto it = std::upper_bound(sortedBlocks.begin(), sortedBlocks.end(),
                               std::make_pair(p, ~std::size_t(0)));
    if (it == sortedBlocks.begin())
        return;
    --it;
    const std::uintptr_t zacetek = it->first;
    if (p - zacetek >= velikostBloka)
        return;
    // Place 8 of block 1 is slot 8200, which is word 128, bit 8.
    const std::size_t mesto = it->second * mestNaBlok + (p - zacetek) / korak;
    prosta[mesto / bitovNaBesedo] |= std::uint64_t(1) << (mesto % bitovNaBesedo);
    if (mesto / bitovNaBesedo < prvaBeseda)
        prvaBeseda = mesto / bitovNaBesedo;
    ++returned;
}

} // namespace simulationEntities
} // namespace ecosystem
