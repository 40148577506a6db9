#ifndef VILGO_DELCKIVILGESA_H
#define VILGO_DELCKIVILGESA_H

#include "vilgo/pogled.h"
#include "vilgo/presek.h"
#include "vilgo/serializatordelckovvilgesa.h"
#include "vilgo/tocka.h"

namespace vilgo {

// |asin(sqrt(a^2 + b^2))| in degrees: how far a unit vector whose two other
// components are a and b leans from its own axis. The root is held to 1, so
// rounding never gives NaN.
double kotOdOsi(double a, double b);

// The drawing primitives of one tree look: a branch segment, a leaf and the
// leaves of a twig, in OpenGL immediate mode with the look's GLU quadric.
// While an export runs, each segment and leaf is handed to the writer first,
// under the same matrix, so the file holds what is drawn.
class DelckiVilgesa
{
public:
    DelckiVilgesa(Pogled& pogled, SerializatorDelckovVilgesa& serializatorDelckovVilgesa);

    // One segment of height visina from the matrix origin along +y.
    void narisiSteblo(double visina, double sirinaSpodaj, double sirinaZgoraj, Presek* presekSpodaj,
                      int idVeje);
    // One leaf of size velikost at the matrix origin.
    void risiList(float velikost);
    // The stListov leaves of a twig, from the matrix origin (the tip) down
    // over globinaVejice, in the arrangement tipListov (0 spiral, 1 stacked,
    // 2 staggered, 3 bunched, 4 coniferous), swinging about
    // vektorZasukaVeter. Leaves the matrix moved.
    void narisiListe(int tipListov, double velikost, double globinaVejice, int stListov,
                     Tocka& vektorZasukaVeter, int idVeje);

    double maxKotZasukaVetra; // largest leaf swing, degrees
    Pogled& pogled;
    SerializatorDelckovVilgesa& serializatorDelckovVilgesa;

private:
    void list(float velikost, double stranica, int idVeje);
    void zanihaj();
    void spirala(int n, double kotKoraka, double globinaVejice, float velikost, double stranica, int idVeje);

    double kotNihaja;   // swing angle of the twig being drawn
    Tocka osNihaja;     // its axis
};

} // namespace vilgo

#endif
