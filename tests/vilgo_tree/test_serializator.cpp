// The geometry export writer: records, rings, number format and files that
// cannot be written.
#include "crs.h"
#include "support/gltest.h"

#include "vilgo/serializatordelckovvilgesa.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using vilgo::Presek;
using vilgo::SerializatorDelckovVilgesa;
using vilgo::Tocka;

namespace {

// Each test gets its own temporary folder and starts from an identity modelview matrix. The writer
// puts the points it builds through that matrix, so without the reset the expected coordinates
// would depend on what was loaded before.
class ExportTest : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    std::string path(const char* name) { return folder.filePath(name).toStdString(); }
    // Hidden files are listed too, so a leftover temporary file with a dotted name would show up.
    // Folders are not listed.
    QStringList folderContents() { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
};

// The tolerance is absolute, while the file keeps six significant digits: a value between 1 and 10
// can be off by up to 5e-6. Coordinates of 1 or more read back from a file are therefore compared
// only where they are short decimals such as 2.5.
void expectPoint(const Tocka& t, double x, double y, double z)
{
    EXPECT_NEAR(t.x, x, 1e-6);
    EXPECT_NEAR(t.y, y, 1e-6);
    EXPECT_NEAR(t.z, z, 1e-6);
}

} // namespace

TEST_F(ExportTest, FourPointSegmentRecord)
{
    SerializatorDelckovVilgesa s;
    EXPECT_FALSE(s.exportingToPoints);
    s.zacniSerializacijo(path("a.crs"), 4);
    // Length 2, half-width 1 at the bottom and 0.5 at the top. With no ring given, the writer
    // builds the bottom one itself at y 0.
    s.serializirajVejo(2.0, 1.0, 0.5, nullptr, 7);
    s.koncajSerializacijo();

    std::vector<Record> z = readCrs(path("a.crs"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].type, 'B');
    EXPECT_EQ(z[0].id, 7);
    ASSERT_EQ(z[0].points.size(), 16u);
    // Ring point k is (w, 0, w) turned by 90 k degrees about the axis.
    const double bottom[4][3] = {{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}};
    for (int k = 0; k < 4; ++k) {
        expectPoint(z[0].bottom(k), bottom[k][0], 0, bottom[k][2]);
        expectPoint(z[0].top(k), 0.5 * bottom[k][0], 2, 0.5 * bottom[k][2]);
    }
    // Side i: bottom (i+1), top (i+1), top i, bottom i.
    expectPoint(z[0].points[0], 1, 0, -1);
    expectPoint(z[0].points[1], 0.5, 2, -0.5);
    expectPoint(z[0].points[2], 0.5, 2, 0.5);
    expectPoint(z[0].points[3], 1, 0, 1);
    // Side 3 starts at index 4 * 3 = 12, and its bottom point 3 + 1 wraps round to ring point 0.
    expectPoint(z[0].points[12], 1, 0, 1); // the last side closes the ring
}

TEST_F(ExportTest, SixteenPointRingsAreEvenlySpaced)
{
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(path("b.crs"), 16);
    EXPECT_EQ(s.presekSpodaj.stTock, 16);
    EXPECT_EQ(s.presekZgoraj.stTock, 16);
    s.serializirajVejo(1.0, 0.2, 0.2, nullptr, 0);
    Presek top = s.getPresekZgoraj();
    s.koncajSerializacijo();

    ASSERT_EQ(top.stTock, 16);
    for (int k = 0; k < 16; ++k) {
        // The angle runs from the z axis towards x, in steps of 360 / 16 = 22.5 degrees. Point 0
        // gives 0.2 * sqrt(2) * sin 45 = 0.2 for both x and z, the same (w, w) corner as in a
        // four-point ring.
        double angle = (45.0 + 22.5 * k) * M_PI / 180.0; // point 0 at 45 degrees
        expectPoint(top.tocke[k], 0.2 * std::sqrt(2.0) * std::sin(angle), 1.0,
                      0.2 * std::sqrt(2.0) * std::cos(angle));
    }
    std::vector<Record> z = readCrs(path("b.crs"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].points.size(), 64u);
}

TEST_F(ExportTest, GivenBottomRingIsWrittenAsItIs)
{
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(path("c.crs"), 4);
    Presek p;
    p.stTock = 4;
    for (int k = 0; k < 4; ++k)
        p.tocke[k] = Tocka(10.0f + k, 20.0f, 30.0f);
    // The top ends up at 5 + 1 = 6, while the given bottom stays at y 20.
    glTranslatef(0, 5, 0); // the top ring follows the matrix, the given ring does not
    s.serializirajVejo(1.0, 0.5, 0.5, &p, 3);
    s.koncajSerializacijo();

    std::vector<Record> z = readCrs(path("c.crs"));
    ASSERT_EQ(z.size(), 1u);
    for (int k = 0; k < 4; ++k) {
        expectPoint(z[0].bottom(k), 10 + k, 20, 30);
        EXPECT_NEAR(z[0].top(k).y, 6.0, 1e-6);
    }
}

