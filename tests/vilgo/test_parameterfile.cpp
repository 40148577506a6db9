/*
 * Saves and loads tree parameter sets as text files in a temporary folder and compares the results
 * field by field or byte by byte. The tests pin down a contract with three outcomes: a file that
 * cannot be opened makes loadParameters return false, an opened file with bad contents returns
 * true with the refused flag set, and a good one replaces every stored value. A load that fails or
 * is refused must leave the set as it was, and a failed save must leave the old file. The expected
 * text is defaultFile, from which the later tests derive their variants by replacing pieces.
 */
#include "vilgo/parametrivilgesa.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

using vilgo::Krivulja;
using vilgo::ParametriVilgesa;
using vilgo::Tocka2D;

namespace {

// A file that cannot be opened reads as an empty string, so comparing the result with the expected
// text also fails when the file is missing.
std::string read(const std::string& name)
{
    std::ifstream f(name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces what the file held before. The stream closes on return, so the text is on disk before a
// test loads it.
void write(const std::string& name, const std::string& contents)
{
    std::ofstream f(name);
    f << contents;
}

// Two lines with the texture names, one line of ten numbers, then twelve curves. A curve is its
// point count and a tab, one line of x and y for each point, and a blank line. The replacements in
// the tests below search for pieces of this text, so a change here has to be followed there.
const char* const defaultFile =
    ":/gui/textures/bark.jpg\n"
    ":/gui/textures/leaf.png\n"
    "1000\t5\t0.01\t85\t0.3\t1\t0.1\t5\t1.5\t0\n"
    "2\t\n0\t0.5\n1\t0.8\n\n"
    "2\t\n0\t0.5\n1\t0.5\n\n"
    "2\t\n0\t0.25\n1\t0.25\n\n"
    "2\t\n0\t0.5\n1\t0.5\n\n"
    "3\t\n0\t0.1\n0.5\t0.045\n1\t0.1\n\n"
    "2\t\n0\t0.5\n1\t0.5\n\n"
    "2\t\n0\t0.1\n1\t0.1\n\n"
    "2\t\n0\t0.5\n1\t0.5\n\n"
    "2\t\n0\t0.1\n1\t0.1\n\n"
    "2\t\n0\t0.5\n1\t0.5\n\n"
    "2\t\n0\t0.5\n1\t0.5\n\n"
    "2\t\n0\t0.5\n1\t0.5\n\n";

// The pointers lead into p and are valid only while it lives. The order is that of the curve
// blocks in the file: index 2, for instance, is the block with the height 0.25.
std::vector<Krivulja*> curves(ParametriVilgesa& p)
{
    return {&p.verjetnostiVejitveG, &p.verjetnostiVejitveW, &p.kotVejitveG, &p.kotVejitveW,
            &p.minCharacteristicLengthG, &p.minCharacteristicLengthW,
            &p.maxCharacteristicLengthG, &p.maxCharacteristicLengthW,
            &p.lengthScalingG, &p.lengthScalingW, &p.gravimorphismImpactG, &p.gravimorphismImpactW};
}

// Every stored field of the two sets is equal, tables included.
void compare(ParametriVilgesa& a, ParametriVilgesa& b)
{
    EXPECT_EQ(a.barkTextureFileName, b.barkTextureFileName);
    EXPECT_EQ(a.leafTextureFileName, b.leafTextureFileName);
    EXPECT_EQ(a.stVsehZil, b.stVsehZil);
    EXPECT_EQ(a.dolzinaDebla, b.dolzinaDebla);
    EXPECT_EQ(a.sirinaSteblaNaZilo, b.sirinaSteblaNaZilo);
    EXPECT_EQ(a.phyllotaxisAngle, b.phyllotaxisAngle);
    EXPECT_EQ(a.graviCentralizem, b.graviCentralizem);
    EXPECT_EQ(a.listi, b.listi);
    EXPECT_EQ(a.listSize, b.listSize);
    EXPECT_EQ(a.gostotaListov, b.gostotaListov);
    EXPECT_EQ(a.windSpeed, b.windSpeed);
    EXPECT_EQ(a.tipListov, b.tipListov);
    std::vector<Krivulja*> ka = curves(a), kb = curves(b);
    for (size_t i = 0; i < ka.size(); ++i) {
        // The sizes have to agree before the points are indexed. A failed ASSERT leaves only this
        // function, not the test that called it.
        ASSERT_EQ(ka[i]->kontrolneTocke.size(), kb[i]->kontrolneTocke.size()) << "curve " << i;
        for (size_t j = 0; j < ka[i]->kontrolneTocke.size(); ++j) {
            EXPECT_EQ(ka[i]->kontrolneTocke[j].x, kb[i]->kontrolneTocke[j].x);
            EXPECT_EQ(ka[i]->kontrolneTocke[j].y, kb[i]->kontrolneTocke[j].y);
        }
    }
    // The tables are worked out from the curves and not stored in the file, so their equality
    // shows that loading recalculated them. ASSERT stops at the first difference instead of
    // reporting up to 4500 of them.
    for (int g = 0; g < 15; ++g)
        for (int w = 0; w < 50; ++w) {
            ASSERT_EQ(a.verjetnostVejitve[g][w], b.verjetnostVejitve[g][w]);
            ASSERT_EQ(a.kotVejitve[g][w], b.kotVejitve[g][w]);
            ASSERT_EQ(a.charMin[g][w], b.charMin[g][w]);
            ASSERT_EQ(a.charMax[g][w], b.charMax[g][w]);
            ASSERT_EQ(a.lengthScaling[g][w], b.lengthScaling[g][w]);
            ASSERT_EQ(a.graviMorfizem[g][w], b.graviMorfizem[g][w]);
        }
}

// A set whose every stored value differs from the defaults.
ParametriVilgesa different()
{
    ParametriVilgesa p;
    p.stVsehZil = 321;
    p.dolzinaDebla = 12.5;
    p.sirinaSteblaNaZilo = 0.02f;
    p.phyllotaxisAngle = 137.5;
    p.graviCentralizem = 0.75;
    p.listi = false;
    p.listSize = 0.25f;
    p.gostotaListov = 9;
    p.windSpeed = 3.25;
    p.tipListov = 4;
    // This one is not written to the file, which is why compare leaves it out and the round trip
    // tests look at it on their own.
    p.windSpeedNodirect = 7.0;
    p.barkTextureFileName = "my textures/bark (old).jpg";
    p.leafTextureFileName = "leaf image.png";
    for (Krivulja* k : curves(p))
        k->kontrolneTocke = {Tocka2D(0, 0.3), Tocka2D(0.4, 0.9), Tocka2D(1, 0.2)};
    // Must follow the change of the curves. Otherwise the tables would still belong to the default
    // curves, and compare would find them different from those of a loaded copy.
    p.recalculateRelativeParams();
    return p;
}

// Every test gets a new fixture and so an empty folder of its own, which QTemporaryDir removes
// with its contents at the end. Tests that count the files left behind rely on this.
class ParameterFile : public ::testing::Test
{
protected:
    std::string path(const char* name) { return QDir(dir.path()).filePath(name).toStdString(); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ParameterFile, DefaultSetIsWrittenByteForByte)
{
    ParametriVilgesa p;
    ASSERT_TRUE(p.saveParameters(path("default.tree.xml")));
    EXPECT_EQ(read(path("default.tree.xml")), defaultFile);
}

TEST_F(ParameterFile, RoundTripOfDefaultsIntoADifferentSet)
{
    ParametriVilgesa defaults;
    ASSERT_TRUE(defaults.saveParameters(path("a.tree.xml")));
    // Starting from a set with other values shows that each one is really overwritten; a default
    // set would hide a field that the load skips.
    ParametriVilgesa p = different();
    ASSERT_TRUE(p.loadParameters(path("a.tree.xml")));
    compare(p, defaults);
    EXPECT_EQ(p.windSpeedNodirect, 7.0); // not stored: kept
}

TEST_F(ParameterFile, RoundTripOfEveryFieldChanged)
{
    ParametriVilgesa p = different();
    ASSERT_TRUE(p.saveParameters(path("b.tree.xml")));
    ParametriVilgesa q;
    ASSERT_TRUE(q.loadParameters(path("b.tree.xml")));
    compare(q, p);
    // The new set keeps its own default of 2.5, since the 7.0 in p never reached the file.
    EXPECT_EQ(q.windSpeedNodirect, 2.5);
}

TEST_F(ParameterFile, NumbersAreWrittenWithSixSignificantDigits)
{
    ParametriVilgesa p;
    p.dolzinaDebla = 12.5;
    // The seventh digit is lost: 0.1234567 is written as 0.123457 and comes back as that number. A
    // small value such as 1e-07 keeps its exponent form.
    p.kotVejitveG.kontrolneTocke[0].x = 0.1234567;
    p.lengthScalingW.kontrolneTocke[1].y = 1e-07;
    ASSERT_TRUE(p.saveParameters(path("c.tree.xml")));
    std::string s = read(path("c.tree.xml"));
    EXPECT_NE(s.find("1000\t12.5\t0.01\t"), std::string::npos);
    EXPECT_NE(s.find("0.123457\t0.25\n"), std::string::npos);
    EXPECT_NE(s.find("1\t1e-07\n"), std::string::npos);

    ParametriVilgesa q;
    ASSERT_TRUE(q.loadParameters(path("c.tree.xml")));
    EXPECT_EQ(q.kotVejitveG.kontrolneTocke[0].x, 0.123457);
    EXPECT_EQ(q.dolzinaDebla, 12.5);
}

TEST_F(ParameterFile, LongTextureNamesSurviveWhole)
{
    ParametriVilgesa p;
    // The name has 415 characters, blanks included, and must come back uncut as one line.
    p.barkTextureFileName = std::string(400, 'b') + " with blanks.jpg";
    ASSERT_TRUE(p.saveParameters(path("d.tree.xml")));
    ParametriVilgesa q;
    ASSERT_TRUE(q.loadParameters(path("d.tree.xml")));
    EXPECT_EQ(q.barkTextureFileName, p.barkTextureFileName);
    EXPECT_EQ(q.leafTextureFileName, p.leafTextureFileName);
}

TEST_F(ParameterFile, AnyWhiteSpaceSeparatesNumbers)
{
    std::string s = defaultFile;
    // Only the part from the first number on is changed. The two names take whole lines, so white
    // space within them is part of the name.
    std::string head = s.substr(0, s.find("1000"));
    std::string body = s.substr(head.size());
    for (char& c : body)
        if (c == '\t')
            c = ' ';
    // The inserted text holds no two adjacent line breaks, so the search from the same position
    // moves on to the next blank line and the loop ends.
    for (std::string::size_type i = 0; (i = body.find("\n\n", i)) != std::string::npos;)
        body.replace(i, 2, " \n \n  ");
    write(path("e.tree.xml"), head + body);
    ParametriVilgesa p = different();
    ASSERT_TRUE(p.loadParameters(path("e.tree.xml")));
    ParametriVilgesa defaults;
    compare(p, defaults);
}

TEST_F(ParameterFile, ZeroCountLoadsAnEmptyCurve)
{
    std::string s = defaultFile;
    std::string block = "2\t\n0\t0.25\n1\t0.25\n\n";
    s.replace(s.find(block), block.size(), "0\t\n\n");
    write(path("f.tree.xml"), s);
    ParametriVilgesa p;
    ASSERT_TRUE(p.loadParameters(path("f.tree.xml")));
    EXPECT_TRUE(p.kotVejitveG.kontrolneTocke.empty());
    EXPECT_EQ(p.kotVejitveW.kontrolneTocke.size(), 2u);
    // The table entry is 0 although the other angle curve still has its height of 0.5: the empty
    // curve is accepted and the table is recalculated with it.
    EXPECT_EQ(p.kotVejitve[3][3], 0.0);
}

TEST_F(ParameterFile, MissingFileIsNotOpenedAndChangesNothing)
{
    ParametriVilgesa p = different();
    EXPECT_FALSE(p.loadParameters(path("missing.tree.xml")));
    ParametriVilgesa q = different();
    compare(p, q);
}

struct Malformed {
    const char* name;
    std::string contents;
};

TEST_F(ParameterFile, MalformedFilesLoadAllOrNothing)
{
    const std::string s = defaultFile;
    const std::string scalars = "1000\t5\t0.01\t85\t0.3\t1\t0.1\t5\t1.5\t0";
    const std::string z = s.substr(0, s.find(scalars));
    // Changes the first occurrence only. If the piece is not in the default text, find returns
    // npos and std::string::replace throws, so a case that no longer matches the text fails
    // instead of testing an unchanged file.
    auto replace = [&](const std::string& what, const std::string& s2) {
        std::string r = s;
        r.replace(r.find(what), what.size(), s2);
        return r;
    };
    // Each case differs from the default text in one respect, so that one rule is what refuses it.
    // The truncated last curve loses its final 8 characters, a line break and the whole second
    // point, and so has one point where its count says two. With the first number deleted, the
    // values move up and 0.1 lands on the sixth field, which takes only 0 or 1.
    const Malformed cases[] = {
        {"empty", ""},
        {"one name only", ":/gui/textures/bark.jpg\n"},
        {"no scalars", z},
        {"non-numeric scalar", replace("\t85\t", "\tabc\t")},
        {"bool not 0 or 1", replace("\t0.3\t1\t", "\t0.3\t7\t")},
        {"missing last scalar", z + "1000\t5\t0.01\t85\t0.3\t1\t0.1\t5\t1.5\n"},
        {"negative count", replace("3\t\n0\t0.1", "-3\t\n0\t0.1")},
        {"fewer points than count", replace("3\t\n0\t0.1\n0.5\t0.045\n1\t0.1\n\n", "3\t\n0\t0.1\n")},
        {"huge count", replace("3\t\n0\t0.1", "999999999999\t\n0\t0.1")},
        {"non-numeric point", replace("0.5\t0.045", "0.5\tx")},
        {"truncated last curve", s.substr(0, s.size() - 8)},
        {"missing curves", s.substr(0, s.find("2\t\n0\t0.25"))},
        {"strand count beyond the editor's", replace("1000\t5\t", "2000000000\t5\t")},
        {"negative strand count", replace("1000\t5\t", "-4\t5\t")},
        {"leaf density beyond the editor's", replace("\t0.1\t5\t1.5", "\t0.1\t5000\t1.5")},
        // Every value fills its word: no field takes part of a word and
        // leaves the rest to the next one.
        {"first value of line 3 deleted", replace(scalars, scalars.substr(5))},
        {"bool written as a fraction", replace("\t0.3\t1\t", "\t0.3\t1.0\t")},
        {"strand count with a fraction", replace("1000\t5\t", "1000.5\t5\t")},
        {"point count with a fraction", replace("2\t\n0\t0.5\n1\t0.8", "2.0\t\n0\t0.5\n1\t0.8")},
        {"number with trailing text", replace("\t85\t", "\t85x\t")},
        {"scalar not a number", replace("\t85\t", "\tnan\t")},
        {"point at infinity", replace("0.5\t0.045", "0.5\tinf")},
        {"scalar beyond a double", replace("1000\t5\t", "1000\t1e400\t")},
        {"width beyond a float", replace("\t0.01\t85", "\t1e39\t85")},
        // Finite points whose tables are not: 0 times an infinite slope, and
        // a slope of infinity over infinity.
        {"two points almost on one x", replace("2\t\n0\t0.5\n1\t0.8", "2\t\n0\t0.5\n1e-320\t0.8")},
        {"points at the ends of the doubles",
         replace("2\t\n0\t0.25\n1\t0.25", "2\t\n-1e308\t-1e308\n1e308\t1e308")},
        {"table beyond a double", replace("2\t\n0\t0.1\n1\t0.1", "2\t\n0\t1e308\n1\t1e308")},
        {"larger than any tree file", s + std::string(vilgo::MAX_TREE_FILE_SIZE, ' ')},
    };
    for (const Malformed& m : cases) {
        write(path("bad.tree.xml"), m.contents);
        // Starts from a set unlike the file, so that any value taken over before the refusal shows
        // up in the comparison with a fresh copy.
        ParametriVilgesa p = different();
        testing::internal::CaptureStderr();
        bool refused = false;
        // The return value is true because the file was opened; that its contents were rejected is
        // told only by the flag and the message.
        EXPECT_TRUE(p.loadParameters(path("bad.tree.xml"), &refused)) << m.name;
        EXPECT_TRUE(refused) << m.name;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("bad.tree.xml"), std::string::npos) << m.name << ": " << err;
        // Exactly one line goes to the error output, however many values of the file are wrong.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << m.name;
        ParametriVilgesa q = different();
        SCOPED_TRACE(m.name);
        compare(p, q);
    }
}

TEST_F(ParameterFile, FilesFromOtherSystemsLoadLikeThePlainFile)
{
    const std::string s = defaultFile;
    std::string crlf;
    for (char c : s)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string bom = "\xEF\xBB\xBF";
    std::string plus = s;
    // The 7 characters replaced are the first two numbers with their tabs.
    plus.replace(plus.find("1000\t5\t"), 7, "+1000\t+5\t");
    struct Case { const char* name; std::string contents; };
    const Case cases[] = {
        {"CR LF line ends", crlf},
        {"byte-order mark", bom + s},
        {"byte-order mark and CR LF", bom + crlf},
        {"numbers with a plus sign", plus},
    };
    ParametriVilgesa defaults;
    for (const Case& p : cases) {
        write(path("other.tree.xml"), p.contents);
        ParametriVilgesa q = different();
        testing::internal::CaptureStderr();
        // Starts as true, so the load has to clear the flag itself and cannot pass by leaving it
        // alone.
        bool refused = true;
        EXPECT_TRUE(q.loadParameters(path("other.tree.xml"), &refused)) << p.name;
        EXPECT_FALSE(refused) << p.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << p.name;
        SCOPED_TRACE(p.name);
        compare(q, defaults);
    }
}

TEST_F(ParameterFile, WhatCannotBeReadIsNotOpenedAndWhatNeverEndsIsRefused)
{
    // A folder opens on this system, but cannot be read.
    QDir(dir.path()).mkdir("folder.tree.xml");
    ParametriVilgesa p = different();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(p.loadParameters(path("folder.tree.xml")));
    // Not being able to open a file is told by the return value alone. The message is kept for
    // files whose contents are refused.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ParametriVilgesa q = different();
    compare(p, q);

    // A device, which would never end, is not even opened.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(p.loadParameters("/dev/zero"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    compare(p, q);
}

TEST_F(ParameterFile, FailedSaveKeepsTheOldFile)
{
    const std::string name = path("keep.tree.xml");
    write(name, "old contents\n");

    // A write that fails half way: the file size limit stops it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit low = old;
    // The two names take up 48 bytes, so the limit is reached within the line of numbers. Only the
    // soft limit is lowered, because a process without privileges could not raise the hard limit
    // again.
    low.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &low);
    ParametriVilgesa p;
    bool ok = p.saveParameters(name);
    // Lifted before the expectations, since the limit holds for the whole process and would also
    // stop test output that goes to a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(ok);
    EXPECT_EQ(read(name), "old contents\n");
    // Hidden files are counted too, so a temporary file with a leading dot is found. The one file
    // expected is the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "the temporary file was left behind";
}

TEST_F(ParameterFile, SaveIntoAMissingFolderOrOverAFolderFails)
{
    ParametriVilgesa p;
    EXPECT_FALSE(p.saveParameters(path("no/such/folder/x.tree.xml")));
    QDir(dir.path()).mkdir("folder");
    EXPECT_FALSE(p.saveParameters(path("folder")));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path("folder"))).isDir());
    // The folder made above is not counted, so any entry here would be a leftover of one of the
    // two failed saves.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(ParameterFile, SaveReplacesAnExistingFile)
{
    const std::string name = path("g.tree.xml");
    // The old text is longer than the new one, so a save that only wrote over its beginning would
    // leave a tail of x behind.
    write(name, std::string(5000, 'x'));
    ParametriVilgesa p;
    ASSERT_TRUE(p.saveParameters(name));
    EXPECT_EQ(read(name), defaultFile);
}

