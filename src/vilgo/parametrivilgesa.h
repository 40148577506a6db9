#ifndef VILGO_PARAMETRIVILGESA_H
#define VILGO_PARAMETRIVILGESA_H

#include "vilgo/krivulja.h"

#include <cstddef>
#include <fstream>
#include <string>

namespace vilgo {

// Number of Gravelius orders (G) and Weibull orders (W) of the order tables.
const int ST_G_REDOV = 15;
const int ST_W_REDOV = 50;

// The largest strand count and leaf density a parameter file may hold (the
// limits of the property editor).
const int NAJVEC_ZIL = 100000;
const int NAJVEC_LISTOV = 1000;
// The largest leaf size the property editor offers; enlarging the leaves
// with the key stops there.
const float MAX_LEAF_SIZE = 1000.0f;

// The largest tree parameter file read (the default set takes about 300
// bytes); a longer file, or a device that never ends, is refused.
const std::size_t MAX_TREE_FILE_SIZE = std::size_t(16) << 20;

class WordReader;

// Everything that shapes one tree: scalars, texture names, twelve design
// curves and the six order tables derived from them. A plain value type.
//
// Parameter type codes: 0 split share, 1 branching angle, 2 minimal
// characteristic length, 3 maximal characteristic length, 4 length scaling,
// 5 gravimorphism impact.
class ParametriVilgesa
{
public:
    ParametriVilgesa();

    void defaultTreeParams();

    // The value of the curve at x, read as a polyline (extrapolating the
    // first segment outside the points). A curve without points gives 0 and
    // a curve of one point gives that point's y everywhere.
    double interpoliraj(double x, Krivulja* parametri);

    // Recomputes the table of one parameter type code (0..5); any other
    // code does nothing.
    void preracunajParametra(int idParametra);
    void recalculateRelativeParams();

    // Reads the set from a tree parameter file. Returns false only when the
    // file cannot be opened or read (a folder, for one). A file that is read
    // but is short or malformed leaves the set exactly as it was, is reported
    // in one line on standard error, and still returns true. Malformed: a
    // value that does not fill its word or is not finite, a leaves switch
    // other than 0 or 1, a strand count above NAJVEC_ZIL, a leaf density
    // above NAJVEC_LISTOV, curves whose tables would not be finite, or more
    // than MAX_TREE_FILE_SIZE bytes. Line ends may be CR LF, and a UTF-8
    // byte-order mark may come first. When refused is given, it tells
    // whether a file that was read was refused.
    bool loadParameters(std::string fileName, bool* refused = nullptr);

    // Writes the set to a tree parameter file through SafeFileWriter: false,
    // with an existing file left as it was, when any of it failed or the file
    // may not be written.
    bool saveParameters(std::string fileName);

    void shraniParameter(std::ofstream& f, const Krivulja& pk);
    void naloziParameter(std::ifstream& f, Krivulja& pk);

    int stVsehZil;
    double dolzinaDebla;
    float sirinaSteblaNaZilo;
    double phyllotaxisAngle;
    double verjetnostVejitve[ST_G_REDOV][ST_W_REDOV];
    double kotVejitve[ST_G_REDOV][ST_W_REDOV];
    double charMax[ST_G_REDOV][ST_W_REDOV];
    double charMin[ST_G_REDOV][ST_W_REDOV];
    double lengthScaling[ST_G_REDOV][ST_W_REDOV];
    double graviCentralizem;
    double graviMorfizem[ST_G_REDOV][ST_W_REDOV];
    bool listi;
    float listSize;
    int gostotaListov;
    int tipListov;
    double windSpeed;
    double windSpeedNodirect;
    std::string barkTextureFileName;
    std::string leafTextureFileName;

    Krivulja verjetnostiVejitveG;
    Krivulja verjetnostiVejitveW;
    Krivulja kotVejitveG;
    Krivulja kotVejitveW;
    Krivulja minCharacteristicLengthG;
    Krivulja minCharacteristicLengthW;
    Krivulja maxCharacteristicLengthG;
    Krivulja maxCharacteristicLengthW;
    Krivulja lengthScalingG;
    Krivulja lengthScalingW;
    Krivulja gravimorphismImpactG;
    Krivulja gravimorphismImpactW;

private:
    // The twelve curves in file order.
    Krivulja* krivuljeVZaporedju(int i);
    bool readFromText(WordReader& f, std::string& napaka);
};

} // namespace vilgo

#endif
