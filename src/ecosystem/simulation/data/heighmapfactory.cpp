#include "ecosystem/simulation/data/heighmapfactory.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/sporocilo.h"
#include "vilgo/safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

#include <unistd.h>

namespace ecosystem {
namespace data {

namespace {

const int steviloPasov = 5;

void pokaziNapakoDmr(const char* besedilo)
{
    pokaziSporocilo(QCoreApplication::translate("QFile", "Error"), QCoreApplication::translate("QFile", besedilo));
}

// Opens an elevation model: a built-in one by its resource name, any other
// only when it is a regular file (a named pipe, a socket or a device could
// keep the window waiting for ever).
bool openModel(QFile& file, const char* fileName)
{
    const QString name = QFile::decodeName(fileName);
    if (name.startsWith(QLatin1Char(':'))) {
        file.setFileName(name);
        return file.open(QIODevice::ReadOnly | QIODevice::Text);
    }
    const int fd = vilgo::openRegularFile(fileName);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
        return true;
    close(fd);
    return false;
}

QRgb vzorec(const QImage& slika, int px, int py)
{
    return slika.pixel(px % slika.width(), py % slika.height());
}

} // namespace

CHeighMapFactory::CHeighMapFactory(CTerrainData* terrainData_)
    : terrainData(terrainData_)
{
}

CHeighMapFactory::~CHeighMapFactory()
{
}

bool CHeighMapFactory::loadDmrHeighMap(const char* fileName)
{
    CTerrainData& t = *terrainData;

    QFile file;
    if (!openModel(file, fileName)) {
        pokaziNapakoDmr(QT_TRANSLATE_NOOP("QFile", "Could not open DEM terrain file."));
        return false;
    }
    QTextStream in(&file);

    // Read into a grid of our own; the terrain changes only once every
    // point has been read, so a bad file leaves it as it was.
    const float prejsnjiOkvir[6] = {t.dmrMaxX, t.dmrMaxY, t.dmrMaxZ, t.dmrMinX, t.dmrMinY, t.dmrMinZ};
    auto nastaviOkvir = [&t](const float* o) {
        t.dmrMaxX = o[0];
        t.dmrMaxY = o[1];
        t.dmrMaxZ = o[2];
        t.dmrMinX = o[3];
        t.dmrMinY = o[4];
        t.dmrMinZ = o[5];
    };
    const float neznan[6] = {-1, -1, -1, -1, -1, -1};
    nastaviOkvir(neznan);

    auto refuse = [&]() {
        nastaviOkvir(prejsnjiOkvir);
        pokaziNapakoDmr(QT_TRANSLATE_NOOP("QFile", "Error reading DEM terrain file."));
        return false;
    };

    const int W = t.stTockX;
    const int H = t.stTockY;
    std::vector<vilgo::Tocka> oglisca(static_cast<size_t>(W) * H);
    // The true extremes of the heights (the bounding box takes an
    // elevation of exactly -1 for unset).
    float lowest = INFINITY;
    float highest = -INFINITY;
    for (int r = 0; r < H; ++r) {
        for (int c = 0; c < W; ++c) {
            float beriX = 0, beriY = 0, beriZ = 0;
            bool prebrano = !in.atEnd();
            if (prebrano) {
                in >> beriX >> beriY >> beriZ;
                prebrano = in.status() == QTextStream::Ok && std::isfinite(beriX) && std::isfinite(beriY) &&
                           std::isfinite(beriZ);
            }
            if (!prebrano)
                return refuse();
            lowest = std::min(lowest, beriZ);
            highest = std::max(highest, beriZ);
            oglisca[r * W + c] = vilgo::Tocka(25.0f * c, beriZ, 25.0f * r);
            zgradiBoundingBoxDmr(beriX, beriY, beriZ);
        }
    }

    // Heights so far apart that the maps could not be computed from them
    // (or whose range is not even a number) are no terrain: refused like a
    // file that cannot be read. The bound is far beyond any real relief,
    // and far below 7e17 m, where the squared lengths of the normals overflow
    // a float.
    if (!(highest - lowest <= MAX_HEIGHT_RANGE))
        return refuse();

    for (int k = 0; k < W * H; ++k) {
        oglisca[k].y -= t.dmrMinZ;
        t.ogliscaTerena[k] = oglisca[k];
        t.pTerrainVertexData[k].pos = oglisca[k];
    }
    t.visinskaRazlikaNaTerenu = t.dmrMaxZ - t.dmrMinZ;
    return true;
}

QImage* CHeighMapFactory::produceOrtoFotoTexture()
{
    const CTerrainData& t = *terrainData;

    QImage pasovi[steviloPasov];
    for (int k = 0; k < steviloPasov; ++k) {
        pasovi[k].load(QStringLiteral(":/gui/textures/height%1.jpg").arg(k + 1));
        // A missing band image is drawn black rather than read outside.
        if (pasovi[k].isNull()) {
            pasovi[k] = QImage(1, 1, QImage::Format_RGB32);
            pasovi[k].fill(Qt::black);
        }
    }

    const int velikost = 128;
    QImage* tekstura = new QImage(velikost, velikost, QImage::Format_RGB32);
    const float razpon = t.dmrMaxZ - t.dmrMinZ;
    for (int j = 0; j < velikost; ++j) {
        for (int i = 0; i < velikost; ++i) {
            const float u = static_cast<float>(i) / velikost;
            const float v = static_cast<float>(j) / velikost;
            const int c = static_cast<int>(t.stTockX * u);
            const int r = static_cast<int>(t.stTockY * v);
            // A model of one height has no range: every point is at its bottom.
            const float h = razpon > 0.0f ? t.ogliscaTerena[r * t.stTockX + c].y / razpon : 0.0f;
            tekstura->setPixel(i, velikost - 1 - j, getPixelAtNormalized(u, v, h, pasovi));
        }
    }
    return tekstura;
}

void CHeighMapFactory::zgradiBoundingBoxDmr(float beriX, float beriY, float beriZ)
{
    CTerrainData& t = *terrainData;
    if (t.dmrMaxX == -1 || t.dmrMaxX < beriX)
        t.dmrMaxX = beriX;
    if (t.dmrMaxY == -1 || t.dmrMaxY < beriY)
        t.dmrMaxY = beriY;
    if (t.dmrMaxZ == -1 || t.dmrMaxZ < beriZ)
        t.dmrMaxZ = beriZ;
    if (t.dmrMinX == -1 || t.dmrMinX > beriX)
        t.dmrMinX = beriX;
    if (t.dmrMinY == -1 || t.dmrMinY > beriY)
        t.dmrMinY = beriY;
    if (t.dmrMinZ == -1 || t.dmrMinZ > beriZ)
        t.dmrMinZ = beriZ;
}

QRgb CHeighMapFactory::getPixelAtNormalized(float x, float y, float height, QImage* images)
{
    // Heights outside 0..1 (or not a number) are held to the nearest band.
    float b = 5.0f * height;
    if (!(b >= 0.0f))
        b = 0.0f;
    if (b > 5.0f)
        b = 5.0f;
    const int k = static_cast<int>(b);

    int own = k;
    int lower = k - 1;
    int upper = k + 1;
    if (k >= 4) {
        own = 4;
        lower = 3;
        upper = 4;
    } else if (k == 0) {
        lower = 0;
    }

    const QImage& slika = images[own];
    const int w = slika.width();
    const int hgt = slika.height();
    const int px = static_cast<int>(w * x * 15.0f) % w;
    const int py = static_cast<int>(15.0f * (hgt * y)) % hgt;

    const float tt = 2.0f * std::fabs(b - std::floor(b) - 0.5f);
    return mixPixels(vzorec(slika, px, py), vzorec(images[lower], px, py), vzorec(images[upper], px, py), tt);
}

QRgb mixPixels(QRgb pix1, QRgb pix2, QRgb pix3, float h)
{
    auto kanal = [h](int c1, int c2, int c3) {
        const int c = static_cast<int>(c1 * h + (c2 + c3) * (1.0f - h) * 0.5);
        return c / 2;
    };
    return qRgba(kanal(qRed(pix1), qRed(pix2), qRed(pix3)), kanal(qGreen(pix1), qGreen(pix2), qGreen(pix3)),
                 kanal(qBlue(pix1), qBlue(pix2), qBlue(pix3)), 255);
}

} // namespace data
} // namespace ecosystem