namespace {

// A tree file as text, starting from the default set's file.
struct TreeText
{
    std::string start; // before the bark name (a byte-order mark)
    std::string bark = ":/gui/textures/bark.jpg";
    std::string leaf = ":/gui/textures/leaf.png";
    std::string scalars = "1000\t5\t0.01\t85\t0.3\t1\t0.1\t5\t1.5\t0";
    std::vector<std::string> curves = defaultBlocks();

    std::string text() const
    {
        std::string s = start + bark + "\n" + leaf + "\n" + scalars + "\n";
        for (const std::string& c : curves)
            s += c;
        return s;
    }
    static std::vector<std::string> defaultBlocks()
    {
        const std::string s = defaultFile;
        std::vector<std::string> blocks;
        // The first block starts after the line break that ends the line of numbers. Each block
        // runs up to and including its blank line, hence the 2 added to the end. After the last
        // block nothing more is found and the loop stops.
        std::string::size_type b = s.find("\n", s.find("1000\t")) + 1;
        for (std::string::size_type e; (e = s.find("\n\n", b)) != std::string::npos; b = e + 2)
            blocks.push_back(s.substr(b, e + 2 - b));
        return blocks;
    }
};

// A curve block of the given points, as the file writes it.
std::string block(const std::vector<std::pair<std::string, std::string>>& points)
{
    std::string s = std::to_string(points.size()) + "\t\n";
    for (const auto& p : points)
        s += p.first + "\t" + p.second + "\n";
    return s + "\n";
}

// n points spread over the unit interval at the height 0.5.
std::string blockOf(int n)
{
    std::vector<std::pair<std::string, std::string>> points;
    // n must be at least 2, because the step is 1 / (n - 1). std::to_string writes six decimals,
    // which keeps neighbouring points apart for the sizes used here: with 1001 points they are
    // 0.001 apart.
    for (int i = 0; i < n; ++i)
        points.push_back({std::to_string(double(i) / (n - 1)), "0.5"});
    return block(points);
}

// The index of the length scaling curves among the twelve.
const int LENGTH_SCALING_G = 8;
// Counted from 0 as in curves(), whereas the messages count from 1: a change to index 3 is
// reported as curve 4.
const int LENGTH_SCALING_W = 9;

} // namespace

