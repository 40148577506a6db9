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

// Fixture that gives each test its own temporary folder and an identity modelview matrix. The
// writer puts its points through the current matrix, so a test starting from any other matrix
// would see shifted coordinates.
class Izvoz : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        ASSERT_TRUE(mapa.isValid());
        // These GL calls come after the base set-up because they need a current context. Modelview
        // mode stays selected, so a later glTranslatef in a test moves the exported geometry.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    std::string pot(const char* ime) { return mapa.filePath(ime).toStdString(); }
    // Hidden entries are listed so that a leftover temporary file with a dot name is noticed too.
    // Subfolders are not listed.
    QStringList vsebinaMape() { return QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir mapa;
};

void pricakujTocko(const Tocka& t, double x, double y, double z)
{
    EXPECT_NEAR(t.x, x, 1e-6);
    EXPECT_NEAR(t.y, y, 1e-6);
    EXPECT_NEAR(t.z, z, 1e-6);
}

} // namespace

TEST_F(Izvoz, FourPointSegmentRecord)
{
    SerializatorDelckovVilgesa s;
    EXPECT_FALSE(s.exportingToPoints);
    s.zacniSerializacijo(pot("a.crs"), 4);
    // Length 2, half-width 1 at the bottom and 0.5 at the top, no given bottom ring, id 7.
    s.serializirajVejo(2.0, 1.0, 0.5, nullptr, 7);
    s.koncajSerializacijo();

    std::vector<Zapis> z = preberiCrs(pot("a.crs"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].tip, 'B');
    EXPECT_EQ(z[0].id, 7);
    ASSERT_EQ(z[0].tocke.size(), 16u);
    // Ring point k is (w, 0, w) turned by 90 k degrees about the axis.
    const double dno[4][3] = {{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}};
    for (int k = 0; k < 4; ++k) {
        pricakujTocko(z[0].dno(k), dno[k][0], 0, dno[k][2]);
        pricakujTocko(z[0].vrh(k), 0.5 * dno[k][0], 2, 0.5 * dno[k][2]);
    }
    // Side i: bottom (i+1), top (i+1), top i, bottom i.
    pricakujTocko(z[0].tocke[0], 1, 0, -1);
    pricakujTocko(z[0].tocke[1], 0.5, 2, -0.5);
    pricakujTocko(z[0].tocke[2], 0.5, 2, 0.5);
    pricakujTocko(z[0].tocke[3], 1, 0, 1);
    // With four points per side, side 3 starts at index 12, and its first point is bottom point (3
    // + 1) % 4 = 0.
    pricakujTocko(z[0].tocke[12], 1, 0, 1); // the last side closes the ring
}

TEST_F(Izvoz, SixteenPointRingsAreEvenlySpaced)
{
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(pot("b.crs"), 16);
    EXPECT_EQ(s.presekSpodaj.stTock, 16);
    EXPECT_EQ(s.presekZgoraj.stTock, 16);
    s.serializirajVejo(1.0, 0.2, 0.2, nullptr, 0);
    // Taken from the writer, not the file, so these points have not been rounded to six digits.
    Presek vrh = s.getPresekZgoraj();
    s.koncajSerializacijo();

    ASSERT_EQ(vrh.stTock, 16);
    for (int k = 0; k < 16; ++k) {
        // Half-width 0.2 puts point 0 at (0.2, 0.2), hence the radius 0.2 * sqrt(2). Point 2 is at
        // 90 degrees: x is about 0.283 and z is 0.
        double kot = (45.0 + 22.5 * k) * M_PI / 180.0; // point 0 at 45 degrees
        pricakujTocko(vrh.tocke[k], 0.2 * std::sqrt(2.0) * std::sin(kot), 1.0,
                      0.2 * std::sqrt(2.0) * std::cos(kot));
    }
    std::vector<Zapis> z = preberiCrs(pot("b.crs"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].tocke.size(), 64u);
}

TEST_F(Izvoz, GivenBottomRingIsWrittenAsItIs)
{
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(pot("c.crs"), 4);
    Presek p;
    p.stTock = 4;
    // The points lie on one line, x from 10 to 13, a shape no width could produce, so finding them
    // in the file proves they were copied.
    for (int k = 0; k < 4; ++k)
        p.tocke[k] = Tocka(10.0f + k, 20.0f, 30.0f);
    glTranslatef(0, 5, 0); // the top ring follows the matrix, the given ring does not
    s.serializirajVejo(1.0, 0.5, 0.5, &p, 3);
    s.koncajSerializacijo();

    std::vector<Zapis> z = preberiCrs(pot("c.crs"));
    ASSERT_EQ(z.size(), 1u);
    for (int k = 0; k < 4; ++k) {
        pricakujTocko(z[0].dno(k), 10 + k, 20, 30);
        // Length 1 plus the translation of 5.
        EXPECT_NEAR(z[0].vrh(k).y, 6.0, 1e-6);
    }
}

