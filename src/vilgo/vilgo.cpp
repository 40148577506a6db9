/*
 * Draws a tree with fixed-function OpenGL by splitting a number of strands again and again, and
 * can export the same frame as it draws. upodobiPrikaz takes over the prepared parameters, steps
 * the animation clocks, restarts the random sequence and the branch ids, then calls vilgca for the
 * trunk. A vilgca call bends and draws one segment, then hands its strands to a side branch and to
 * the continuation of the same branch. Positions travel in the modelview matrix; two inverse
 * matrices passed along tell a segment where down and the wind lie.
 */
#include "vilgo/vilgo.h"

#include <cmath>
#include <cstdlib>

namespace vilgo {

namespace {

const double PI = 3.141592653589793;

Matrika identiteta()
{
    Matrika m;
    for (int i = 0; i < 16; ++i)
        m.el[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    return m;
}

} // namespace

Vilgo::Vilgo()
    : ZACETEK_LISTOV(1),
      delckiVilgesa(pogled, serializatorDelckovVilgesa),
      idVejaNext(1),
      barvaStebla{1.0f, 1.0f, 1.0f}
{
}

Vilgo::~Vilgo()
{
    if (pogled.kvadraticnePloskve)
        gluDeleteQuadric(pogled.kvadraticnePloskve);
    pogled.kvadraticnePloskve = nullptr;
}

void Vilgo::createKvadraticnePloskve()
{
    pogled.createKvadraticnePloskve();
}

void Vilgo::reloadIdTextures(bool bark, bool leaf)
{
    const bool zahtevane[2] = {bark, leaf};
    for (int i = 0; i < 2; ++i) {
        if (!zahtevane[i])
            continue;
        glBindTexture(GL_TEXTURE_2D, pogled.textureNames[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // GL_LINEAR needs no mipmaps; with OpenGL's default minifying filter a texture without
        // them would be incomplete and not applied.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

// Draws nothing itself: the next upodobiPrikaz writes the export and then clears the flag, so one
// call gives one exported frame.
void Vilgo::markSerializingToFile(const std::string& ime)
{
    fileNameExportCRS = ime;
    serializatorDelckovVilgesa.exportingToPoints = true;
}

void Vilgo::postaviPrivzeteLastnostiVilgesa()
{
    // Replaces the whole set, so a value changed directly in pd lasts only until the next frame;
    // lasting changes belong in pdPrepared.
    pd = pdPrepared;
}

// ---------------------------------------------------------------------------
// The frame

void Vilgo::upodobiPrikaz()
{
    postaviPrivzeteLastnostiVilgesa();

    int stUpodobljenihZil = pd.stVsehZil;
    double visinaDebla = pd.dolzinaDebla;

    if (pogled.animateGrow) {
        double starost = pogled.starostVilgesa;
        if (starost > 1.0) {
            starost = 0.0;
            pogled.starostVilgesa = 0.0;
        }
        pogled.starostVilgesa = starost + pogled.korak;
        visinaDebla = (starost + pogled.korak) * pd.dolzinaDebla;
        // Held to 0..stVsehZil so that no age turns into an invalid count.
        double zile = 0.0;
        if (pd.stVsehZil > 0) {
            // Segment width follows the square root of the strand count, so squaring makes the
            // trunk widen evenly with age: of 100 strands, age 0.5 gives k = 5 and 25 strands,
            // half the full width.
            double k = starost * std::sqrt(static_cast<double>(pd.stVsehZil));
            zile = k * k;
            // The negated test also turns a not-a-number into 0, which zile < 0.0 would let
            // through to the cast.
            if (!(zile >= 0.0))
                zile = 0.0;
            if (zile > pd.stVsehZil)
                zile = pd.stVsehZil;
        }
        stUpodobljenihZil = static_cast<int>(zile);
    }

    if (pogled.animateOrbitAround)
        pogled.orbit += 5.37;

    // The sway offsets come from rand in the order the segments are visited. Restarting the
    // sequence gives a segment the same offsets in the next frame while that order holds;
    // otherwise branches would jump at random.
    std::srand(1);

    pogled.windGauss += 0.5;
    if (pogled.windGauss > 10.0)
        pogled.windGauss = 0.0;
    pogled.cas += 0.06283185307179587;
    // The trunk is drawn with id 0, so side branches count from 1.
    idVejaNext = 1;

    if (pogled.animateWindSway) {
        const double s = std::sin(pogled.cas);
        // The square keeps the limit within 20..70 and repeats it every 50 frames, half the period
        // of cas: pi/2 gives 70, pi gives 20.
        delckiVilgesa.maxKotZasukaVetra = s * s * 50.0 + 20.0;
    } else {
        delckiVilgesa.maxKotZasukaVetra = 0.0;
    }

    if (serializatorDelckovVilgesa.exportingToPoints)
        serializatorDelckovVilgesa.zacniSerializacijo(fileNameExportCRS, pogled.highQualityRendering ? 16 : 4);

    if (pogled.wireframe) {
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
    } else {
        // OpenGL state outlasts a frame, so the blending and texturing that an earlier wireframe
        // switched off must be switched on again.
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }

    const Matrika enota = identiteta();
    // Identity matrices make the tree's own frame the reference for down and wind, whatever the
    // camera does. The characteristic length starts at 1, so the lengthScaling table sets the real
    // lengths above the trunk.
    vilgca(stUpodobljenihZil, 0, 0, 1.0, visinaDebla, enota, enota, nullptr, 0);

    if (serializatorDelckovVilgesa.exportingToPoints) {
        serializatorDelckovVilgesa.koncajSerializacijo();
        serializatorDelckovVilgesa.exportingToPoints = false;
    }
}

void Vilgo::drawSingleTreeCentered(double dol_pomik, double levo_pomik, double z_pomik, double x_zasuk,
                                   double y_zasuk)
{
    if (pogled.backgroundSky)
        glClearColor(68.0f / 255.0f, 121.0f / 255.0f, 137.0f / 255.0f, 1.0f);
    else
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    GLfloat light_position[4] = {4609.0f, 0.0f, 0.0f, 5.0f};
    // OpenGL transforms a light position by the matrix in force at this call; set before the
    // camera turns, the lights stay fixed to the viewer. With w = 5 this one lies at x = 4609 / 5
    // = 921.8.
    glLightfv(GL_LIGHT0, GL_POSITION, light_position);
    light_position[1] = -3.0f;
    glLightfv(GL_LIGHT1, GL_POSITION, light_position);
    light_position[2] = 3.0f;
    glLightfv(GL_LIGHT2, GL_POSITION, light_position);

    // The export reads its points from the modelview matrix, so the camera is left out to get them
    // in the tree's own coordinates.
    if (!serializatorDelckovVilgesa.exportingToPoints) {
        glTranslatef(static_cast<float>(-levo_pomik), static_cast<float>(dol_pomik), static_cast<float>(z_pomik));
        glRotatef(static_cast<float>(x_zasuk), 1.0f, 0.0f, 0.0f);
        glRotatef(static_cast<float>(y_zasuk), 0.0f, 1.0f, 0.0f);
        glRotatef(static_cast<float>(pogled.orbit), 0.0f, 1.0f, 0.0f);
    }

    pogled.lowQuality = 0;
    upodobiPrikaz();
}

void Vilgo::drawSingleTreeAwayLOD(int lod)
{
    pogled.lowQuality = lod;
    // The tree starts at whatever modelview matrix the caller has set, and that matrix is not put
    // back: it ends moved along the trunk. The call also moves the wind clock on by a step.
    upodobiPrikaz();
}

// ---------------------------------------------------------------------------
// The generator

void Vilgo::vilgca(int stZil, int G, int W, double karakteristicnaVisina, double aktivnaVisina,
                   Matrika modelMatrixInverse, Matrika modelMatrixInversePostGrowthEffects, Presek* presekSpodaj,
                   int idPraveVeje)
{
    // Must come first: it ends the recursion and keeps G and W inside the tables read below. G
    // rises on entering a side branch, W with each further segment.
    if (constraint(G, W, stZil))
        return;

    double gravimorfizemAngle = 0.0;
    Tocka gravimorfizemVektor(0.0f, 0.0f, 0.0f);
    aplicirajGravmorfizem(G, W, modelMatrixInverse, gravimorfizemAngle, gravimorfizemVektor);

    glRotatef(static_cast<float>(pd.phyllotaxisAngle), 0.0f, 1.0f, 0.0f);

    int stZilGlavno;
    int stZilStransko;
    double kotVejitveGlavno;
    double kotVejitveStransko;
    deliVejo(G, W, stZil, stZilGlavno, stZilStransko, kotVejitveGlavno, kotVejitveStransko);

    double sirinaSpodaj, sirinaZgoraj, L1, l1, L2, l2;
    izracunajDimenzijeVeje(G, W, stZil, stZilGlavno, stZilStransko, karakteristicnaVisina, sirinaSpodaj,
                           sirinaZgoraj, L1, l1, L2, l2);

    // Level 0 sets no limit, as W stays below 50. Level 5 gives 5: segments with W 0 to 4 are
    // drawn, later ones are walked but not drawn, and the walk ends in leaves at W = 26, the first
    // above 5 * 5, or earlier at a single strand.
    const int dopustniW = (pogled.lowQuality == 0) ? 50 : 10 - pogled.lowQuality;

    double windAngle = 0.0;
    Tocka windVektor(0.0f, 0.0f, 0.0f);
    aplicirajWindSway(stZil, aktivnaVisina, modelMatrixInversePostGrowthEffects, windAngle, windVektor);

    dolociBarvo(G, W, pogled.colorMonopodial);

    if (W < dopustniW)
        dodajVejo(aktivnaVisina, sirinaSpodaj, sirinaZgoraj, presekSpodaj, idPraveVeje);

    // The bottom ring of the segment that continues this branch.
    Presek presekSpodajNovi;
    // The main child gets the address of this ring even when nothing is exported, and Presek's
    // constructor leaves the count unset.
    presekSpodajNovi.stTock = 0;
    if (serializatorDelckovVilgesa.exportingToPoints) {
        // Fetched before the side branch is drawn, because that branch goes through the same
        // serializer.
        presekSpodajNovi = serializatorDelckovVilgesa.getPresekZgoraj();
        popraviPhyllotaxis(presekSpodajNovi);
    }

    const bool terminateWithLeafLOD = W > dopustniW * dopustniW || stZil == 1;
    if (terminateWithLeafLOD) {
        narisiListe(aktivnaVisina, modelMatrixInversePostGrowthEffects, idPraveVeje);
        return;
    }

    glTranslatef(0.0f, static_cast<float>(aktivnaVisina), 0.0f);
    double gravicentralizem = 0.0;
    if (G == 0) {
        // Turns against the main child's later turn of -kotVejitveGlavno: a graviCentralizem of 1
        // cancels it and keeps the trunk straight, 0 leaves the full bend.
        gravicentralizem = pd.graviCentralizem * kotVejitveGlavno;
        glRotatef(static_cast<float>(gravicentralizem), 0.0f, 0.0f, 1.0f);
    }

    if (stZilStransko > 0) {
        Matrika nova = modelMatrixInverse;
        // This matrix leaves the wind out, so gravimorphism follows the grown shape alone; the
        // second one includes the wind angle and serves wind and leaves.
        priraviInverznoMatriko(nova, gravimorfizemAngle, gravimorfizemVektor, gravicentralizem, kotVejitveStransko,
                               0.0, windVektor);
        Matrika novaPostEffects = modelMatrixInversePostGrowthEffects;
        priraviInverznoMatriko(novaPostEffects, gravimorfizemAngle, gravimorfizemVektor, gravicentralizem,
                               kotVejitveStransko, windAngle, windVektor);

        const double sirinaVeje = std::sqrt(static_cast<double>(stZilStransko)) * pd.sirinaSteblaNaZilo;
        // Moves the side branch toward -x, the way it leans. Widths 4 and 2 give -1, so across the
        // parent's -2..2 the child covers -2..0 and the outer edges meet.
        const double pomikVejeVRastOdZnotraj = (sirinaZgoraj - sirinaVeje) * -0.5;

        // The recursion leaves the matrix changed, so it is saved for the main child. G ends at
        // 14, which holds these nested saves to 15, within the 32 levels OpenGL guarantees.
        glPushMatrix();
        glTranslatef(static_cast<float>(pomikVejeVRastOdZnotraj), 0.0f, 0.0f);
        glRotatef(static_cast<float>(kotVejitveStransko), 0.0f, 0.0f, 1.0f);
        const int idVeje = idVejaNext++;
        vilgca(stZilStransko, G + 1, W + 1, L2, l2, nova, novaPostEffects, nullptr, idVeje);
        glPopMatrix();
        glRotatef(static_cast<float>(-kotVejitveGlavno), 0.0f, 0.0f, 1.0f);
    } else {
        kotVejitveGlavno = 0.0;
    }

    if (stZilGlavno > 0) {
        // Overwriting the parameters is possible only now that the side branch has its own copies.
        // The angle is negative because the main child turns the other way.
        priraviInverznoMatriko(modelMatrixInverse, gravimorfizemAngle, gravimorfizemVektor, gravicentralizem,
                               -kotVejitveGlavno, 0.0, windVektor);
        priraviInverznoMatriko(modelMatrixInversePostGrowthEffects, gravimorfizemAngle, gravimorfizemVektor,
                               gravicentralizem, -kotVejitveGlavno, windAngle, windVektor);
        // Same G and same id: this is the next segment of the same branch, so it also takes over
        // the ring. No push is needed, as nothing is drawn here afterwards.
        vilgca(stZilGlavno, G, W + 1, L1, l1, modelMatrixInverse, modelMatrixInversePostGrowthEffects,
               &presekSpodajNovi, idPraveVeje);
    }
}

bool Vilgo::constraint(int G, int W, int stZil)
{
    if (stZil < 1)
        return true;
    // Every branch, the trunk included, ends past the last table column.
    return G < 0 || W < 0 || G > ST_G_REDOV - 1 || W > ST_W_REDOV - 1;
}

void Vilgo::aplicirajGravmorfizem(int G, int W, Matrika& M, double& gravimorfizemAngle,
                                  Tocka& gravimorfizemVektor)
{
    const double g = pd.graviMorfizem[G][W];
    if (g == 0.0) {
        // The axis stays the caller's zero vector; priraviInverznoMatriko skips the turn when the
        // angle is 0.
        gravimorfizemAngle = 0.0;
        return;
    }
    // The world's down direction in the segment's frame.
    const double dx = -M.a12;
    const double dz = -M.a32;
    // The cross product of the segment's +y with the down direction: a positive angle bends the
    // segment downward, a negative one upward.
    gravimorfizemVektor = Tocka(static_cast<float>(dz), 0.0f, static_cast<float>(-dx));
    const double fi = kotOdOsi(dx, dz);
    double kot = g;
    // Holds the size of the turn to fi but keeps its sign: with fi = 10, g = 30 gives 10 and g =
    // -30 gives -10.
    if (std::fabs(g) > fi)
        kot = (g > 0.0) ? fi : -fi;
    gravimorfizemAngle = kot;
    glRotatef(static_cast<float>(kot), gravimorfizemVektor.x, gravimorfizemVektor.y, gravimorfizemVektor.z);
}

void Vilgo::deliVejo(int G, int W, int stZil, int& stZilGlavno, int& stZilStransko, double& kotVejitveGlavno,
                     double& kotVejitveStransko)
{
    // The table holds shares of 0.5..1; whatever else reaches it (not a
    // number included) gives the major child no strand or all of them, so
    // the conversion to a count is always defined.
    double major = std::floor((stZil - 2) * pd.verjetnostVejitve[G][W] + 0.5);
    if (!(major >= -1.0))
        major = -1.0;
    if (major > stZil - 1.0)
        major = stZil - 1.0;
    // The two strands held back above go one to each child. With 10 strands and a share of 0.75,
    // floor(8 * 0.75 + 0.5) = 6, so the split is 7 and 3.
    stZilGlavno = static_cast<int>(major) + 1;
    stZilStransko = stZil - stZilGlavno;
    // The child with more strands turns less: a split of 7 and 3 with an angle of 60 gives 18 for
    // the main child and 42 for the side one.
    kotVejitveGlavno = static_cast<double>(stZilStransko) / stZil * pd.kotVejitve[G][W];
    kotVejitveStransko = pd.kotVejitve[G][W] - kotVejitveGlavno;
}

namespace {

// A child's characteristic length relative to its parent's, within the
// bounds of the tables (a bound of 0 or less is no bound; the upper bound
// wins when they cross).
double omejiRazmerje(double r, double najmanj, double najvec)
{
    if (najmanj > 0.0 && najmanj > r)
        r = najmanj;
    if (najvec > 0.0 && r > najvec)
        r = najvec;
    return r;
}

} // namespace

void Vilgo::izracunajDimenzijeVeje(int G, int W, double stZil, double stZilGlavno, double stZilStransko,
                                   double L0, double& sirinaSpodaj, double& sirinaZgoraj, double& L1, double& l1,
                                   double& L2, double& l2)
{
    const double w = pd.sirinaSteblaNaZilo;
    sirinaSpodaj = std::sqrt(stZil) * w;
    // Square roots keep the cross-section in step with the strands: 25 split into 16 and 9 gives
    // widths 5w, 4w and 3w, and length ratios of 0.8 and 0.6 before the bounds.
    sirinaZgoraj = std::sqrt(stZilGlavno) * w;
    const double R1 = omejiRazmerje(std::sqrt(stZilGlavno) / std::sqrt(stZil), pd.charMin[G][W], pd.charMax[G][W]);
    const double R2 =
        omejiRazmerje(std::sqrt(stZilStransko) / std::sqrt(stZil), pd.charMin[G][W], pd.charMax[G][W]);
    L1 = R1 * L0;
    L2 = R2 * L0;
    // The children's drawn length comes from this segment's characteristic length; L1 and L2 first
    // show in the length of the grandchildren.
    l1 = L0 * pd.lengthScaling[G][W];
    l2 = l1;
}

void Vilgo::aplicirajWindSway(int stZil, double visinaVeje, Matrika& M, double& windAngle, Tocka& windVektor)
{
    // The caller's angle of 0 stays, so the inverse matrices take up no wind turn.
    if (!pogled.animateWindSway)
        return;

    Tocka v;
    izracunajWindVektorZasuka(M, v);

    const double delez = static_cast<double>(stZil) / pd.stVsehZil;
    // Thin branches bend more: a segment with all strands gets 0.1 * windSpeed, one with a
    // hundredth of them 1.09 * windSpeed.
    double kotZasukaVeter = (1.1 - delez) * pd.windSpeed;
    const double fi = kotOdOsi(v.y, v.z);
    if (std::fabs(kotZasukaVeter) > fi)
        kotZasukaVeter = (kotZasukaVeter > 0.0) ? fi : -fi;
    windAngle = kotZasukaVeter;
    windVektor = v;

    const double sway_offset_x = 2.0 * PI * std::rand() / 2147483647.0;
    const double sway_offset_z = 2.0 * PI * std::rand() / 2147483647.0;
    // Grows as the segment gets thinner: 0.02 with all strands, 0.92 with a ten-thousandth of
    // them, whose fourth root is 0.1.
    const double trdnostVeje = 1.02 - std::pow(delez, 0.25);
    const double nihaj = PI * trdnostVeje * visinaVeje * pd.windSpeedNodirect;
    const double sway_x = std::sin(pogled.cas + sway_offset_x) * nihaj;
    const double sway_z = std::sin(pogled.cas + sway_offset_z) * nihaj;

    glRotatef(static_cast<float>(sway_x), 1.0f, 0.0f, 0.0f);
    glRotatef(static_cast<float>(sway_z), 0.0f, 0.0f, 1.0f);
    glRotatef(static_cast<float>(kotZasukaVeter), v.x, v.y, v.z);
}

void Vilgo::izracunajWindVektorZasuka(Matrika& M, Tocka& vektorZasuka)
{
    // In OpenGL's column order, el[1] and el[2] are the y and z parts of the tree's x axis seen
    // from the segment.
    vektorZasuka = Tocka(0.0f, -M.el[1], -M.el[2]);
}

void Vilgo::dolociBarvo(int G, int W, bool colorMonopodial)
{
    // Colouring by order wins over the highlight. A highlight range of -1 to -1 matches nothing,
    // as orders start at 0.
    if (colorMonopodial) {
        barvaStebla[0] = 0.1f * G;
        barvaStebla[1] = 0.1f * W;
        barvaStebla[2] = (G == 1) ? 1.0f : 0.2f;
        glColor3fv(barvaStebla);
    } else if ((pogled.barvajGMin <= G && G <= pogled.barvajGMax)
               || (pogled.barvajWMin <= W && W <= pogled.barvajWMax)) {
        barvaStebla[0] = 0.0f;
        barvaStebla[1] = 1.0f;
        barvaStebla[2] = 1.0f;
        glColor3fv(barvaStebla);
    } else {
        // White lets the texture show its own colours, since GL_MODULATE multiplies the two.
        glColor3f(1.0f, 1.0f, 1.0f);
    }
}

void Vilgo::dodajVejo(double dejanskaVisinaTrenutneVeje, double sirinaSpodaj, double sirinaZgoraj,
                      Presek* presekSpodaj, int idVeje)
{
    // Keeps matrix changes made while drawing away from vilgca, which moves to the segment's top
    // itself.
    glPushMatrix();
    delckiVilgesa.narisiSteblo(dejanskaVisinaTrenutneVeje, sirinaSpodaj, sirinaZgoraj, presekSpodaj, idVeje);
    glPopMatrix();
}

void Vilgo::popraviPhyllotaxis(Presek& presekSpodajNovi)
{
    // The shift needs the old points: written in place, the last ones would read points already
    // replaced.
    const Presek kopija = presekSpodajNovi;
    const int n = kopija.stTock;
    // Also prevents a remainder by zero and reads past the 16 points. The shift of n / 4 is a
    // quarter turn: point 0 takes point 4 of 16.
    if (n < 1 || n > 16)
        return;
    for (int i = 0; i < n; ++i)
        presekSpodajNovi.tocke[i] = kopija.tocke[(i + n / 4) % n];
}

void Vilgo::narisiListe(double dejanskaVisinaTrenutneVeje, Matrika& M, int idVeje)
{
    Tocka v;
    izracunajWindVektorZasuka(M, v);
    glTranslatef(0.0f, static_cast<float>(dejanskaVisinaTrenutneVeje), 0.0f);
    if (pd.listi) {
        // Without this the leaves would take on the branch's order or highlight colour.
        glColor3f(1.0f, 1.0f, 1.0f);
        delckiVilgesa.narisiListe(pd.tipListov, pd.listSize, dejanskaVisinaTrenutneVeje, pd.gostotaListov, v, idVeje);
    }
}

void Vilgo::priraviInverznoMatriko(Matrika& M, double gravimorfizemAngle, Tocka& gravimorfizemVektor,
                                   double gravicentralizem, double kotVejitve, double windAngle, Tocka& windVektor)
{
    // Uses the matrix stack as a calculator, so GL_MODELVIEW must be the current matrix mode.
    // Without wind, the calls undo vilgca's turns in reverse order, last turn first, because the
    // inverse of A * B is inverse B times inverse A. Shifts are left out, as M serves only for
    // directions.
    glPushMatrix();
    glLoadIdentity();
    // With the effect off the axis is a zero vector, which gives no valid rotation.
    if (windAngle != 0.0)
        glRotatef(-static_cast<float>(windAngle), windVektor.x, windVektor.y, windVektor.z);
    if (kotVejitve != 0.0)
        glRotatef(-static_cast<float>(kotVejitve), 0.0f, 0.0f, 1.0f);
    if (gravicentralizem != 0.0)
        glRotatef(-static_cast<float>(gravicentralizem), 0.0f, 0.0f, 1.0f);
    glRotatef(-static_cast<float>(pd.phyllotaxisAngle), 0.0f, 1.0f, 0.0f);
    if (gravimorfizemAngle != 0.0)
        glRotatef(-static_cast<float>(gravimorfizemAngle), gravimorfizemVektor.x, gravimorfizemVektor.y,
                  gravimorfizemVektor.z);
    glMultMatrixf(M.el);
    glGetFloatv(GL_MODELVIEW_MATRIX, M.el);
    glPopMatrix();
}

void Vilgo::rotirajTocko(Tocka& sredisce, Tocka& tocka, double kot, double& windAngle, Tocka& windVektor)
{
    glPushMatrix();
    if (windAngle != 0.0)
        glRotatef(-static_cast<float>(windAngle), windVektor.x, windVektor.y, windVektor.z);
    glRotatef(static_cast<float>(kot), 0.0f, 1.0f, 0.0f);
    const Tocka d = tocka - sredisce;
    // Shifting by d puts the turned d into the last matrix column, read back as elements 12 to 14.
    // The matrix is not reset first, so the caller's modelview transform is part of the result.
    glTranslatef(d.x, d.y, d.z);
    Matrika m;
    glGetFloatv(GL_MODELVIEW_MATRIX, m.el);
    tocka = Tocka(m.el[12], m.el[13], m.el[14]);
    glPopMatrix();
}

} // namespace vilgo