// The crafted cases rest on this: if splitting and joining lost or moved a character, their files
// would differ from the default in more than the intended change.
TEST_F(ParameterFile, DefaultBlocksMakeTheDefaultFile)
{
    ASSERT_EQ(TreeText::defaultBlocks().size(), 12u);
    EXPECT_EQ(TreeText().text(), defaultFile);
}

// Each file is refused whole with one line naming why, or taken; a file
// taken saves into one that is taken again and saves the same.
TEST_F(ParameterFile, CraftedFilesAreRefusedOrTakenWithASaveThatLoadsBack)
{
    // Applies the change to a fresh default each time, so no case carries over anything from the
    // one before.
    auto make = [](const std::function<void(TreeText&)>& change) {
        TreeText t;
        change(t);
        return t.text();
    };
    // Exactly the greatest length allowed. The case with one more letter must be refused and the
    // case with this name taken, which fixes the limit from both sides.
    const std::string longName(vilgo::MAX_TEXTURE_NAME_LENGTH, 'n');
    struct Case
    {
        const char* name;
        std::string contents;
        const char* refusal; // part of the line that names why; null: taken
    };
    const Case cases[] = {
        // Points two millionths apart: the slope doubles once both x are
        // rounded to 0.123456 and 0.123457, and the table leaves the doubles.
        {"steep curve that overflows at six digits", make([](TreeText& t) {
             // As written, the slope is 1.5e301 / 0.00000198, about 7.6e306. After rounding the
             // points are 0.000001 apart and it is 1.5e307. The file is refused for what it would
             // become when saved, not for the values it holds.
             t.curves[LENGTH_SCALING_G] = block({{"0.12345551", "0"}, {"0.12345749", "1.5e301"}});
             t.curves[LENGTH_SCALING_W] = block({{"0", "1"}, {"1", "1"}});
         }),
         "saved again with six significant digits, the curves of the length scaling give values that are not "
         "finite"},
        {"curve of more points than the designer makes",
         make([](TreeText& t) { t.curves[3] = blockOf(vilgo::MAX_CURVE_POINTS + 1); }),
         "curve 4 has 1001 points, more than the 1000 the curve designer makes"},
        {"carriage return inside the bark name", make([](TreeText& t) { t.bark = "bark\r.jpg"; }),
         "the bark texture name holds a carriage return"},
        {"bark name starting with a byte-order mark after the file's own", make([](TreeText& t) {
             // The mark at the start of the file is skipped as the file's own, so the second one
             // is left as the beginning of the name. The literal is split after it because the b
             // and a of "bark" would otherwise be read as further hexadecimal digits.
             t.start = "\xEF\xBB\xBF";
             t.bark = "\xEF\xBB\xBF" "bark.jpg";
         }),
         "the bark texture name starts with a byte-order mark"},
        {"leaf name longer than a tree file holds", make([&](TreeText& t) { t.leaf = longName + "n"; }),
         "the leaf texture name is longer than the longest name a tree file holds"},

        {"curve of as many points as the designer makes",
         make([](TreeText& t) { t.curves[3] = blockOf(vilgo::MAX_CURVE_POINTS); }), nullptr},
        {"names with blanks, tabs and letters beyond ASCII", make([](TreeText& t) {
             t.bark = " my bark\twith a tab/lubje \xC4\x8D\xC5\xA1\xC5\xBE.jpg ";
             t.leaf = "\tleaf\v\f.png";
         }),
         nullptr},
        {"leaf name as long as a tree file holds", make([&](TreeText& t) { t.leaf = longName; }), nullptr},
        {"points a tenth of a millionth apart that merge at six digits", make([](TreeText& t) {
             // Both middle points are written as 0.123456, so the saved curve has two points on
             // one x and must still load.
             t.curves[LENGTH_SCALING_G] = block({{"0", "0"}, {"0.1234561", "0.2"}, {"0.1234564", "1"}, {"1", "1"}});
         }),
         nullptr},
        {"points outside the unit square", make([](TreeText& t) {
             // The curves are not confined to the range from 0 to 1; negative and larger
             // coordinates are taken as they are.
             t.curves[0] = block({{"-0.5", "-2"}, {"1.5", "3"}});
         }),
         nullptr},
        {"largest double as trunk height, rounded down at six digits",
         make([](TreeText& t) { t.scalars.replace(5, 1, "1.7976931348623157e308"); }), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(path("crafted.tree.xml"), c.contents);
        ParametriVilgesa p = different();
        testing::internal::CaptureStderr();
        // Starts as the opposite of what is expected, so the load has to set the flag in both
        // directions.
        bool refused = !c.refusal;
        ASSERT_TRUE(p.loadParameters(path("crafted.tree.xml"), &refused));
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.refusal) {
            EXPECT_TRUE(refused);
            // The full stop and line break are added to the text looked for, so the reason has to
            // be the end of the message.
            EXPECT_NE(err.find(std::string(c.refusal) + ".\n"), std::string::npos) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            ParametriVilgesa q = different();
            compare(p, q);
            continue;
        }
        EXPECT_FALSE(refused);
        EXPECT_EQ(err, "");
        ASSERT_TRUE(p.saveParameters(path("saved.tree.xml")));
        ParametriVilgesa q = different();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(q.loadParameters(path("saved.tree.xml"), &refused));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(refused);
        EXPECT_EQ(q.barkTextureFileName, p.barkTextureFileName);
        EXPECT_EQ(q.leafTextureFileName, p.leafTextureFileName);
        // The second file is compared with the first, not the loaded set with p. Saving rounds to
        // six digits, so q may differ from p: a trunk height of 1.7976931348623157e308 comes back
        // as 1.79769e308. Once rounded, the numbers must no longer change.
        ASSERT_TRUE(q.saveParameters(path("again.tree.xml")));
        EXPECT_EQ(read(path("again.tree.xml")), read(path("saved.tree.xml")));
    }
}

