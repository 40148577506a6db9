#ifndef GORVANI_TESTS_TERRAINSUPPORT_H
#define GORVANI_TESTS_TERRAINSUPPORT_H

// Shared by the terrain and map tests: message capture, elevation-model
// files and small terrains laid over the built-in one.

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/sporocilo.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

// Collects the messages shown while it lives instead of showing boxes.
class CapturedMessages
{
public:
    CapturedMessages()
    {
        ecosystem::nastaviPrikazSporocil([this](const QString& title, const QString& text) {
            messages.emplace_back(title, text);
        });
    }
    ~CapturedMessages() { ecosystem::nastaviPrikazSporocil({}); }

    std::vector<std::pair<QString, QString>> messages;
};

// Writes an elevation model of `points` points with elevation `height(c, r)` of
// grid column c and row r (continuing past row 99 when points > 10000),
// `perLine` numbers per line, and returns its path. A NaN elevation is
// written as a word.
inline QString writeDmr(const QTemporaryDir& folder, const QString& name, int points,
                         const std::function<double(int, int)>& height, int perLine = 3,
                         const char* end = "\n")
{
    const QString path = folder.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QTextStream out(&f);
    out.setRealNumberPrecision(10);
    std::vector<double> numbers;
    for (int k = 0; k < points; ++k) {
        const int c = k % 100;
        const int r = k / 100;
        numbers.push_back(1000 + 25 * c);
        numbers.push_back(5000 + 25 * r);
        numbers.push_back(height(c, r));
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (std::isnan(numbers[i]))
            out << "hill";
        else
            out << numbers[i];
        const bool last = i + 1 == numbers.size();
        if (last)
            out << end;
        else
            out << (((i + 1) % perLine == 0) ? "\n" : " ");
    }
    return path;
}

// Gives every vertex of the terrain the height `height(c, r)` (both vertex
// arrays) and sets the height range to the given value.
inline void shapeTerrain(ecosystem::data::CTerrainData& t, const std::function<float(int, int)>& height,
                         float range)
{
    for (int r = 0; r < t.stTockY; ++r) {
        for (int c = 0; c < t.stTockX; ++c) {
            const int k = r * t.stTockX + c;
            const vilgo::Tocka v(25.0f * c, height(c, r), 25.0f * r);
            t.pTerrainVertexData[k].pos = v;
            t.ogliscaTerena[k] = v;
        }
    }
    t.visinskaRazlikaNaTerenu = range;
}

// Everything a reload may change, to compare before and after.
struct TerrainSnapshot
{
    explicit TerrainSnapshot(const ecosystem::data::CTerrainData& t)
        : frame{t.dmrMaxX, t.dmrMaxY, t.dmrMaxZ, t.dmrMinX, t.dmrMinY, t.dmrMinZ}
        , range(t.visinskaRazlikaNaTerenu)
        , texture(t.ortofotoTexture->copy())
        , fertile(t.nonWaterIndexes)
        , ready(t.dataIsReady)
    {
        const int n = t.stTockX * t.stTockY;
        for (int k = 0; k < n; ++k) {
            vertices.push_back(t.ogliscaTerena[k].y);
            vertices.push_back(t.pTerrainVertexData[k].pos.y);
            maps.push_back(t.terrainNormals[k].y);
            maps.push_back(t.terrainInclination[k]);
            maps.push_back(t.terrainMoisture[k]);
            maps.push_back(t.terrainSunniness[k]);
            maps.push_back(t.terrainWindiness[k]);
        }
    }
    bool operator==(const TerrainSnapshot& o) const
    {
        return frame == o.frame && range == o.range && texture == o.texture && fertile == o.fertile &&
               ready == o.ready && vertices == o.vertices && maps == o.maps;
    }

    std::vector<float> frame;
    float range;
    QImage texture;
    std::vector<int> fertile;
    bool ready;
    std::vector<float> vertices;
    std::vector<float> maps;
};

#endif
