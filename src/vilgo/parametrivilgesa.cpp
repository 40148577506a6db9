/*
 * Keeps the parameters of one tree, derives six lookup tables from its twelve curves, and reads
 * and writes the set as text. The curves come in G and W pairs, one pair per table; a changed
 * curve reaches its table only when preracunajParametra or recalculateRelativeParams runs. Loading
 * parses into a copy, writes that copy out as text, parses it once more, and only then replaces
 * the live set. Saving makes the same round trip before it writes the file. The text names no
 * fields, so fileText and readFromText must keep the same order.
 */
#include "vilgo/parametrivilgesa.h"
#include "vilgo/safefile.h"
#include "vilgo/wordreader.h"

#include <cmath>
#include <iostream>
#include <locale>
#include <sstream>


namespace vilgo {

namespace {

void nastavi(Krivulja& k, std::initializer_list<Tocka2D> tocke)
{
    k.kontrolneTocke.assign(tocke.begin(), tocke.end());
}

} // namespace

ParametriVilgesa::ParametriVilgesa()
{
    defaultTreeParams();
}

void ParametriVilgesa::defaultTreeParams()
{
    stVsehZil = 1000;
    dolzinaDebla = 5.0;
    sirinaSteblaNaZilo = 0.01f;
    phyllotaxisAngle = 85.0;
    graviCentralizem = 0.3;
    listi = true;
    listSize = 0.1f;
    gostotaListov = 5;
    tipListov = 0;
    windSpeed = 1.5;
    windSpeedNodirect = 2.5;

    // Curve values are fractions that preracunajParametra scales. The two kotVejitve curves, for
    // instance, give 360 * 0.25 * 0.5 = 45 degrees in every cell, and the two gravimorphismImpact
    // curves give 720 * 0.5 * 0.5 - 180 = 0.
    nastavi(verjetnostiVejitveG, {{0, 0.5}, {1, 0.8}});
    nastavi(verjetnostiVejitveW, {{0, 0.5}, {1, 0.5}});
    nastavi(kotVejitveG, {{0, 0.25}, {1, 0.25}});
    nastavi(kotVejitveW, {{0, 0.5}, {1, 0.5}});
    nastavi(minCharacteristicLengthG, {{0, 0.1}, {0.5, 0.045}, {1, 0.1}});
    nastavi(minCharacteristicLengthW, {{0, 0.5}, {1, 0.5}});
    nastavi(maxCharacteristicLengthG, {{0, 0.1}, {1, 0.1}});
    nastavi(maxCharacteristicLengthW, {{0, 0.5}, {1, 0.5}});
    nastavi(lengthScalingG, {{0, 0.1}, {1, 0.1}});
    nastavi(lengthScalingW, {{0, 0.5}, {1, 0.5}});
    nastavi(gravimorphismImpactG, {{0, 0.5}, {1, 0.5}});
    nastavi(gravimorphismImpactW, {{0, 0.5}, {1, 0.5}});

    barkTextureFileName = ":/gui/textures/bark.jpg";
    leafTextureFileName = ":/gui/textures/leaf.png";

    // The tables still hold values from before the curves were set, or none at all in the
    // constructor, until this call.
    recalculateRelativeParams();
}

// Reads the curve as a polyline at x. No points give 0, and a single point gives its y for every
// x. An x left of the first point extends the first segment backwards. The points must be in
// ascending x.
double ParametriVilgesa::interpoliraj(double x, Krivulja* parametri)
{
    const std::vector<Tocka2D>& p = parametri->kontrolneTocke;
    const size_t n = p.size();
    if (n == 0)
        return 0.0;
    if (n == 1)
        return p[0].y;

    size_t i = 1;
    // Finds the first point strictly right of x, so an x that falls on a point belongs to the
    // segment starting there: with points at 0, 0.5 and 1, x = 0.5 stops at i = 2.
    while (i < n && !(p[i].x > x))
        ++i;
    if (i == n)
        i = 1; // past the end: the first segment, extended

    double dx = p[i].x - p[i - 1].x;
    // With ascending points, only the first two can give a zero dx here, since any later segment
    // was chosen because x lies between different ends. The result is then the y of the left
    // point, without a division by zero.
    double k = (dx == 0.0) ? 0.0 : (p[i].y - p[i - 1].y) / dx;
    return (x - p[i - 1].x) * k + p[i - 1].y;
}

// Fills one table from its pair of curves: each cell is the G value of its row times the W value
// of its column, scaled to the quantity's own range. Codes outside 0 to 5 change nothing.
void ParametriVilgesa::preracunajParametra(int idParametra)
{
    Krivulja* gk;
    Krivulja* wk;
    // Points at the rows of the chosen member table, so the loop below writes straight into it.
    double (*tabela)[ST_W_REDOV];
    switch (idParametra) {
    case 0: gk = &verjetnostiVejitveG; wk = &verjetnostiVejitveW; tabela = verjetnostVejitve; break;
    case 1: gk = &kotVejitveG; wk = &kotVejitveW; tabela = kotVejitve; break;
    case 2: gk = &minCharacteristicLengthG; wk = &minCharacteristicLengthW; tabela = charMin; break;
    case 3: gk = &maxCharacteristicLengthG; wk = &maxCharacteristicLengthW; tabela = charMax; break;
    case 4: gk = &lengthScalingG; wk = &lengthScalingW; tabela = lengthScaling; break;
    case 5: gk = &gravimorphismImpactG; wk = &gravimorphismImpactW; tabela = graviMorfizem; break;
    default: return;
    }

    for (int g = 0; g < ST_G_REDOV; ++g) {
        // Rows step by 1/15, so row 15 reads the G curve at 1.0. The value is the same for the
        // whole row and is computed once.
        double a = interpoliraj(g / 15.0, gk);
        if (idParametra == 0)
            a = 0.5 * a + 0.5;
        for (int w = 0; w < ST_W_REDOV; ++w) {
            // Columns step by 0.02: column 25 reads the W curve at 0.5.
            double p = interpoliraj(w / 50.0, wk) * a;
            double v;
            switch (idParametra) {
            case 0:
                // G 0.5 becomes 0.75 above; times W 0.5 that is 0.375, doubled 0.75. The result is
                // held to 0.5..1. A NaN fails both comparisons and stays in the table, where
                // firstNonFiniteTable finds it.
                v = 2.0 * p;
                if (v >= 1.0) v = 1.0;
                else if (v <= 0.5) v = 0.5;
                break;
            case 1:
                v = 360.0 * p;
                if (v >= 180.0) v = 180.0;
                break;
            case 5:
                // Maps products of 0, 0.25 and 0.5 to -180, 0 and 180 degrees; larger products
                // stay at 180.
                v = 720.0 * p - 180.0;
                if (v >= 180.0) v = 180.0;
                else if (v <= -180.0) v = -180.0;
                break;
            default:
                // The three length quantities, codes 2 to 4, have no bounds: 0.1 * 0.5 gives 1.
                v = 20.0 * p;
                break;
            }
            tabela[g][w] = v;
        }
    }
}

void ParametriVilgesa::recalculateRelativeParams()
{
    for (int i = 0; i < 6; ++i)
        preracunajParametra(i);
}

Krivulja* ParametriVilgesa::krivuljeVZaporedju(int i)
{
    // Casting const away is sound here because this overload runs only on a non-const object.
    return const_cast<Krivulja*>(static_cast<const ParametriVilgesa*>(this)->krivuljeVZaporedju(i));
}

// Maps 0..11 to the curves, G before W: table code c uses curves 2c and 2c + 1. This is also the
// order of the curves in the file, so moving an entry changes the file format. i must lie within
// 0..11.
const Krivulja* ParametriVilgesa::krivuljeVZaporedju(int i) const
{
    const Krivulja* k[12] = {
        &verjetnostiVejitveG, &verjetnostiVejitveW,
        &kotVejitveG, &kotVejitveW,
        &minCharacteristicLengthG, &minCharacteristicLengthW,
        &maxCharacteristicLengthG, &maxCharacteristicLengthW,
        &lengthScalingG, &lengthScalingW,
        &gravimorphismImpactG, &gravimorphismImpactW,
    };
    return k[i];
}

// Writes the point count, one point per line and a blank line. Number format and precision are
// those of the stream, which fileText sets up.
void ParametriVilgesa::shraniParameter(std::ostream& f, const Krivulja& pk) const
{
    f << pk.kontrolneTocke.size() << "\t" << std::endl;
    for (const Tocka2D& t : pk.kontrolneTocke)
        f << t.x << "\t" << t.y << std::endl;
    f << std::endl;
}

// Replaces the curve's points. A missing count leaves it empty, and a failed read keeps the points
// read before it. The tables are not recalculated here.
void ParametriVilgesa::naloziParameter(std::ifstream& f, Krivulja& pk)
{
    pk.kontrolneTocke.clear();
    int n = 0;
    if (!(f >> n))
        return;
    for (int i = 0; i < n; ++i) {
        Tocka2D t;
        if (!(f >> t.x >> t.y))
            return;
        pk.kontrolneTocke.push_back(t);
    }
}

namespace {

// The quantities of the parameter type codes, as the refusals name them.
const char* const QUANTITY_NAMES[6] = {
    "split share", "branching angle", "minimal characteristic length",
    "maximal characteristic length", "length scaling", "gravimorphism impact",
};

// Why a tree file cannot hold the texture name, or null when it can.
const char* textureNameFault(const std::string& name)
{
    // Each name takes one line of the file, so a break inside it would shift everything that is
    // read after it.
    if (name.find('\n') != std::string::npos)
        return "holds a line break";
    if (name.find('\r') != std::string::npos)
        return "holds a carriage return";
    // Taken for the file's own byte-order mark when it starts the file.
    if (name.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return "starts with a byte-order mark";
    if (name.size() > MAX_TEXTURE_NAME_LENGTH)
        return "is longer than the longest name a tree file holds";
    return nullptr;
}

// Why the file cannot hold the set's texture names; empty when it can.
std::string textureNamesFault(const ParametriVilgesa& p)
{
    if (const char* fault = textureNameFault(p.barkTextureFileName))
        return std::string("the bark texture name ") + fault;
    if (const char* fault = textureNameFault(p.leafTextureFileName))
        return std::string("the leaf texture name ") + fault;
    return std::string();
}

// The first code (0..5) whose table holds a value that is not finite, or -1.
int firstNonFiniteTable(const ParametriVilgesa& p)
{
    // The order must match the codes of preracunajParametra and QUANTITY_NAMES, because the
    // returned index picks the name in the message.
    const double (*tables[6])[ST_W_REDOV] = {p.verjetnostVejitve, p.kotVejitve, p.charMin,
                                             p.charMax, p.lengthScaling, p.graviMorfizem};
    for (int code = 0; code < 6; ++code)
        for (int g = 0; g < ST_G_REDOV; ++g)
            for (int w = 0; w < ST_W_REDOV; ++w)
                if (!std::isfinite(tables[code][g][w]))
                    return code;
    return -1;
}

} // namespace

// Reads the whole text into this set; on any fault stops and names it.
// The caller reads into a copy, so a fault leaves the real set untouched.
bool ParametriVilgesa::readFromText(WordReader& f, std::string& napaka)
{
    if (!f.readLine(barkTextureFileName) || !f.readLine(leafTextureFileName)) {
        napaka = "the texture names are missing";
        return false;
    }
    // Refuses on loading what saveParameters would refuse later.
    napaka = textureNamesFault(*this);
    if (!napaka.empty())
        return false;

    static const char* const imena[10] = {
        "strand count", "trunk height", "branch width per strand", "phyllotaxis angle",
        "gravicentralism", "leaves switch", "leaf size", "leaf density", "wind speed",
        "leaf type",
    };
    // Counts the fields read so far. The chain stops at the first failed read, so polje is then
    // the index of that field in imena: a bad leaf size stops it at 6. The increment comes before
    // the test, so its value is never 0 and cannot end the chain itself.
    int polje = 0;
    bool ok = f.readInteger(stVsehZil) && ++polje && f.readDouble(dolzinaDebla) && ++polje
        && f.readFloat(sirinaSteblaNaZilo) && ++polje && f.readDouble(phyllotaxisAngle) && ++polje
        && f.readDouble(graviCentralizem) && ++polje && f.readBool(listi) && ++polje
        && f.readFloat(listSize) && ++polje && f.readInteger(gostotaListov) && ++polje
        && f.readDouble(windSpeed) && ++polje && f.readInteger(tipListov) && ++polje;
    if (!ok) {
        napaka = std::string("the ") + imena[polje]
            + (polje == 5 ? " is missing or neither 0 nor 1" : " is missing or not a finite number");
        return false;
    }
    // The tree is generated again every frame, so counts beyond what the
    // property editor allows would stall the program instead of drawing.
    if (stVsehZil < 0 || stVsehZil > NAJVEC_ZIL) {
        napaka = "the strand count " + std::to_string(stVsehZil) + " is outside 0.."
            + std::to_string(NAJVEC_ZIL);
        return false;
    }
    if (gostotaListov < 0 || gostotaListov > NAJVEC_LISTOV) {
        napaka = "the leaf density " + std::to_string(gostotaListov) + " is outside 0.."
            + std::to_string(NAJVEC_LISTOV);
        return false;
    }

    for (int i = 0; i < 12; ++i) {
        Krivulja& k = *krivuljeVZaporedju(i);
        // This set starts as a copy of another, so the old points have to go first.
        k.kontrolneTocke.clear();
        long long n = 0;
        if (!f.readInteger(n)) {
            napaka = "the point count of curve " + std::to_string(i + 1) + " is missing or not a whole number";
            return false;
        }
        // A count of zero is accepted: interpoliraj reads an empty curve as 0.
        if (n < 0) {
            napaka = "curve " + std::to_string(i + 1) + " has a negative point count";
            return false;
        }
        // Tested before the loop, so an absurd count is refused without reading or storing a
        // point.
        if (n > MAX_CURVE_POINTS) {
            napaka = "curve " + std::to_string(i + 1) + " has " + std::to_string(n) + " points, more than the "
                + std::to_string(MAX_CURVE_POINTS) + " the curve designer makes";
            return false;
        }
        for (long long j = 0; j < n; ++j) {
            Tocka2D t;
            if (!f.readDouble(t.x) || !f.readDouble(t.y)) {
                napaka = "curve " + std::to_string(i + 1)
                    + " has fewer points than its count says, or a point that is not a finite number";
                return false;
            }
            k.kontrolneTocke.push_back(t);
        }
    }

    // Finite points can still give tables that are not (0 times an
    // infinite slope between two points almost on one x): the generator
    // cannot draw from those.
    recalculateRelativeParams();
    const int code = firstNonFiniteTable(*this);
    if (code >= 0) {
        napaka = std::string("the curves of the ") + QUANTITY_NAMES[code] + " give values that are not finite";
        return false;
    }
    return true;
}

bool ParametriVilgesa::readText(const std::string& text, std::string& napaka)
{
    // Files from other systems may start with a byte-order mark.
    const char bom[] = "\xEF\xBB\xBF";
    // Skips one mark only. A second would become the start of the bark texture name, which
    // textureNameFault refuses.
    const size_t start = text.compare(0, 3, bom) == 0 ? 3 : 0;
    WordReader f(text.data() + start, text.data() + text.size());
    return readFromText(f, napaka);
}

// Tells whether a text would be accepted on loading, by parsing it into a scratch copy; this set
// stays as it is. The size limit is the one loadParameters gives to readWholeFile.
bool ParametriVilgesa::textLoadsBack(const std::string& text, std::string& napaka) const
{
    if (text.size() > MAX_TREE_FILE_SIZE) {
        napaka = "it would be larger than " + std::to_string(MAX_TREE_FILE_SIZE) + " bytes";
        return false;
    }
    ParametriVilgesa copy(*this);
    return copy.readText(text, napaka);
}

std::string ParametriVilgesa::fileText() const
{
    std::ostringstream f;
    // Keeps the decimal point and leaves out digit grouping whatever the global locale is;
    // otherwise 1000 strands could be written as "1,000".
    f.imbue(std::locale::classic());
    f << barkTextureFileName << "\n";
    f << leafTextureFileName << "\n";
    // The default stream precision keeps six significant digits, so 0.123456789 is stored as
    // 0.123457. listi goes out as 0 or 1, the form the reader expects. windSpeed comes before
    // tipListov, and windSpeedNodirect is not stored.
    f << stVsehZil << "\t" << dolzinaDebla << "\t" << static_cast<double>(sirinaSteblaNaZilo) << "\t"
      << phyllotaxisAngle << "\t" << graviCentralizem << "\t" << listi << "\t" << static_cast<double>(listSize)
      << "\t" << gostotaListov << "\t" << windSpeed << "\t" << tipListov << "\n";
    for (int i = 0; i < 12; ++i)
        shraniParameter(f, *krivuljeVZaporedju(i));
    return f.str();
}

// Returns false only when the file could not be read. A file that was read but not accepted
// returns true with refused set and leaves this set unchanged, so a caller has to look at both.
// refused may be null.
bool ParametriVilgesa::loadParameters(std::string fileName, bool* refused)
{
    if (refused)
        *refused = false;
    std::string text;
    const ReadResult result = readWholeFile(fileName, MAX_TREE_FILE_SIZE, text);
    if (result == ReadResult::unreadable)
        return false;

    ParametriVilgesa nov(*this);
    std::string napaka;
    bool ok = result == ReadResult::read;
    if (!ok)
        napaka = "it is larger than " + std::to_string(MAX_TREE_FILE_SIZE) + " bytes";
    else
        ok = nov.readText(text, napaka);
    // A set taken must save into a file that is taken again: the file
    // holds six significant digits, and curve points rounded to those can
    // give tables that are not finite (two points a millionth apart with a
    // slope near the largest double).
    if (ok && !nov.textLoadsBack(nov.fileText(), napaka)) {
        napaka = "saved again with six significant digits, " + napaka;
        ok = false;
    }
    if (!ok) {
        std::cerr << "Tree parameter file \"" << fileName << "\" was not loaded: "
                  << napaka << "." << std::endl;
        if (refused)
            *refused = true;
        return true;
    }

    // The file does not carry this value, so the current one stays in force across a load.
    nov.windSpeedNodirect = windSpeedNodirect;
    *this = nov;
    return true;
}

// Returns true only when the file was written. On false, refused tells the cases apart: set when
// the set itself cannot be stored, clear when writing failed. In the first case the file is not
// touched.
bool ParametriVilgesa::saveParameters(std::string fileName, bool* refused)
{
    if (refused)
        *refused = false;
    // What the file would not give back as it is written is not written.
    std::string napaka = textureNamesFault(*this);
    std::string text;
    bool ok = napaka.empty();
    if (ok) {
        text = fileText();
        ok = textLoadsBack(text, napaka);
    }
    if (!ok) {
        std::cerr << "Tree parameter file \"" << fileName << "\" was not saved: " << napaka << "." << std::endl;
        if (refused)
            *refused = true;
        return false;
    }
    // Writes the very text that was just checked, not a newly built one.
    return writeFileSafely(fileName, text.data(), text.size());
}

// Applies the same name test as loading and saving, so a name can be checked before it is put into
// a set.
bool treeFileCanHoldTextureName(const std::string& name)
{
    return textureNameFault(name) == nullptr;
}

} // namespace vilgo