// A set whose file would not give it back is not written, and an existing
// file stays; any other name is written and comes back as it was.
TEST_F(ParameterFile, SaveWritesOnlyWhatLoadsBack)
{
    struct Case
    {
        const char* name;
        std::function<void(ParametriVilgesa&)> change;
        bool saved;
    };
    // The refused names are those a load would change or reject. A line break would split the name
    // over two lines, and a carriage return at its end would be taken for part of a CR LF line
    // end.
    const Case cases[] = {
        {"line break in the bark name", [](ParametriVilgesa& p) { p.barkTextureFileName = "bark\nname.jpg"; }, false},
        {"leaf name ending in a carriage return", [](ParametriVilgesa& p) { p.leafTextureFileName = "leaf.png\r"; },
         false},
        {"carriage return inside the leaf name", [](ParametriVilgesa& p) { p.leafTextureFileName = "le\raf.png"; },
         false},
        {"bark name starting with a byte-order mark",
         [](ParametriVilgesa& p) { p.barkTextureFileName = "\xEF\xBB\xBF" "bark.jpg"; }, false},
        {"bark name longer than a tree file holds",
         [](ParametriVilgesa& p) { p.barkTextureFileName.assign(vilgo::MAX_TEXTURE_NAME_LENGTH + 1, 'b'); }, false},
        {"steep curve that overflows at six digits",
         [](ParametriVilgesa& p) {
             p.lengthScalingG.kontrolneTocke = {Tocka2D(0.12345551, 0), Tocka2D(0.12345749, 1.5e301)};
             p.lengthScalingW.kontrolneTocke = {Tocka2D(0, 1), Tocka2D(1, 1)};
             // The tables of this set are worked out before the save, from the unrounded points.
             // The refusal therefore has to come from the values as the file would hold them.
             p.recalculateRelativeParams();
         },
         false},
        {"curves whose tables are not finite already",
         [](ParametriVilgesa& p) {
             p.lengthScalingG.kontrolneTocke = {Tocka2D(0, 0), Tocka2D(1e-320, 1)};
             p.recalculateRelativeParams();
         },
         false},
        {"curve of more points than the designer makes",
         [](ParametriVilgesa& p) {
             p.kotVejitveW.kontrolneTocke.assign(vilgo::MAX_CURVE_POINTS + 1, Tocka2D(0.5, 0.5));
         },
         false},

        {"names with blanks, tabs and letters beyond ASCII",
         [](ParametriVilgesa& p) {
             p.barkTextureFileName = " lubje\t\xC4\x8D\xC5\xA1\xC5\xBE .jpg";
             p.leafTextureFileName = "list \xE2\x80\x94 leaf\t.png";
         },
         true},
        {"empty names", [](ParametriVilgesa& p) { p.barkTextureFileName = p.leafTextureFileName = ""; }, true},
    };
    const std::string name = path("kept.tree.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(name, "old contents\n");
        ParametriVilgesa p;
        c.change(p);
        testing::internal::CaptureStderr();
        // Set to the wrong answer beforehand, so that saveParameters must write the flag whether
        // it saves or refuses.
        bool refused = c.saved;
        const bool saved = p.saveParameters(name, &refused);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(refused, !c.saved);
        if (!c.saved) {
            EXPECT_NE(err.find("kept.tree.xml\" was not saved: "), std::string::npos) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_EQ(read(name), "old contents\n");
            // Only the old file may be there; a refused save must not leave a temporary one beside
            // it.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
            continue;
        }
        EXPECT_EQ(err, "");
        ParametriVilgesa q = different();
        ASSERT_TRUE(q.loadParameters(name, &refused));
        EXPECT_FALSE(refused);
        // A full comparison is possible here because the saved cases change only the names, and
        // the default numbers fit into six digits.
        compare(q, p);
    }
}
