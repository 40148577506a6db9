#ifndef VILGO_SERIALIZATORDELCKOVVILGESA_H
#define VILGO_SERIALIZATORDELCKOVVILGESA_H

#include "vilgo/presek.h"
#include "vilgo/tocka.h"

#include <fstream>
#include <memory>
#include <string>

namespace vilgo {

class SafeFileWriter;

// Writes the geometry of one tree frame as a text file of quads (".crs"):
// "B id" and four point lines per side of every drawn branch segment, "L id"
// and four point lines per leaf. The points are read back from the OpenGL
// modelview matrix, so they are in the coordinates the drawing uses.
//
// The file is written through SafeFileWriter and replaces the target only
// when the export ends with every write done, so a failed export leaves an
// existing file as it was. A target that cannot be written gives no
// message: the frame is drawn as usual and nothing is written.
class SerializatorDelckovVilgesa
{
public:
    SerializatorDelckovVilgesa();
    ~SerializatorDelckovVilgesa();

    SerializatorDelckovVilgesa(const SerializatorDelckovVilgesa&) = delete;
    SerializatorDelckovVilgesa& operator=(const SerializatorDelckovVilgesa&) = delete;

    // Starts an export to strFileName with rings of stTock points (4 or 16;
    // other counts are held to 1..16).
    void zacniSerializacijo(const std::string& strFileName, int stTock);
    // Ends the export: the file appears under its name, or not at all.
    void koncajSerializacijo();

    // One segment record; the matrix at the segment's base, +y along it.
    // presekSpodaj, when given, is the bottom ring (the top ring of the
    // previous segment of the branch, already turned).
    void serializirajVejo(double visina, double sirinaSpodaj, double sirinaZgoraj,
                          Presek* presekSpodaj, int idVeje);
    // One leaf record: the corners of the leaf of size stranica.
    void serializirajList(double stranica, int idVeje);

    Presek getPresekZgoraj();
    void addPointToLWO(Tocka& tocka);
    void getPoint(Tocka& tocka, double pomikY, double sirina, double sirinaZ, double kot);

    bool exportingToPoints;
    int stTock;
    Presek presekSpodaj;
    Presek presekZgoraj;
    std::ofstream out;

private:
    void izracunajObroc(Presek& presek, double pomikY, double sirina);

    std::unique_ptr<SafeFileWriter> fileWriter;
};

} // namespace vilgo

#endif
