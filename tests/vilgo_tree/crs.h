/*
 * Turns an exported geometry file back into records that tests can measure. izvoziOkvir draws one
 * frame with the export switched on and hands the file to preberiCrs, which collects the points
 * under each segment or leaf header. The other functions count records or compute centres and
 * angles from their points.
 */
#ifndef GORVANI_TESTS_VILGO_TREE_CRS_H
#define GORVANI_TESTS_VILGO_TREE_CRS_H

// Reading back the geometry export (".crs") of a tree frame in tests.

#include "vilgo/tocka.h"
#include "vilgo/vilgo.h"

#include <QTemporaryDir>

#include <GL/gl.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// One exported record: its header and the points on the lines below it, four for each side face.
struct Zapis
{
    char tip = '?';  // 'B' segment, 'L' leaf
    int id = -1;
    std::vector<vilgo::Tocka> tocke;

    // A leaf has four points and so counts as one side.
    int stStranic() const { return static_cast<int>(tocke.size()) / 4; }
    // Ring points, from the side lines: bottom[(i+1)%n], top[(i+1)%n], top[i], bottom[i].
    const vilgo::Tocka& dno(int i) const { return tocke[4 * i + 3]; }
    const vilgo::Tocka& vrh(int i) const { return tocke[4 * i + 2]; }
};

// The list must not be empty, since its size is the divisor.
inline vilgo::Tocka sredina(const std::vector<vilgo::Tocka>& t)
{
    vilgo::Tocka s(0, 0, 0);
    for (const vilgo::Tocka& p : t)
        s = s + p;
    return s * (1.0f / t.size());
}

inline vilgo::Tocka sredinaDna(const Zapis& z)
{
    std::vector<vilgo::Tocka> t;
    for (int i = 0; i < z.stStranic(); ++i)
        t.push_back(z.dno(i));
    return sredina(t);
}

inline vilgo::Tocka sredinaVrha(const Zapis& z)
{
    std::vector<vilgo::Tocka> t;
    for (int i = 0; i < z.stStranic(); ++i)
        t.push_back(z.vrh(i));
    return sredina(t);
}

// Angle in degrees between two vectors.
inline double kotMed(const vilgo::Tocka& a, const vilgo::Tocka& b)
{
    double c = a.skalarniProdukt(b) / (a.dolzina() * b.dolzina());
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    c = std::max(-1.0, std::min(1.0, c));
    return std::acos(c) * 180.0 / M_PI;
}

inline std::string preberiDatoteko(const std::string& ime)
{
    std::ifstream f(ime);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Parses a .crs file; every malformed line fails the test that reads it.
inline std::vector<Zapis> preberiCrs(const std::string& ime, std::string* napaka = nullptr)
{
    // Reading stops at the first malformed line and returns the records so far; napaka, if given,
    // receives the line number and text.
    std::vector<Zapis> zapisi;
    std::ifstream f(ime);
    std::string vrstica;
    int st = 0;
    while (std::getline(f, vrstica)) {
        ++st;
        std::istringstream v(vrstica);
        // A header line such as "B 12" opens a record, and the points after it belong to it.
        if (vrstica.size() > 2 && (vrstica[0] == 'B' || vrstica[0] == 'L') && vrstica[1] == ' ') {
            Zapis z;
            z.tip = vrstica[0];
            v.ignore(2);
            v >> z.id;
            zapisi.push_back(z);
            continue;
        }
        vilgo::Tocka t;
        std::string ostanek;
        // A point line needs an open record, exactly three numbers and nothing after them, so a
        // blank line is malformed too.
        if (zapisi.empty() || !(v >> t.x >> t.y >> t.z) || (v >> ostanek)) {
            if (napaka)
                *napaka = "line " + std::to_string(st) + " is malformed: " + vrstica;
            return zapisi;
        }
        zapisi.back().tocke.push_back(t);
    }
    return zapisi;
}

// A negative id counts the records of every id.
inline int prestej(const std::vector<Zapis>& z, char tip, int id = -1)
{
    int n = 0;
    for (const Zapis& r : z)
        if (r.tip == tip && (id < 0 || r.id == id))
            ++n;
    return n;
}

// One export frame of the look from an identity modelview; returns the records.
inline std::vector<Zapis> izvoziOkvir(vilgo::Vilgo& v, const QTemporaryDir& mapa, const char* ime = "drevo.crs")
{
    const std::string pot = mapa.filePath(ime).toStdString();
    // Must come before the frame is drawn, because drawing writes the file that is read below.
    v.markSerializingToFile(pot);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    v.upodobiPrikaz();
    return preberiCrs(pot);
}

#endif
