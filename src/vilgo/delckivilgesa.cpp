/*
 * Draws branch segments and twig leaves from the current matrix, with three branch styles and five
 * leaf arrangements. narisiListe() first stores the twig's swing in kotNihaja and osNihaja, and
 * zanihaj() applies it inside a leaf's own matrix, so the fields must be set before spirala()
 * runs. Textured leaves pass through list(), which exports if asked and then draws with
 * risiList(). A current OpenGL context is needed throughout.
 */
#include "vilgo/delckivilgesa.h"

#include <cmath>

namespace vilgo {

namespace {

const double STOPINJ_NA_RADIAN = 180.0 / 3.141592653589793;

// Tilt of leaf i of n about the local x axis: 0 at the tip, largest
// halfway down.
double nagibLista(int i, int n)
{
    // For n = 4 the tilts are 0, 5.625, 7.5 and 5.625 degrees. The cast makes n * n a double
    // product, which cannot overflow an int.
    return 30.0 * i * (n - i) / (static_cast<double>(n) * n);
}

} // namespace

double kotOdOsi(double a, double b)
{
    double s = std::sqrt(a * a + b * b);
    if (s > 1.0)
        s = 1.0;
    return std::fabs(std::asin(s) * STOPINJ_NA_RADIAN);
}

DelckiVilgesa::DelckiVilgesa(Pogled& pogled_, SerializatorDelckovVilgesa& serializator)
    : maxKotZasukaVetra(0.0),
      pogled(pogled_),
      serializatorDelckovVilgesa(serializator),
      kotNihaja(0.0),
      osNihaja(0.0f, 0.0f, 0.0f)
{
}

void DelckiVilgesa::narisiSteblo(double visina, double sirinaSpodaj, double sirinaZgoraj, Presek* presekSpodaj,
                                 int idVeje)
{
    if (serializatorDelckovVilgesa.exportingToPoints)
        serializatorDelckovVilgesa.serializirajVejo(visina, sirinaSpodaj, sirinaZgoraj, presekSpodaj, idVeje);

    const float h = static_cast<float>(visina);
    const float a = static_cast<float>(sirinaSpodaj);
    const float b = static_cast<float>(sirinaZgoraj);

    if (pogled.wireframe) {
        glColor3f(0.0f, 0.0f, 0.0f);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        // The four sides as one strip, with the first pair of corners repeated at the end to close
        // it. The widths act as half the side of the square here, but as radii in gluCylinder
        // below.
        glBegin(GL_QUAD_STRIP);
        glVertex3f(-a, 0.0f, -a);
        glVertex3f(-b, h, -b);
        glVertex3f(a, 0.0f, -a);
        glVertex3f(b, h, -b);
        glVertex3f(a, 0.0f, a);
        glVertex3f(b, h, b);
        glVertex3f(-a, 0.0f, a);
        glVertex3f(-b, h, b);
        glVertex3f(-a, 0.0f, -a);
        glVertex3f(-b, h, -b);
        glEnd();
        // The polygon mode is global state, so it is set back to filled for whatever is drawn
        // next.
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    } else if (pogled.lowQuality <= 5) {
        // gluCylinder builds along +z; this turn lays that axis on +y. It is not undone, so the
        // matrix stays turned after the call.
        glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
        glBindTexture(GL_TEXTURE_2D, pogled.textureNames[0]);
        // The finer mesh, 10 slices by 5 stacks against 5 by 1, needs both the quality switch and
        // a lowQuality of exactly 0.
        const bool podrobno = pogled.highQualityRendering && pogled.lowQuality == 0;
        if (pogled.kvadraticnePloskve)
            gluCylinder(pogled.kvadraticnePloskve, sirinaSpodaj, sirinaZgoraj, visina,
                        podrobno ? 10 : 5, podrobno ? 5 : 1);
    } else {
        glBindTexture(GL_TEXTURE_2D, pogled.textureNames[0]);
        // Above 5 the segment shrinks to one textured line, and both widths are ignored.
        glBegin(GL_LINES);
        glTexCoord1f(0.0f);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glTexCoord1f(1.0f);
        glVertex3f(0.0f, h, 0.0f);
        glEnd();
    }
}

void DelckiVilgesa::risiList(float velikost)
{
    glColor4f(0.5f, 0.5f, 0.5f, 0.8f);
    // gluDisk lies in the xy plane; the turn lays it in the xz plane and is undone below, so the
    // matrix comes back as it was. Four slices make the disk a square whose corners are velikost
    // from the centre.
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    if (pogled.kvadraticnePloskve)
        gluDisk(pogled.kvadraticnePloskve, 0.0, velikost, 4, 1);
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    // A point's size is in pixels, so it does not shrink with distance as the square does.
    glPointSize(1.4f);
    glBegin(GL_POINTS);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glEnd();
    glColor4f(0.5f, 0.5f, 0.5f, 1.0f);
}

// One leaf of a textured twig, exported first when an export runs.
void DelckiVilgesa::list(float velikost, double stranica, int idVeje)
{
    if (serializatorDelckovVilgesa.exportingToPoints)
        serializatorDelckovVilgesa.serializirajList(stranica, idVeje);
    risiList(velikost);
}

void DelckiVilgesa::zanihaj()
{
    glRotatef(static_cast<float>(kotNihaja), osNihaja.x, osNihaja.y, osNihaja.z);
}

// The spiral twig (also stacked, staggered after its tip leaf): n leaves
// from the tip down, leaf i turned by kotKoraka * i about the twig.
void DelckiVilgesa::spirala(int n, double kotKoraka, double globinaVejice, float velikost, double stranica,
                            int idVeje)
{
    if (n <= 0)
        return;
    // Leaf i sits i * delcek below the tip: a depth of 10 with 5 leaves gives 0, 2, 4, 6 and 8, so
    // none sits at the very bottom.
    const float delcek = static_cast<float>(globinaVejice / n);
    glTranslatef(0.0f, 0.0f, velikost);
    for (int i = 0; i < n; ++i) {
        glPushMatrix();
        // Cancels the outward shift made before the loop, so that the turn and the swing pivot on
        // the twig's axis; the shift is then repeated to put the leaf beside it.
        glTranslatef(0.0f, 0.0f, -velikost);
        if (i > 0)
            glRotatef(static_cast<float>(kotKoraka * i), 0.0f, 1.0f, 0.0f);
        zanihaj();
        glTranslatef(0.0f, 0.0f, velikost);
        glRotatef(static_cast<float>(nagibLista(i, n)), 1.0f, 0.0f, 0.0f);
        list(velikost, stranica, idVeje);
        glPopMatrix();
        // Made after the pop, so the steps down add up from leaf to leaf while the turns do not.
        glTranslatef(0.0f, -delcek, 0.0f);
    }
}

void DelckiVilgesa::narisiListe(int tipListov, double velikost, double globinaVejice, int stListov,
                                Tocka& v, int idVeje)
{
    int n = stListov;
    const float s = static_cast<float>(velikost);

    double kotZasukaVeter = maxKotZasukaVetra;
    const double fi = kotOdOsi(v.y, v.z);
    // The swing is held to the lean of v from the x axis, keeping its sign: v.y = 0.6 and v.z = 0
    // give about 36.87 degrees, so 45 becomes 36.87, -45 becomes -36.87 and 20 stays. A v along x
    // gives no swing at all.
    if (std::fabs(kotZasukaVeter) > fi)
        kotZasukaVeter = kotZasukaVeter > 0.0 ? fi : -fi;

    if (pogled.wireframe) {
        if (n <= 0)
            return;
        const float delcek = static_cast<float>(globinaVejice / n);
        // All leaves share one closed loop, four corners each, lying alternately on the +z and -z
        // side. This path returns before the swing is computed.
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < n; ++i) {
            const float y = -i * delcek;
            const float z = (i % 2 == 0) ? s : -s;
            glVertex3f(0.0f, y, 0.0f);
            glVertex3f(s, y, z);
            glVertex3f(0.0f, y, 2.0f * z);
            glVertex3f(-s, y, z);
        }
        glEnd();
        return;
    }

