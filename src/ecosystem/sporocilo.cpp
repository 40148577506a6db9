/*
 * Passes a message to the replacement function if one is set, else to a modal Qt information box;
 * both functions work on one shared static object.
 */
#include "ecosystem/sporocilo.h"

#include <QMessageBox>

namespace ecosystem {

namespace {

PrikazSporocil& nadomestniPrikaz()
{
    // Built on first use, so it exists whichever function runs first.
    static PrikazSporocil prikaz;
    return prikaz;
}

} // namespace

void pokaziSporocilo(const QString& naslov, const QString& besedilo, QWidget* stars)
{
    const PrikazSporocil& prikaz = nadomestniPrikaz();
    if (prikaz) {
        prikaz(naslov, besedilo);
        return;
    }
    QMessageBox::information(stars, naslov, besedilo, QMessageBox::Ok);
}

void nastaviPrikazSporocil(PrikazSporocil prikaz)
{
    nadomestniPrikaz() = std::move(prikaz);
}

} // namespace ecosystem