TEST_F(Izvoz, LeafRecordHoldsTheFourCorners)
{
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(pot("d.crs"), 4);
    glTranslatef(1, 2, 3);
    // The corners lie 0.5 from the translated origin (1, 2, 3), in the order +x, -z, -x, +z.
    s.serializirajList(0.5, 12);
    s.koncajSerializacijo();
    // The matrix is left as it was.
    EXPECT_FLOAT_EQ(gl->modelview()[12], 1.0f);

    std::vector<Zapis> z = preberiCrs(pot("d.crs"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].tip, 'L');
    EXPECT_EQ(z[0].id, 12);
    ASSERT_EQ(z[0].tocke.size(), 4u);
    pricakujTocko(z[0].tocke[0], 1.5, 2, 3);
    pricakujTocko(z[0].tocke[1], 1, 2, 2.5);
    pricakujTocko(z[0].tocke[2], 0.5, 2, 3);
    pricakujTocko(z[0].tocke[3], 1, 2, 3.5);
}

TEST_F(Izvoz, NumbersHaveSixSignificantDigits)
{
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(pot("e.crs"), 4);
    Tocka t(0.1234567f, 12345678.0f, 1e-7f);
    s.addPointToLWO(t);
    Tocka u(5.0f, -0.5f, 0.0f);
    s.addPointToLWO(u);
    s.koncajSerializacijo();
    // The points were added without a record header, so the raw text is compared instead of parsed
    // records.
    EXPECT_EQ(preberiDatoteko(pot("e.crs")), "0.123457 1.23457e+07 1e-07\n5 -0.5 0\n");
}

TEST_F(Izvoz, ReplacesAnExistingFileWholeAndLeavesNoTemporaryFile)
{
    {
        std::ofstream f(pot("f.crs"));
        // Far longer than the new record, so overwriting without truncation would leave a tail of
        // x's.
        f << std::string(10000, 'x');
    }
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(pot("f.crs"), 4);
    s.serializirajList(1.0, 0);
    // Until the export ends the old file is untouched.
    EXPECT_EQ(preberiDatoteko(pot("f.crs")).size(), 10000u);
    s.koncajSerializacijo();
    EXPECT_EQ(prestej(preberiCrs(pot("f.crs")), 'L'), 1);
    EXPECT_EQ(vsebinaMape(), QStringList{"f.crs"});
}

TEST_F(Izvoz, TargetThatCannotBeWrittenGetsNothing)
{
    SerializatorDelckovVilgesa s;

    // A missing folder.
    s.zacniSerializacijo(pot("ni/mape.crs"), 4);
    // After a failed start the remaining calls must still be harmless, since the caller makes them
    // regardless.
    s.serializirajVejo(1.0, 0.1, 0.1, nullptr, 0);
    s.serializirajList(0.1, 0);
    s.koncajSerializacijo();
    EXPECT_FALSE(QFile::exists(mapa.filePath("ni/mape.crs")));

    // A folder in place of the file, and a read-only file.
    ASSERT_TRUE(QDir(mapa.path()).mkdir("mapa.crs"));
    s.zacniSerializacijo(pot("mapa.crs"), 4);
    s.serializirajList(0.1, 0);
    s.koncajSerializacijo();
    EXPECT_TRUE(QFileInfo(mapa.filePath("mapa.crs")).isDir());

    {
        std::ofstream f(pot("ro.crs"));
        f << "old\n";
    }
    // Renaming a new file over this one would need write permission on the folder only, so the
    // writer has to respect the mode of the file itself.
    ASSERT_EQ(chmod(pot("ro.crs").c_str(), 0444), 0);
    if (access(pot("ro.crs").c_str(), W_OK) != 0) { // not when run as root
        s.zacniSerializacijo(pot("ro.crs"), 4);
        s.serializirajList(0.1, 0);
        s.koncajSerializacijo();
        EXPECT_EQ(preberiDatoteko(pot("ro.crs")), "old\n");
    }
    // The folder mapa.crs is filtered out of this listing, so ro.crs alone means the failed
    // exports left no temporary files.
    EXPECT_EQ(vsebinaMape(), QStringList{"ro.crs"});

    // The writer is usable again afterwards.
    s.zacniSerializacijo(pot("g.crs"), 4);
    s.serializirajList(0.1, 5);
    s.koncajSerializacijo();
    EXPECT_EQ(prestej(preberiCrs(pot("g.crs")), 'L', 5), 1);
}

TEST_F(Izvoz, UnfinishedExportLeavesNothingBehind)
{
    {
        // The inner scope destroys the writer without koncajSerializacijo, so destruction must
        // discard the pending export and not publish it.
        SerializatorDelckovVilgesa s;
        s.zacniSerializacijo(pot("h.crs"), 4);
        s.serializirajList(0.1, 0);
    }
    EXPECT_TRUE(vsebinaMape().isEmpty());
}

TEST_F(Izvoz, RingSizeIsHeldToTheRingCapacity)
{
    SerializatorDelckovVilgesa s;
    s.zacniSerializacijo(pot("i.crs"), 99);
    EXPECT_EQ(s.stTock, 16);
    // Starts again while the first export is still open, so a start must cope with an unfinished
    // one. The size is held to 1..16: 99 becomes 16 and 0 becomes 1.
    s.zacniSerializacijo(pot("i.crs"), 0);
    EXPECT_EQ(s.stTock, 1);
    s.koncajSerializacijo();
}
