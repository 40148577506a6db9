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

struct Record
{
    char type = '?';  // 'B' segment, 'L' leaf
    int id = -1;
    std::vector<vilgo::Tocka> points;

    int sideCount() const { return static_cast<int>(points.size()) / 4; }
    // Ring points, from the side lines: bottom[(i+1)%n], top[(i+1)%n], top[i], bottom[i].
    const vilgo::Tocka& bottom(int i) const { return points[4 * i + 3]; }
    const vilgo::Tocka& top(int i) const { return points[4 * i + 2]; }
};

inline vilgo::Tocka centre(const std::vector<vilgo::Tocka>& t)
{
    vilgo::Tocka s(0, 0, 0);
    for (const vilgo::Tocka& p : t)
        s = s + p;
    return s * (1.0f / t.size());
}

inline vilgo::Tocka bottomCentre(const Record& z)
{
    std::vector<vilgo::Tocka> t;
    for (int i = 0; i < z.sideCount(); ++i)
        t.push_back(z.bottom(i));
    return centre(t);
}

inline vilgo::Tocka topCentre(const Record& z)
{
    std::vector<vilgo::Tocka> t;
    for (int i = 0; i < z.sideCount(); ++i)
        t.push_back(z.top(i));
    return centre(t);
}

// Angle in degrees between two vectors.
inline double angleBetween(const vilgo::Tocka& a, const vilgo::Tocka& b)
{
    double c = a.skalarniProdukt(b) / (a.dolzina() * b.dolzina());
    c = std::max(-1.0, std::min(1.0, c));
    return std::acos(c) * 180.0 / M_PI;
}

inline std::string readFile(const std::string& name)
{
    std::ifstream f(name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Parses a .crs file; every malformed line fails the test that reads it.
inline std::vector<Record> readCrs(const std::string& name, std::string* error = nullptr)
{
    std::vector<Record> write;
    std::ifstream f(name);
    std::string row;
    int st = 0;
    while (std::getline(f, row)) {
        ++st;
        std::istringstream v(row);
        if (row.size() > 2 && (row[0] == 'B' || row[0] == 'L') && row[1] == ' ') {
            Record z;
            z.type = row[0];
            v.ignore(2);
            v >> z.id;
            write.push_back(z);
            continue;
        }
        vilgo::Tocka t;
        std::string rest;
        if (write.empty() || !(v >> t.x >> t.y >> t.z) || (v >> rest)) {
            if (error)
                *error = "line " + std::to_string(st) + " is malformed: " + row;
            return write;
        }
        write.back().points.push_back(t);
    }
    return write;
}

inline int count(const std::vector<Record>& z, char type, int id = -1)
{
    int n = 0;
    for (const Record& r : z)
        if (r.type == type && (id < 0 || r.id == id))
            ++n;
    return n;
}

// One export frame of the look from an identity modelview; returns the records.
inline std::vector<Record> exportFrame(vilgo::Vilgo& v, const QTemporaryDir& folder, const char* name = "drevo.crs")
{
    const std::string path = folder.filePath(name).toStdString();
    v.markSerializingToFile(path);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    v.upodobiPrikaz();
    return readCrs(path);
}

#endif
