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
class ZajetaSporocila
{
public:
    ZajetaSporocila()
    {
        ecosystem::nastaviPrikazSporocil([this](const QString& naslov, const QString& besedilo) {
            sporocila.emplace_back(naslov, besedilo);
        });
    }
    ~ZajetaSporocila() { ecosystem::nastaviPrikazSporocil({}); }

    std::vector<std::pair<QString, QString>> sporocila;
};

// Writes an elevation model of `tock` points with elevation visina(c, r) of
// grid column c and row r (continuing past row 99 when tock > 10000),
// `naVrstico` numbers per line, and returns its path. A NaN elevation is
// written as a word.
inline QString zapisiDmr(const QTemporaryDir& mapa, const QString& ime, int tock,
                         const std::function<double(int, int)>& visina, int naVrstico = 3,
                         const char* konec = "\n")
{
    const QString pot = mapa.filePath(ime);
    QFile f(pot);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QTextStream out(&f);
    out.setRealNumberPrecision(10);
    std::vector<double> stevila;
    for (int k = 0; k < tock; ++k) {
        const int c = k % 100;
        const int r = k / 100;
        stevila.push_back(1000 + 25 * c);
        stevila.push_back(5000 + 25 * r);
        stevila.push_back(visina(c, r));
    }
    for (size_t i = 0; i < stevila.size(); ++i) {
        if (std::isnan(stevila[i]))
            out << "hill";
        else
            out << stevila[i];
        const bool zadnje = i + 1 == stevila.size();
        if (zadnje)
            out << konec;
        else
            out << (((i + 1) % naVrstico == 0) ? "\n" : " ");
    }
    return pot;
}

// Gives every vertex of the terrain the height visina(c, r) (both vertex
// arrays) and sets the height range to the given value.
inline void oblikujTeren(ecosystem::data::CTerrainData& t, const std::function<float(int, int)>& visina,
                         float razpon)
{
    for (int r = 0; r < t.stTockY; ++r) {
        for (int c = 0; c < t.stTockX; ++c) {
            const int k = r * t.stTockX + c;
            const vilgo::Tocka v(25.0f * c, visina(c, r), 25.0f * r);
            t.pTerrainVertexData[k].pos = v;
            t.ogliscaTerena[k] = v;
        }
    }
    t.visinskaRazlikaNaTerenu = razpon;
}

// Everything a reload may change, to compare before and after.
struct PosnetekTerena
{
    explicit PosnetekTerena(const ecosystem::data::CTerrainData& t)
        : okvir{t.dmrMaxX, t.dmrMaxY, t.dmrMaxZ, t.dmrMinX, t.dmrMinY, t.dmrMinZ}
        , razpon(t.visinskaRazlikaNaTerenu)
        , tekstura(t.ortofotoTexture->copy())
        , plodne(t.nonWaterIndexes)
        , pripravljen(t.dataIsReady)
    {
        const int n = t.stTockX * t.stTockY;
        for (int k = 0; k < n; ++k) {
            oglisca.push_back(t.ogliscaTerena[k].y);
            oglisca.push_back(t.pTerrainVertexData[k].pos.y);
            karte.push_back(t.terrainNormals[k].y);
            karte.push_back(t.terrainInclination[k]);
            karte.push_back(t.terrainMoisture[k]);
            karte.push_back(t.terrainSunniness[k]);
            karte.push_back(t.terrainWindiness[k]);
        }
    }
    bool operator==(const PosnetekTerena& o) const
    {
        return okvir == o.okvir && razpon == o.razpon && tekstura == o.tekstura && plodne == o.plodne &&
               pripravljen == o.pripravljen && oglisca == o.oglisca && karte == o.karte;
    }

    std::vector<float> okvir;
    float razpon;
    QImage tekstura;
    std::vector<int> plodne;
    bool pripravljen;
    std::vector<float> oglisca;
    std::vector<float> karte;
};

#endif
