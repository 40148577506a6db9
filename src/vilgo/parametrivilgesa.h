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

// The most points of a design curve. The curve designer's point editor
// takes no new point once its curve holds this many (without a limit it
// could pile up points without end, dragging each onto another), and a
// file with a longer curve is refused. A pane would have to be 11000
// pixels wide for this many of its 11-pixel markers to stand side by side.
const int MAX_CURVE_POINTS = 1000;

// The longest texture name a tree file holds: far beyond any path a file
// system opens (4096 bytes on Linux), and short enough that two names and
// twelve curves of MAX_CURVE_POINTS points stay far below
// MAX_TREE_FILE_SIZE.
const std::size_t MAX_TEXTURE_NAME_LENGTH = std::size_t(64) << 10;

// Whether a tree parameter file can hold the texture name, which is a line
// of it: a name holding a line feed or a carriage return, starting with a
// UTF-8 byte-order mark or longer than MAX_TEXTURE_NAME_LENGTH would not
// come back from the file as it was.
bool treeFileCanHoldTextureName(const std::string& name);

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
    // above NAJVEC_LISTOV, a texture name the file cannot hold, a curve of
    // more than MAX_CURVE_POINTS points, curves whose tables would not be
    // finite, more than MAX_TREE_FILE_SIZE bytes, or values that saved again
    // (at six significant digits) would make a file that is refused. Line
    // ends may be CR LF, and a UTF-8 byte-order mark may come first. When
    // refused is given, it tells whether a file that was read was refused.
    bool loadParameters(std::string fileName, bool* refused = nullptr);

    // Writes the set to a tree parameter file through SafeFileWriter: false,
    // with an existing file left as it was, when any of it failed or the file
    // may not be written. A set whose file would not load back as it is
    // written (a texture name the file cannot hold, values refused once
    // written at six significant digits) is refused: false, nothing written,
    // one line on standard error, and refused (when given) set.
    bool saveParameters(std::string fileName, bool* refused = nullptr);

    void shraniParameter(std::ostream& f, const Krivulja& pk) const;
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
    const Krivulja* krivuljeVZaporedju(int i) const;
    // The text of the file that saveParameters writes.
    std::string fileText() const;
    // Reads the text of a file into this set (a byte-order mark first is
    // passed over); on any fault stops and names it.
    bool readText(const std::string& text, std::string& napaka);
    bool readFromText(WordReader& f, std::string& napaka);
    // Whether the text, read as a file, would be taken.
    bool textLoadsBack(const std::string& text, std::string& napaka) const;
};

} // namespace vilgo

#endif
