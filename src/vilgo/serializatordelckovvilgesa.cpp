/*
 * Exports branches and leaves as text, one record each: a letter and an id, then corner points,
 * one per line. OpenGL's matrix stack does the geometry, so the caller has to set the modelview
 * matrix for a part before serialising it. Calls run from zacniSerializacijo through the parts to
 * koncajSerializacijo, which alone puts the finished file in place. Each branch leaves its upper
 * ring behind for getPresekZgoraj.
 */
#include "vilgo/serializatordelckovvilgesa.h"
#include "vilgo/safefile.h"

#include "vilgo/matrika.h"

#include <GL/gl.h>


namespace vilgo {

namespace {

const int NAJVEC_TOCK = 16; // capacity of a ring

// Keeps a ring within the 16 points of Presek::tocke and the divisor in izracunajObroc above zero.
int omejiStTock(int n)
{
    if (n < 1)
        return 1;
    if (n > NAJVEC_TOCK)
        return NAJVEC_TOCK;
    return n;
}

} // namespace

SerializatorDelckovVilgesa::SerializatorDelckovVilgesa()
    : exportingToPoints(false), stTock(4)
{
    presekSpodaj.stTock = 4;
    presekZgoraj.stTock = 4;
}

SerializatorDelckovVilgesa::~SerializatorDelckovVilgesa()
{
    // An export that never ended is not a whole frame: it is dropped with
    // the file writer.
    if (out.is_open())
        out.close();
}

void SerializatorDelckovVilgesa::zacniSerializacijo(const std::string& strFileName, int stTock_)
{
    if (out.is_open())
        out.close();
    // Clears error flags left by an earlier export, which would otherwise make this one look
    // failed.
    out.clear();

    stTock = omejiStTock(stTock_);
    presekSpodaj.stTock = stTock;
    presekZgoraj.stTock = stTock;

    // A target that may not be written gets nothing, as it would when
    // opened directly.
    fileWriter = std::make_unique<SafeFileWriter>(strFileName);
    if (fileWriter->isOpen())
        out.open(fileWriter->temporaryFileName().c_str(), std::ios::out | std::ios::trunc);
    // With failbit set, the later output calls write nothing and need no check of their own.
    if (!out.is_open())
        out.setstate(std::ios::failbit);
}

void SerializatorDelckovVilgesa::koncajSerializacijo()
{
    if (out.is_open()) {
        out.close();
        // close() flushes, so a late write error shows only now; without a commit, the reset below
        // drops the temporary file.
        if (!out.fail() && fileWriter)
            fileWriter->commit();
    }
    fileWriter.reset();
    out.clear();
}

void SerializatorDelckovVilgesa::getPoint(Tocka& tocka, double pomikY, double sirina, double sirinaZ,
                                          double kot)
{
    glPushMatrix();
    if (pomikY != 0.0)
        glTranslatef(0.0f, static_cast<float>(pomikY), 0.0f);
    glRotatef(static_cast<float>(kot), 0.0f, 1.0f, 0.0f);
    glTranslatef(static_cast<float>(sirina), 0.0f, static_cast<float>(sirinaZ));
    Matrika m;
    glGetFloatv(GL_MODELVIEW_MATRIX, m.el);
    // Elements 12 to 14 are the translation column, that is, where the moved origin ends up.
    tocka.x = m.el[12];
    tocka.y = m.el[13];
    tocka.z = m.el[14];
    glPopMatrix();
}

void SerializatorDelckovVilgesa::addPointToLWO(Tocka& tocka)
{
    out << tocka.x << ' ' << tocka.y << ' ' << tocka.z << '\n';
}

// The offset goes along both x and z, so points lie sirina * sqrt(2) from the axis: with four
// points and sirina 1 they are the corners (±1, ±1) of a square.
void SerializatorDelckovVilgesa::izracunajObroc(Presek& presek, double pomikY, double sirina)
{
    presek.stTock = stTock;
    const double korakKota = 360.0 / stTock;
    for (int k = 0; k < stTock; ++k)
        getPoint(presek.tocke[k], pomikY, sirina, sirina, korakKota * k);
}

void SerializatorDelckovVilgesa::serializirajVejo(double visina, double sirinaSpodaj, double sirinaZgoraj,
                                                  Presek* presekSpodaj_, int idVeje)
{
    out << "B " << idVeje << '\n';

    if (presekSpodaj_) {
        presekSpodaj.stTock = omejiStTock(presekSpodaj_->stTock);
        // These points are already transformed, so they are copied as they are; a ring from
        // getPresekZgoraj makes two branches share their edge.
        for (int k = 0; k < presekSpodaj.stTock; ++k)
            presekSpodaj.tocke[k] = presekSpodaj_->tocke[k];
    } else {
        izracunajObroc(presekSpodaj, 0.0, sirinaSpodaj);
    }
    izracunajObroc(presekZgoraj, visina, sirinaZgoraj);

    const int n = presekSpodaj.stTock;
    for (int i = 0; i < n; ++i) {
        // Wraps round to close the ring: with n = 4, side 3 joins points 3 and 0.
        const int j = (i + 1) % n;
        addPointToLWO(presekSpodaj.tocke[j]);
        addPointToLWO(presekZgoraj.tocke[j]);
        addPointToLWO(presekZgoraj.tocke[i]);
        addPointToLWO(presekSpodaj.tocke[i]);
    }
}

void SerializatorDelckovVilgesa::serializirajList(double stranica, int idVeje)
{
    out << "L " << idVeje << '\n';
    glPushMatrix();
    Tocka t;
    for (int k = 0; k < 4; ++k) {
        // The corners lie on the x and z axes at distance stranica, so the leaf is a square of
        // side stranica * sqrt(2).
        getPoint(t, 0.0, stranica, 0.0, 90.0 * k);
        addPointToLWO(t);
    }
    glPopMatrix();
}

// Returns a copy, because the next serializirajVejo overwrites the ring.
Presek SerializatorDelckovVilgesa::getPresekZgoraj()
{
    Presek p;
    p.stTock = omejiStTock(presekZgoraj.stTock);
    for (int k = 0; k < p.stTock; ++k)
        p.tocke[k] = presekZgoraj.tocke[k];
    return p;
}

} // namespace vilgo