    kotNihaja = std::sin(1.97 * pogled.cas) * kotZasukaVeter;
    osNihaja = Tocka(v.y, v.x, v.z);
    glBindTexture(GL_TEXTURE_2D, pogled.textureNames[1]);
    // From here n is at least 1, which the divisions by n below depend on.
    if (n <= 0)
        return;

    switch (tipListov) {
    case 0: // spiral
        // Each leaf stands 197 degrees on from the last, so leaf 2 is at 394, that is 34 degrees,
        // and not above leaf 0.
        spirala(n, 197.0, globinaVejice, s, velikost, idVeje);
        break;
    case 1: // stacked
        // A half turn per leaf puts them alternately on two opposite sides.
        spirala(n, 180.0, globinaVejice, s, velikost, idVeje);
        break;
    case 2: // staggered: an odd count puts one leaf upside down on the tip
        if (n % 2 != 0) {
            glTranslatef(0.0f, s, 0.0f);
            glRotatef(180.0f, 0.0f, 0.0f, 1.0f);
            list(s, velikost, idVeje);
            // The inverse moves in reverse order bring the matrix back to the tip for the rest.
            glRotatef(-180.0f, 0.0f, 0.0f, 1.0f);
            glTranslatef(0.0f, -s, 0.0f);
            // With a single leaf this leaves 0, and spirala() returns at once.
            --n;
        }
        spirala(n, 197.0, globinaVejice, s, velikost, idVeje);
        break;
    case 3: { // bunched: a fan about the x axis at the tip
        // Whole degrees, rounded down: 4 leaves give a step of 22 and angles of -135, -113, -91
        // and -69. At -90 a leaf points straight along +y.
        const int korak = 90 / n;
        for (int i = 0; i < n; ++i) {
            glPushMatrix();
            glRotatef(static_cast<float>(i * korak - 135), 1.0f, 0.0f, 0.0f);
            glTranslatef(0.0f, 0.0f, s);
            zanihaj();
            list(s, velikost, idVeje);
            glPopMatrix();
        }
        break;
    }
    case 4: { // coniferous
        const float delcek = static_cast<float>(globinaVejice / n);
        for (int i = 0; i < n; ++i) {
            glPushMatrix();
            if (i > 0)
                glRotatef(static_cast<float>(197.0 * i), 0.0f, 1.0f, 0.0f);
            zanihaj();
            // Tips the leaf steeply towards the twig's tip: its centre ends up about 0.94 s along
            // +y and 0.34 s outwards.
            glRotatef(-70.0f, 1.0f, 0.0f, 0.0f);
            glTranslatef(0.0f, 0.0f, s);
            list(s, velikost, idVeje);
            glPopMatrix();
            glTranslatef(0.0f, -delcek, 0.0f);
        }
        break;
    }
    // An unknown arrangement draws no leaves.
    default:
        break;
    }
}

} // namespace vilgo