TEST_F(ExportTest, LeafRecordHoldsTheFourCorners)
{
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(path("d.crs"), 4);
    // The leaf lies flat around (1, 2, 3), its corners 0.5 away along +x, -z, -x and +z in that
    // order.
    glTranslatef(1, 2, 3);
    s.serializirajList(0.5, 12);
    s.koncajSerializacijo();
    // The matrix is left as it was.
    EXPECT_FLOAT_EQ(gl->modelview()[12], 1.0f);

    std::vector<Record> z = readCrs(path("d.crs"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].type, 'L');
    EXPECT_EQ(z[0].id, 12);
    ASSERT_EQ(z[0].points.size(), 4u);
    expectPoint(z[0].points[0], 1.5, 2, 3);
    expectPoint(z[0].points[1], 1, 2, 2.5);
    expectPoint(z[0].points[2], 0.5, 2, 3);
    expectPoint(z[0].points[3], 1, 2, 3.5);
}

TEST_F(ExportTest, NumbersHaveSixSignificantDigits)
{
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(path("e.crs"), 4);
    // One value is rounded, one is large enough for an exponent and one small enough; the next
    // point shows that trailing zeros are dropped.
    Tocka t(0.1234567f, 12345678.0f, 1e-7f);
    s.addPointToLWO(t);
    Tocka u(5.0f, -0.5f, 0.0f);
    s.addPointToLWO(u);
    s.koncajSerializacijo();
    EXPECT_EQ(readFile(path("e.crs")), "0.123457 1.23457e+07 1e-07\n5 -0.5 0\n");
}

TEST_F(ExportTest, ReplacesAnExistingFileWholeAndLeavesNoTemporaryFile)
{
    {
        // Far longer than one leaf record, so old bytes left behind the new ones would be noticed.
        // The block closes the stream before the export starts.
        std::ofstream f(path("f.crs"));
        f << std::string(10000, 'x');
    }
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(path("f.crs"), 4);
    s.serializirajList(1.0, 0);
    // Until the export ends the old file is untouched.
    EXPECT_EQ(readFile(path("f.crs")).size(), 10000u);
    s.koncajSerializacijo();
    EXPECT_EQ(count(readCrs(path("f.crs")), 'L'), 1);
    EXPECT_EQ(folderContents(), QStringList{"f.crs"});
}

TEST_F(ExportTest, TargetThatCannotBeWrittenGetsNothing)
{
    // One writer goes through every failed target, so the last export also shows that no failure
    // carries over.
    SerializatorDelckovVilgesa s;

    // A missing folder.
    s.zacniSerializacijo(path("ni/mape.crs"), 4);
    s.serializirajVejo(1.0, 0.1, 0.1, nullptr, 0);
    s.serializirajList(0.1, 0);
    s.koncajSerializacijo();
    EXPECT_FALSE(QFile::exists(folder.filePath("ni/mape.crs")));

    // A folder in place of the file, and a read-only file.
    ASSERT_TRUE(QDir(folder.path()).mkdir("mapa.crs"));
    s.zacniSerializacijo(path("mapa.crs"), 4);
    s.serializirajList(0.1, 0);
    s.koncajSerializacijo();
    EXPECT_TRUE(QFileInfo(folder.filePath("mapa.crs")).isDir());

    {
        std::ofstream f(path("ro.crs"));
        f << "old\n";
    }
    ASSERT_EQ(chmod(path("ro.crs").c_str(), 0444), 0);
    // Root passes the write check despite mode 0444, so the refusal can't be tested there.
    if (access(path("ro.crs").c_str(), W_OK) != 0) { // not when run as root
        s.zacniSerializacijo(path("ro.crs"), 4);
        s.serializirajList(0.1, 0);
        s.koncajSerializacijo();
        EXPECT_EQ(readFile(path("ro.crs")), "old\n");
    }
    // The folder mapa.crs still exists but is filtered out of the listing.
    EXPECT_EQ(folderContents(), QStringList{"ro.crs"});

    // The writer is usable again afterwards.
    s.zacniSerializacijo(path("g.crs"), 4);
    s.serializirajList(0.1, 5);
    s.koncajSerializacijo();
    EXPECT_EQ(count(readCrs(path("g.crs")), 'L', 5), 1);
}

TEST_F(ExportTest, UnfinishedExportLeavesNothingBehind)
{
    {
        // The block destroys the writer with its export still open; neither h.crs nor a temporary
        // file may remain.
        SerializatorDelckovVilgesa s;
        s.zacniSerializacijo(path("h.crs"), 4);
        s.serializirajList(0.1, 0);
    }
    EXPECT_TRUE(folderContents().isEmpty());
}

TEST_F(ExportTest, RingSizeIsHeldToTheRingCapacity)
{
    SerializatorDelckovVilgesa s;
    // 99 is cut to 16, the size of the largest ring, and 0 is raised to 1.
    s.zacniSerializacijo(path("i.crs"), 99);
    EXPECT_EQ(s.stTock, 16);
    s.zacniSerializacijo(path("i.crs"), 0);
    EXPECT_EQ(s.stTock, 1);
    s.koncajSerializacijo();
}
