#ifndef ECOSYSTEM_DATA_HEIGHMAPFACTORY_H
#define ECOSYSTEM_DATA_HEIGHMAPFACTORY_H

#include <QRgb>

class QImage;

namespace ecosystem {
namespace data {

class CTerrainData;

// The largest height range of an elevation model, in metres: 10 000 km,
// beyond the relief of any planet's surface.
const float MAX_HEIGHT_RANGE = 1.0e7f;

// Reads elevation models into the terrain and builds the terrain texture
// from the five height-band images.
class CHeighMapFactory
{
public:
    explicit CHeighMapFactory(CTerrainData* terrainData);
    ~CHeighMapFactory();

    // Reads the 10000 points of the elevation model fileName (easting,
    // northing, elevation; any whitespace between numbers). The terrain's
    // vertices, bounding box and height range change only when every point
    // was read and the height range is at most MAX_HEIGHT_RANGE; otherwise
    // the user is told why and false is returned.
    bool loadDmrHeighMap(const char* fileName);

    // A new 128 by 128 texture coloured by height from the band images
    // ":/gui/textures/height1.jpg" to "height5.jpg"; the caller owns it.
    QImage* produceOrtoFotoTexture();

    // Widens the terrain's bounding box by one point of the model.
    void zgradiBoundingBoxDmr(float beriX, float beriY, float beriZ);

    // The texture colour at (x, y) in 0..1 of a point whose height is the
    // share `height` of the height range; images points at the five bands.
    QRgb getPixelAtNormalized(float x, float y, float height, QImage* images);

    CTerrainData* terrainData;
};

// pix1 weighted by h plus the mean of pix2 and pix3 weighted by 1 - h, at
// half intensity; alpha 255.
QRgb mixPixels(QRgb pix1, QRgb pix2, QRgb pix3, float h);

} // namespace data
} // namespace ecosystem

#endif
