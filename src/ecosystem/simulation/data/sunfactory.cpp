#include "ecosystem/simulation/data/sunfactory.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/parallel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ecosystem {
namespace data {

namespace {

const double pi = 3.14159265358979323846;

vilgo::Tocka normalizirana(vilgo::Tocka t)
{
    t.normalize();
    return t;
}

} // namespace

namespace {

// Height of the grid point at the integer parts of a grid position.
float visinaNaMrezi(const CTerrainData& terrainData, const vilgo::Tocka2D& p)
{
    const int c = std::clamp(static_cast<int>(p.x), 0, terrainData.stTockX - 1);
    const int r = std::clamp(static_cast<int>(p.y), 0, terrainData.stTockY - 1);
    return terrainData.pTerrainVertexData[r * terrainData.stTockX + c].pos.y;
}

// Squared horizontal distance in metres between two grid positions.
double razdalja2(const CTerrainData& terrainData, const vilgo::Tocka2D& a, const vilgo::Tocka2D& b)
{
    const double dx = (b.x - a.x) * (terrainData.dimen.x / terrainData.stTockX);
    const double dz = (b.y - a.y) * (terrainData.dimen.z / terrainData.stTockY);
    return dx * dx + dz * dz;
}

} // namespace

float kotVzponaTerena(const CTerrainData& terrainData, const vilgo::Tocka2D& startingLocation,
                      const vilgo::Tocka2D& currentLocation)
{
    const float hStart = visinaNaMrezi(terrainData, startingLocation);
    const float hNow = visinaNaMrezi(terrainData, currentLocation);
    if (hNow < hStart)
        return -1.0f;

    const double razdalja = std::sqrt(razdalja2(terrainData, startingLocation, currentLocation));
    if (!(razdalja > 0.0))
        return 0.0f;
    return static_cast<float>(std::atan((hNow - hStart) / razdalja));
}

bool jeNaMrezi(const CTerrainData& terrainData, const vilgo::Tocka2D& polozaj)
{
    return polozaj.x >= 0.0 && polozaj.x < terrainData.stTockX && polozaj.y >= 0.0 && polozaj.y < terrainData.stTockY;
}

CSunFactory::CSunFactory(CTerrainData& terrainData_)
    : terrainData(terrainData_)
    , nrSunSamples(21)
    , difuseSunlightPower(0.2f)
    , sunStart(normalizirana(vilgo::Tocka(1.0f, 0.0f, 0.37f)))
    , sunEnd(normalizirana(vilgo::Tocka(-1.0f, 0.0f, 0.37f)))
    , sunMiddle(0.0f, std::sin(0.7679449f), -std::cos(0.7679449f))
{
}

CSunFactory::~CSunFactory()
{
}

void CSunFactory::buildSunniness()
{
    const int W = terrainData.stTockX;
    const int H = terrainData.stTockY;
    // The sun path once, and for each of the four directions a walk can
    // take, the highest point of the terrain from every point on: a walk so
    // far out that even that height would stay below the sun is over.
    std::vector<vilgo::Tocka> sunPath;
    for (int i = 0; i < nrSunSamples; ++i)
        sunPath.push_back(getSunPositionAtSample(i));
    std::array<std::vector<float>, 4> highestAhead;
    for (int q = 0; q < 4; ++q) {
        const int dc = q % 2 == 0 ? 1 : -1;
        const int dr = q / 2 == 0 ? 1 : -1;
        std::vector<float>& m = highestAhead[q];
        m.assign(static_cast<size_t>(W) * H, -INFINITY);
        for (int i = 0; i < H; ++i) {
            const int r = dr > 0 ? H - 1 - i : i;
            for (int j = 0; j < W; ++j) {
                const int c = dc > 0 ? W - 1 - j : j;
                float h = terrainData.pTerrainVertexData[r * W + c].pos.y;
                if (c + dc >= 0 && c + dc < W)
                    h = std::max(h, m[r * W + c + dc]);
                if (r + dr >= 0 && r + dr < H)
                    h = std::max(h, m[(r + dr) * W + c]);
                m[r * W + c] = h;
            }
        }
    }
    // Every point on its own: the rows are shared among the threads.
    parallelFor(static_cast<size_t>(std::max(H, 0)), 4, [&](size_t begin, size_t end, int) {
        for (int r = static_cast<int>(begin); r < static_cast<int>(end); ++r) {
            for (int c = 0; c < W; ++c) {
                const int k = r * W + c;
                terrainData.terrainSunniness[k] =
                    pointSunniness(vilgo::Tocka2D(c, r), terrainData.terrainNormals[k], sunPath.data(), highestAhead.data());
            }
        }
    });
}

vilgo::Tocka CSunFactory::getSunPositionAtSample(int i) const
{
    const int n = nrSunSamples;
    const int mid = (n - 1) / 2;
    const int half = n / 2;

    if (i <= 0)
        return sunStart;
    if (i >= n - 1)
        return sunEnd;
    if (i == mid)
        return sunMiddle;

    if (i < mid) {
        const vilgo::Tocka d = sunMiddle - sunStart;
        const double t = static_cast<double>(i) / half;
        const double a = t * pi / 2.0;
        vilgo::Tocka s = sunStart + vilgo::Tocka(static_cast<float>((1.0 - std::cos(a)) * d.x),
                                                 static_cast<float>(t * d.y),
                                                 static_cast<float>(std::sin(a) * d.z));
        s.normalize();
        return s;
    }

    const vilgo::Tocka d = sunEnd - sunMiddle;
    const double t = static_cast<double>(i - half) / half;
    const double a = t * pi / 2.0;
    vilgo::Tocka s = sunMiddle + vilgo::Tocka(static_cast<float>(std::sin(a) * d.x),
                                              static_cast<float>(t * d.y),
                                              static_cast<float>((1.0 - std::cos(a)) * d.z));
    s.normalize();
    return s;
}

float CSunFactory::getPointCumulativeSunniness(const vilgo::Tocka2D& startingLocation,
                                               const vilgo::Tocka& normal) const
{
    std::vector<vilgo::Tocka> sunPath;
    for (int i = 0; i < nrSunSamples; ++i)
        sunPath.push_back(getSunPositionAtSample(i));
    return pointSunniness(startingLocation, normal, sunPath.data(), nullptr);
}

float CSunFactory::pointSunniness(const vilgo::Tocka2D& startingLocation, const vilgo::Tocka& normal,
                                 const vilgo::Tocka* sunPath, const std::vector<float>* highestAhead) const
{
    const int n = nrSunSamples;
    if (n <= 0)
        return 0.0f;
    const int m = n - 1;
    float vsota = 0.0f;
    for (int i = 0; i < n; ++i) {
        const vilgo::Tocka& s = sunPath[i];
        const float p = getSunPower(getCosineBetweenNormalisedVectors(normal, s));
        double w = 1.0;
        if (m > 0)
            w = i <= m / 2 ? 1.0 + 2.0 * i / m : 3.0 - 2.0 * i / m;
        if (p > 0.0f)
            vsota += p * w * shelter(startingLocation, s, highestAhead);
    }
    return vsota / n;
}

float CSunFactory::getCosineBetweenNormalisedVectors(const vilgo::Tocka& normal, const vilgo::Tocka& sunPosition) const
{
    return normal.skalarniProdukt(sunPosition);
}

float CSunFactory::getSunPower(float cosine) const
{
    return cosine >= 0.0f ? cosine : 0.0f;
}

float CSunFactory::calculateShelternessBehindTerrain(const vilgo::Tocka2D& startingLocation,
                                                     const vilgo::Tocka& sunVector) const
{
    return shelter(startingLocation, sunVector, nullptr);
}

float CSunFactory::shelter(const vilgo::Tocka2D& startingLocation, const vilgo::Tocka& sunVector,
                           const std::vector<float>* highestAhead) const
{
    // A sun that does not move across the grid (straight overhead) is never
    // hidden by terrain, and the walk towards it would not end.
    if (std::max(std::fabs(sunVector.x), std::fabs(sunVector.z)) < 1e-3f)
        return 1.0f;

    const float dolzina = sunVector.dolzina();
    const float visinaSonca = std::asin(std::clamp(sunVector.y / dolzina, -1.0f, 1.0f));

    // Most steps meet terrain far below the sun. Those are told apart
    // cheaply, comparing the squared rise with tan^2 of the sun's elevation
    // times the squared distance, with a margin much wider than the rounding
    // of either side; only the remaining steps take the exact angle.
    const double mejaTan = visinaSonca > 0.0f ? std::tan(static_cast<double>(visinaSonca)) * (1.0 - 1e-5) : 0.0;
    const double meja2 = mejaTan * mejaTan;
    const float hStart = visinaNaMrezi(terrainData, startingLocation);
    // The most any point ahead can rise, from the heights ahead in the
    // walk's direction: once that is told apart at some distance, so is
    // every point further on. A sun on the horizon is only hidden by a
    // higher point.
    const std::vector<float>* ahead =
        highestAhead ? &highestAhead[(sunVector.x >= 0.0f ? 0 : 1) + (sunVector.z >= 0.0f ? 0 : 2)] : nullptr;
    auto mostRise = [&](const vilgo::Tocka2D& p) {
        const int c = std::clamp(static_cast<int>(p.x), 0, terrainData.stTockX - 1);
        const int r = std::clamp(static_cast<int>(p.y), 0, terrainData.stTockY - 1);
        return static_cast<double>((*ahead)[static_cast<size_t>(r) * terrainData.stTockX + c]) - hStart;
    };
    if (ahead && visinaSonca == 0.0f && mostRise(startingLocation) <= 0.0)
        return 1.0f;

    vilgo::Tocka2D polozaj = startingLocation;
    while (getNextVertex(polozaj, sunVector)) {
        if (meja2 > 0.0) {
            const double distance2 = razdalja2(terrainData, startingLocation, polozaj);
            if (ahead) {
                const double rise = mostRise(polozaj);
                if (rise < 0.0 || rise * rise < meja2 * distance2)
                    return 1.0f;
            }
            const float dh = visinaNaMrezi(terrainData, polozaj) - hStart;
            if (dh < 0.0f || static_cast<double>(dh) * dh < meja2 * distance2)
                continue;
        }
        if (getAngle(startingLocation, polozaj) > visinaSonca)
            return difuseSunlightPower;
    }
    return 1.0f;
}

float CSunFactory::getAngle(const vilgo::Tocka2D& startingLocation, const vilgo::Tocka2D& currentLocation) const
{
    return kotVzponaTerena(terrainData, startingLocation, currentLocation);
}

bool CSunFactory::getNextVertex(vilgo::Tocka2D& currentLocation, const vilgo::Tocka& sunVector) const
{
    currentLocation.x += sunVector.x;
    currentLocation.y += sunVector.z;
    return jeNaMrezi(terrainData, currentLocation);
}

int CSunFactory::getNrSunSamples() const
{
    return nrSunSamples;
}

void CSunFactory::setNrSunSamples(int n)
{
    nrSunSamples = n;
}

vilgo::Tocka CSunFactory::getSunStart() const
{
    return sunStart;
}

void CSunFactory::setSunStart(const vilgo::Tocka& s)
{
    sunStart = s;
}

vilgo::Tocka CSunFactory::getSunEnd() const
{
    return sunEnd;
}

void CSunFactory::setSunEnd(const vilgo::Tocka& s)
{
    sunEnd = s;
}

vilgo::Tocka CSunFactory::getSunMiddle() const
{
    return sunMiddle;
}

} // namespace data
} // namespace ecosystem
