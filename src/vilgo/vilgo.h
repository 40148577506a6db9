#ifndef VILGO_VILGO_H
#define VILGO_VILGO_H

#include "vilgo/delckivilgesa.h"
#include "vilgo/matrika.h"
#include "vilgo/parametrivilgesa.h"
#include "vilgo/pogled.h"
#include "vilgo/presek.h"
#include "vilgo/serializatordelckovvilgesa.h"
#include "vilgo/tocka.h"

#include <string>

namespace vilgo {

// One tree look: the parameter set the user interface edits (pdPrepared),
// the copy a frame draws from (pd), the view and animation state, the
// drawing primitives and the geometry export writer. The tree is never
// stored: every frame generates it again from pd on the modelview stack.
//
// The trunk, like every branch, ends once its Weibull order passes the last
// column of the order tables (W 49): nothing is drawn for W 50 and above.
// Segments of W 50 and above would never be drawn at any level of detail,
// so going on would only hang leaves in the air above the visible trunk.
class Vilgo
{
public:
    Vilgo();
    ~Vilgo();

    Vilgo(const Vilgo&) = delete;
    Vilgo& operator=(const Vilgo&) = delete;

    void createKvadraticnePloskve();
    void reloadIdTextures(bool bark, bool leaf);
    // Arms the geometry export: the next frame of this look writes the file.
    void markSerializingToFile(const std::string& fileNameExportCRS);
    void postaviPrivzeteLastnostiVilgesa();

    // One frame of the tree into the current OpenGL context.
    void upodobiPrikaz();
    // Tree edit mode: clears the view, sets the lights and the view offsets.
    void drawSingleTreeCentered(double dol_pomik, double levo_pomik, double z_pomik, double x_zasuk,
                                double y_zasuk);
    // Ecosystem mode, at the plant the caller has placed the matrix at.
    void drawSingleTreeAwayLOD(int lod);

    // The generator: one segment of a branch and everything above it.
    void vilgca(int stZil, int G, int W, double karakteristicnaVisina, double aktivnaVisina,
                Matrika modelMatrixInverse, Matrika modelMatrixInversePostGrowthEffects, Presek* presekSpodaj,
                int idPraveVeje);
    bool constraint(int G, int W, int stZil);
    void aplicirajGravmorfizem(int G, int W, Matrika& modelMatrixInverse, double& gravimorfizemAngle,
                               Tocka& gravimorfizemVektor);
    void deliVejo(int G, int W, int stZil, int& stZilGlavno, int& stZilStransko, double& kotVejitveGlavno,
                  double& kotVejitveStransko);
    void izracunajDimenzijeVeje(int G, int W, double stZil, double stZilGlavno, double stZilStransko, double L0,
                                double& sirinaSpodaj, double& sirinaZgoraj, double& L1, double& l1, double& L2,
                                double& l2);
    void aplicirajWindSway(int stZil, double visinaVeje, Matrika& modelMatrixInversePostGrowthEffects,
                           double& windAngle, Tocka& windVektor);
    void izracunajWindVektorZasuka(Matrika& modelMatrixInversePostGrowthEffects, Tocka& vektorZasuka);
    void dolociBarvo(int G, int W, bool colorMonopodial);
    void dodajVejo(double dejanskaVisinaTrenutneVeje, double sirinaSpodaj, double sirinaZgoraj,
                   Presek* presekSpodaj, int idVeje);
    void popraviPhyllotaxis(Presek& presekSpodajNovi);
    void narisiListe(double dejanskaVisinaTrenutneVeje, Matrika& modelMatrixInversePostGrowthEffects, int idVeje);
    void priraviInverznoMatriko(Matrika& modelMatrixInverse, double gravimorfizemAngle,
                                Tocka& gravimorfizemVektor, double gravicentralizem, double kotVejitve,
                                double windAngle, Tocka& windVektor);
    void rotirajTocko(Tocka& sredisce, Tocka& tocka, double kot, double& windAngle, Tocka& windVektor);

    ParametriVilgesa pdPrepared;
    const int ZACETEK_LISTOV;
    ParametriVilgesa pd;
    DelckiVilgesa delckiVilgesa;
    std::string fileNameExportCRS;
    int idVejaNext;
    float barvaStebla[3];
    Pogled pogled;
    SerializatorDelckovVilgesa serializatorDelckovVilgesa;
};

} // namespace vilgo

#endif
