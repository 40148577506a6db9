/*
 * Saves simulations to text files, loads them back and checks the layout, the round trip, the
 * refusal of unsound input and reading through a pipe. A helper fills a small simulation, the
 * fixture saves it in a temporary folder and returns the text, and comparing two such texts shows
 * whether the saved state changed. State that the text does not hold, such as the graphs and the
 * plantable list, is compared on its own. Loading is all or nothing: a refused file must leave the
 * simulation as it was.
 */
#include "simfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using ecosystem::CEcosystemSimulation;
using ecosystem::Tocka2i;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

using simtest::readFile;
using simtest::writeFile;

std::vector<std::string> vrstice(const std::string& besedilo)
{
    // A newline at the very end adds no empty element, so text with and without it splits the same
    // way. That is why the layout test looks at the last character separately.
    std::vector<std::string> v;
    std::stringstream s(besedilo);
    for (std::string l; std::getline(s, l);)
        v.push_back(l);
    return v;
}

std::vector<int> stevila(const CEcosystemSimulation& sim)
{
    std::vector<int> n;
    for (const CVrstaRastlin& v : sim.rastlinskeVrste)
        n.push_back(static_cast<int>(v.ziviPrimerkiTeVrste.size()));
    return n;
}

class SimFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test goes on without its
        // folder.
        ASSERT_TRUE(mapa.isValid());
        teren = simtest::nagib();
    }

    std::string pot(const char* ime) const { return QDir(mapa.path()).filePath(ime).toStdString(); }

    // Saves quietly and returns the file's text.
    std::string shrani(CEcosystemSimulation& sim, const char* ime = "tmp.sim")
    {
        // gtest allows one capture of a stream at a time, so each capture has to be ended by its
        // Get call before the next begins. A test must therefore not call this helper while it is
        // capturing stdout itself.
        CaptureStdout();
        sim.saveSimulation(pot(ime));
        GetCapturedStdout();
        return readFile(pot(ime));
    }

    // Removes the folder with everything in it when the fixture is destroyed.
    QTemporaryDir mapa;
    std::unique_ptr<ecosystem::data::CTerrainData> teren;
};

// A simulation with two species: the first with three plants, the second
// with one, some pending plants and seeds of its own.
void napolniMalo(CEcosystemSimulation& sim, ecosystem::data::CTerrainData& t)
{
    simtest::pripraviRocno(sim, t, 2);
    sim.simulationStepNr = 7;
    const Tocka2i celice[] = {{30, 30}, {31, 30}, {40, 45}, {60, 70}};
    for (int i = 0; i < 4; ++i) {
        // The first three cells go to species 0 and the fourth to species 1.
        CVrstaRastlin& v = sim.rastlinskeVrste[i < 3 ? 0 : 1];
        v.dodajNovPrimerek(sim.rastlinePoTerenu, celice[i], simtest::sredina(t, celice[i].x, celice[i].y));
        CRastlina& r = v.ziviPrimerkiTeVrste.back();
        // Each plant gets its own values, ages 3 to 6 and sizes 0.1 to 0.4, so plants mixed up by
        // saving or loading would show.
        r.trenutnaStarost = 3 + i;
        r.trenutnaVelikost = 0.1f * (i + 1);
        r.trenutniRadij = r.trenutnaVelikost;
        r.trenutnaMoc = 0.05f * (i + 1);
        r.prodornost = 0.9f;
    }
    sim.rastlinskeVrste[0].komulacijaPrihajajocihRastlin = 0.25f;
    sim.rastlinskeVrste[1].komulacijaPrihajajocihRastlin = 0.75f;
    // The last seed is 2^33 - 1, the largest 33-bit state. Passing it through a 32-bit type would
    // lose its top bit.
    sim.setRandomGeneratorSeeds({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 8589934591ull});
}

} // namespace

TEST_F(SimFile, LayoutOfTheFile)
{
    CEcosystemSimulation sim;
    simtest::pripraviRocno(sim, *teren, 5);
    sim.simulationStepNr = 12;
    CVrstaRastlin& v = sim.rastlinskeVrste[0];
    for (int i = 0; i < 2; ++i)
        v.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(30 + i, 40), vilgo::Tocka(12.3456789f, 0.0000123f, 2000));
    CRastlina& r = v.ziviPrimerkiTeVrste.front();
    r.id = 17;
    r.trenutnaStarost = 4;
    r.trenutnaVelikost = 0.5f;
    r.trenutniRadij = 0.25f;
    r.prodornost = 1;
    r.trenutnaMoc = 1234567.0f;
    r.strminaTukaj = 0;
    r.vlaznostTukaj = 0.75f;
    r.sonceTukaj = 0.125f;
    r.veterTukaj = 1;
    r.visinaTukajNormNadVodo = -0.5f;
    r.umreNaKoraku = 24;
    sim.rastlinskeVrste[4].komulacijaPrihajajocihRastlin = 0.7f;
    sim.setRandomGeneratorSeeds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 4770526761ull});

    CaptureStdout();
    sim.saveSimulation(pot("a.sim"));
    // The message is compared character for character, so a change to its wording has to be made
    // here too.
    EXPECT_EQ(GetCapturedStdout(), "Simulation @ step 12successfouly saved\n");

    const std::string besedilo = readFile(pot("a.sim"));
    ASSERT_FALSE(besedilo.empty());
    EXPECT_EQ(besedilo.back(), '\n');
    const std::vector<std::string> v2 = vrstice(besedilo);
    // The eleven lines are the step, the number of species, a count and two plants for the first
    // species, four zero counts, the pending plants with the seeds, and the plant area.
    ASSERT_EQ(v2.size(), 11u);
    EXPECT_EQ(v2[0], "12");
    EXPECT_EQ(v2[1], "5");
    EXPECT_EQ(v2[2], "2");
    // Values are written with six significant digits, so 12.3456789 becomes 12.3457 and 1234567
    // becomes 1.23457e+06. Loading a file therefore gives rounded values.
    EXPECT_EQ(v2[3], "30\t40\t12.3457\t1.23e-05\t2000\t17\t4\t0.5\t0.25\t1\t1.23457e+06\t0\t0.75\t0.125\t1\t-0.5\t24");
    EXPECT_EQ(v2[4].substr(0, 6), "31\t40\t");
    // Sixteen tabs separate 17 fields and none follows the last. The line with the pending plants
    // and seeds does end in a tab.
    EXPECT_EQ(std::count(v2[4].begin(), v2[4].end(), '\t'), 16);
    for (int i = 5; i < 9; ++i)
        EXPECT_EQ(v2[i], "0");
    EXPECT_EQ(v2[9], "0\t0\t0\t0\t0.7\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t4770526761\t");
    EXPECT_EQ(v2[10], "25\t75\t25\t75");
}

TEST_F(SimFile, ReadingBackRestoresEverythingTheFileHolds)
{
    CEcosystemSimulation a;
    napolniMalo(a, *teren);
    // The limits move away from the terrain's initial ones, so b can only get them from the file.
    // The plants now lie outside the area and must still be loaded.
    teren->lupaXmin = 10;
    teren->lupaXmax = 20;
    teren->lupaYmin = 12;
    teren->lupaYmax = 22;
    const std::string prvic = shrani(a, "a.sim");
    const std::vector<int> idji = {a.rastlinskeVrste[0].ziviPrimerkiTeVrste.front().id,
                                   a.rastlinskeVrste[1].ziviPrimerkiTeVrste.front().id};

    auto drugiTeren = simtest::nagib();
    CEcosystemSimulation b;
    simtest::pripraviRocno(b, *drugiTeren, 2);
    // The file does not hold this plant, so its cell must be empty after the load.
    b.rastlinskeVrste[0].dodajNovPrimerek(b.rastlinePoTerenu, Tocka2i(50, 50), simtest::sredina(*drugiTeren, 50, 50));
    const size_t tockPrej = (*b.getEntitiesStatistics()->getGrafiStevilaRastlin()).size();
    EXPECT_EQ(tockPrej, 0u);

    CaptureStdout();
    b.loadSimulation(pot("a.sim"));
    EXPECT_EQ(GetCapturedStdout(), "Simulation @ step 7 with 4 plants successfouly loaded\n");
    EXPECT_EQ(b.simulationStepNr, 7);
    EXPECT_EQ(stevila(b), (std::vector<int>{3, 1}));
    EXPECT_EQ(b.rastlinskeVrste[0].ziviPrimerkiTeVrste.front().id, idji[0]);
    EXPECT_EQ(b.rastlinskeVrste[1].ziviPrimerkiTeVrste.front().id, idji[1]);
    EXPECT_EQ(b.rastlinskeVrste[1].ziviPrimerkiTeVrste.front().vrstaRastline, &b.rastlinskeVrste[1]);
    EXPECT_EQ(b.getRandomGeneratorSeeds(), a.getRandomGeneratorSeeds());
    EXPECT_EQ(b.rastlinskeVrste[1].komulacijaPrihajajocihRastlin, 0.75f);
    EXPECT_EQ(drugiTeren->lupaXmin, 10);
    EXPECT_EQ(drugiTeren->lupaYmax, 22);
    // The plantable list follows the loaded plant area.
    EXPECT_EQ(drugiTeren->nonWaterIndexes.size(), 100u);
    // Columns 10 to 19 and rows 12 to 21 make the 100 cells, as the upper limits are left out. The
    // first is row 12, column 10, index 1210.
    EXPECT_EQ(drugiTeren->nonWaterIndexes.front(), 12 * 100 + 10);
    // The grid holds exactly the loaded plants.
    EXPECT_TRUE(b.rastlinePoTerenu[50 * 100 + 50].empty());
    ASSERT_EQ(b.rastlinePoTerenu[30 * 100 + 31].size(), 1u);
    // The grid stores addresses, so it must point at the plants in b's own list and not at copies
    // used while loading.
    EXPECT_EQ(b.rastlinePoTerenu[30 * 100 + 31][0], &*std::next(b.rastlinskeVrste[0].ziviPrimerkiTeVrste.begin()));
    // One more living point per species, log rebuilt with zero times.
    const auto& grafi = *b.getEntitiesStatistics()->getGrafiStevilaRastlin();
    ASSERT_EQ(grafi.size(), 2u);
    EXPECT_EQ(grafi[0]->kontrolneTocke.back().y, 3.0);
    EXPECT_EQ(b.getEntitiesStatistics()->getLogText().rfind("@7: time(render_all)=0", 0), 0u);

    // Writing the loaded state again gives the same file.
    EXPECT_EQ(shrani(b, "b.sim"), prvic);
}

TEST_F(SimFile, ALoadedSimulationContinuesLikeTheOneThatWroteIt)
{
    // The file does not hold the seed accumulation factors or the dominance
    // flags, and it rounds its values; the writer reads its own file back so
    // that both continue from the very same state.
    std::vector<float> semena;
    std::vector<std::vector<int>> nepretrgano;
    {
        // This scope ends a before b exists. The planting streams are static, so two simulations
        // stepping in turn would take numbers from each other; a's counts are recorded first and
        // compared later.
        CEcosystemSimulation a;
        a.setTerrainData(*teren);
        for (int k = 0; k < 40; ++k)
            a.simulateNextStep();
        shrani(a, "40.sim");
        CaptureStdout();
        a.loadSimulation(pot("40.sim"));
        GetCapturedStdout();
        // Taken after the reload and before the next step, because these are the factors the 20
        // recorded steps start from.
        for (const CVrstaRastlin& v : a.rastlinskeVrste)
            semena.push_back(v.komulacijaSemen);
        for (int k = 0; k < 20; ++k) {
            a.simulateNextStep();
            nepretrgano.push_back(stevila(a));
        }
    }
    int skupaj = 0;
    for (int n : nepretrgano.back())
        skupaj += n;
    // Keeps the comparison meaningful: runs with hardly any plants could agree by chance.
    ASSERT_GT(skupaj, 100);

    CEcosystemSimulation b;
    b.setTerrainData(*teren);
    // One step beforehand makes the load replace a state already in motion instead of a fresh one.
    b.simulateNextStep();
    CaptureStdout();
    b.loadSimulation(pot("40.sim"));
    GetCapturedStdout();
    ASSERT_EQ(b.simulationStepNr, 40);
    for (size_t i = 0; i < semena.size(); ++i)
        b.rastlinskeVrste[i].komulacijaSemen = semena[i];
    for (int k = 0; k < 20; ++k) {
        b.simulateNextStep();
        // Stops at the first step that differs, since every later step builds on it.
        ASSERT_EQ(stevila(b), nepretrgano[k]) << "step " << b.simulationStepNr;
    }
}

TEST_F(SimFile, UnsoundFilesAreRefusedAndChangeNothing)
{
    CEcosystemSimulation pisec;
    napolniMalo(pisec, *teren);
    const std::string dobra = shrani(pisec, "dobra.sim");
    const std::vector<std::string> v = vrstice(dobra);
    ASSERT_EQ(v.size(), 10u);  // 7, 2, 3, three plants, 1, one plant, pending and seeds, area

    // Rebuilds the sound file with one tab-separated field replaced, line and field counted from
    // 0. The new text may contain a tab itself, which is how the area line gets a fifth value.
    // Splitting drops the empty piece after a final tab, so an edited seed line ends without one.
    auto zamenjaj = [&](size_t vrstica, int polje, const std::string& novo) {
        std::vector<std::string> kopija = v;
        std::vector<std::string> polja;
        std::stringstream s(kopija[vrstica]);
        for (std::string p; std::getline(s, p, '\t');)
            polja.push_back(p);
        polja[polje] = novo;
        std::string l;
        for (size_t i = 0; i < polja.size(); ++i)
            l += (i ? "\t" : "") + polja[i];
        kopija[vrstica] = l;
        std::string izhod;
        for (const std::string& k : kopija)
            izhod += k + "\n";
        return izhod;
    };

    // The last member is a fragment looked for in the error text, so that a case with a specific
    // message has to fail for that very reason.
    struct Primer { const char* opis; std::string vsebina; const char* sporocilo; };
    // A step or age of 1000000000 leaves 1147483647 further steps before the largest int. The
    // limit on pending plants equals the 100 * 100 cells of the grid, so 10000.5 is already too
    // much. The huge count announces two billion plants but is followed by a single line of three
    // fields.
    const Primer primeri[] = {
        {"empty", "", "Number of species size mismatch!"},
        {"four species", "7\n4\n", "Number of species size mismatch!"},
        {"cut inside a plant line", dobra.substr(0, dobra.find(v[4]) + 10), "refused"},
        {"cut before the plant area", dobra.substr(0, dobra.size() - v[9].size() - 1), "refused"},
        {"cut inside the seeds", dobra.substr(0, dobra.find(v[8]) + v[8].size() / 2), "refused"},
        {"not a number", zamenjaj(3, 9, "abc"), "refused"},
        {"number with trailing text", zamenjaj(3, 6, "5x"), "refused"},
        {"not a finite number", zamenjaj(5, 7, "nan"), "refused"},
        {"column beyond the grid", zamenjaj(3, 0, "100"), "refused"},
        {"row before the grid", zamenjaj(7, 1, "-1"), "refused"},
        {"negative vigour", zamenjaj(4, 9, "-0.5"), "refused"},
        {"negative pending plants", zamenjaj(8, 1, "-2"), "refused"},
        {"plant area beyond the grid", zamenjaj(9, 1, "101"), "refused"},
        {"plant area below the grid", zamenjaj(9, 2, "-1"), "refused"},
        {"huge plant count", "7\n2\n2000000000\n1\t2\t3\n", "refused"},
        {"negative step", zamenjaj(0, 0, "-1"), "refused"},
        // The whole file is the data.
        {"words after the plant area", dobra + "and more\n", "more after the plant area"},
        {"the file written twice", dobra + dobra, "more after the plant area"},
        {"a fifth plant-area value", zamenjaj(9, 3, "75\t75"), "more after the plant area"},
        // Values whose next steps would overflow.
        {"step at the largest int", zamenjaj(0, 0, "2147483647"), "step number is above 1000000000"},
        {"step just beyond the bound", zamenjaj(0, 0, "1000000001"), "step number is above 1000000000"},
        {"age at the largest int", zamenjaj(3, 6, "2147483647"), "older than 1000000000"},
        // Pending plants no grid could hold.
        {"ten million pending plants", zamenjaj(8, 0, "1e+07"), "pending plants is above 10000"},
        {"pending plants past a float's whole numbers", zamenjaj(8, 1, "16777217"), "pending plants is above 10000"},
        {"pending plants just beyond the grid", zamenjaj(8, 1, "10000.5"), "pending plants is above 10000"},
    };

    CEcosystemSimulation sim;
    auto drugiTeren = simtest::nagib();
    napolniMalo(sim, *drugiTeren);
    // The plants are filled in just as in the sound file, so step 3 instead of 7 makes a partly
    // applied load visible in the saved text.
    sim.simulationStepNr = 3;
    const std::string prej = shrani(sim, "prej.sim");
    // Graph points and the plantable list are not part of the saved text, so they are remembered
    // separately.
    const size_t tockPrej = (*sim.getEntitiesStatistics()->getGrafiStevilaRastlin()).size();
    const std::vector<int> seznamPrej = drugiTeren->nonWaterIndexes;

    for (const Primer& p : primeri) {
        writeFile(pot("slaba.sim"), p.vsebina);
        CaptureStdout();
        CaptureStderr();
        EXPECT_FALSE(sim.loadSimulation(pot("slaba.sim"))) << p.opis;
        const std::string izhod = GetCapturedStdout();
        const std::string napaka = GetCapturedStderr();
        EXPECT_NE(napaka.find(p.sporocilo), std::string::npos) << p.opis << ": " << napaka;
        // One newline means one message: the loader has to stop at the first problem and not
        // report those that follow from it.
        EXPECT_EQ(std::count(napaka.begin(), napaka.end(), '\n'), 1) << p.opis << ": " << napaka;
        EXPECT_EQ(izhod, "") << p.opis;
        EXPECT_EQ(shrani(sim, "potem.sim"), prej) << p.opis;
        EXPECT_EQ((*sim.getEntitiesStatistics()->getGrafiStevilaRastlin()).size(), tockPrej) << p.opis;
        EXPECT_EQ(drugiTeren->nonWaterIndexes, seznamPrej) << p.opis;
    }

    // A file that cannot be opened is refused the same way.
    CaptureStderr();
    EXPECT_FALSE(sim.loadSimulation(pot("ni.sim")));
    // The message is the one the empty file gets above, because in both cases no species count can
    // be read.
    EXPECT_EQ(GetCapturedStderr(), "Number of species size mismatch!\n");
    EXPECT_EQ(shrani(sim, "potem.sim"), prej);

    // A file far larger than any simulation writes is not read at all.
    {
        QFile velika(QString::fromStdString(pot("velika.sim")));
        // The first lines are right for two species, so size is the reason to refuse. The resize
        // extends the file to one byte over 2^30 without writing those bytes here, and the end of
        // the block closes it before the load.
        ASSERT_TRUE(velika.open(QIODevice::WriteOnly));
        velika.write("7\n2\n");
        ASSERT_TRUE(velika.resize((qint64(1) << 30) + 1));
    }
    CaptureStderr();
    EXPECT_FALSE(sim.loadSimulation(pot("velika.sim")));
    EXPECT_NE(GetCapturedStderr().find("too large"), std::string::npos);
    EXPECT_EQ(shrani(sim, "potem.sim"), prej);
    QFile::remove(QString::fromStdString(pot("velika.sim")));

    // A device reports no size and never ends: the read itself is bounded.
    CaptureStderr();
    EXPECT_FALSE(sim.loadSimulation("/dev/zero"));
    EXPECT_NE(GetCapturedStderr().find("too large"), std::string::npos);
    EXPECT_EQ(shrani(sim, "potem.sim"), prej);

    // The sound file itself is taken.
    CaptureStdout();
    // The same simulation takes this file after all the refusals, so none of them left anything
    // behind that blocks a later load.
    EXPECT_TRUE(sim.loadSimulation(pot("dobra.sim")));
    EXPECT_EQ(GetCapturedStdout(), "Simulation @ step 7 with 4 plants successfouly loaded\n");
}

// A file is read once, in pieces: through a pipe that hands it over in
// pieces of any size, it is taken as from disk, and cut off it is refused.
TEST_F(SimFile, AFileThatComesThroughAPipeInSmallPiecesIsTakenWhole)
{
    CEcosystemSimulation pisec;
    napolniMalo(pisec, *teren);
    for (int k = 0; k < 3000; ++k) {
        // Fills 30 rows of 100 columns, 3000 different cells. With the four plants from the helper
        // this gives the 3004 in the message below.
        const Tocka2i c(k % 100, k / 100);
        pisec.rastlinskeVrste[k % 2].dodajNovPrimerek(pisec.rastlinePoTerenu, c, simtest::sredina(*teren, c.x, c.y));
    }
    const std::string dobra = shrani(pisec, "dobra.sim");
    // The text must exceed what a pipe can hold, by default 64 KiB on Linux. The writer then has
    // to wait for the loader and cannot close the pipe before the loader has opened it.
    ASSERT_GT(dobra.size(), 200000u);

    auto drugiTeren = simtest::nagib();
    CEcosystemSimulation sim;
    napolniMalo(sim, *drugiTeren);
    const std::string prej = shrani(sim, "prej.sim");

    const std::string cev = pot("cev");
    ASSERT_EQ(mkfifo(cev.c_str(), 0600), 0);
    // A writer that sends a thousand bytes at a time. Held open for reading
    // too, the pipe is open before the reader comes and waits for no one.
    auto poslji = [&](const std::string& besedilo) {
        // This descriptor counts as a reader too, so a write waits instead of failing when nobody
        // else reads. The thread therefore finishes only if the loader takes in the whole text.
        const int fd = open(cev.c_str(), O_RDWR);
        // The text is captured by value because the argument may be a temporary that is gone once
        // this call returns.
        return std::thread([fd, besedilo] {
            for (size_t i = 0; i < besedilo.size();) {
                // A write may take fewer bytes than offered, so the loop moves on by what was
                // taken. A call interrupted by a signal is repeated.
                const ssize_t n = write(fd, besedilo.data() + i, std::min<size_t>(1000, besedilo.size() - i));
                if (n > 0)
                    i += static_cast<size_t>(n);
                else if (errno != EINTR)
                    break;
            }
            // Closing the last writing end is what gives the loader its end of file; with the pipe
            // left open it would go on waiting.
            close(fd);
        });
    };

    // The missing 1000 bytes cover the area, the pending plants with the seeds and several plant
    // lines, so the second species has fewer lines than its count announces.
    std::thread pisalec = poslji(dobra.substr(0, dobra.size() - 1000));
    CaptureStdout();
    CaptureStderr();
    EXPECT_FALSE(sim.loadSimulation(cev));
    pisalec.join();
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_NE(GetCapturedStderr().find("a plant line is missing"), std::string::npos);
    EXPECT_EQ(shrani(sim, "potem.sim"), prej);

    // The earlier thread has to be joined by now, as assigning to a std::thread that is still
    // joinable ends the program. The same pipe serves again, since the first load emptied it.
    pisalec = poslji(dobra);
    CaptureStdout();
    EXPECT_TRUE(sim.loadSimulation(cev));
    pisalec.join();
    EXPECT_EQ(GetCapturedStdout(), "Simulation @ step 7 with 3004 plants successfouly loaded\n");
    EXPECT_EQ(shrani(sim, "potem.sim"), dobra);
}

TEST_F(SimFile, TheLargestValuesAcceptedStillLoadAndRun)
{
    CEcosystemSimulation pisec;
    napolniMalo(pisec, *teren);
    // Step, age and pending plants each sit exactly on their limit, one notch below the values
    // refused in the test above.
    pisec.simulationStepNr = 1000000000;
    pisec.rastlinskeVrste[0].ziviPrimerkiTeVrste.front().trenutnaStarost = 1000000000;
    pisec.rastlinskeVrste[1].komulacijaPrihajajocihRastlin = 10000.0f;
    shrani(pisec, "meja.sim");

    CEcosystemSimulation sim;
    auto drugiTeren = simtest::nagib();
    simtest::pripraviRocno(sim, *drugiTeren, 2);
    CaptureStdout();
    ASSERT_TRUE(sim.loadSimulation(pot("meja.sim")));
    GetCapturedStdout();
    sim.simulateNextStep();
    // The step may pass the limit while running; the limit applies to what a file brings in.
    EXPECT_EQ(sim.simulationStepNr, 1000000001);
    // The pending plants were placed.
    EXPECT_LT(sim.rastlinskeVrste[1].komulacijaPrihajajocihRastlin, 1.0f);
    // Only a lower bound is checked, because a plant sent beside a parent is dropped when its cell
    // lies outside the plant area, so fewer than 10000 may appear.
    EXPECT_GT(sim.rastlinskeVrste[1].ziviPrimerkiTeVrste.size(), 1000u);
}

TEST_F(SimFile, FailedSaveWritesNothingAndConfirmsNothing)
{
    CEcosystemSimulation sim;
    napolniMalo(sim, *teren);
    // The target's folder does not exist.
    CaptureStdout();
    CaptureStderr();
    EXPECT_FALSE(sim.saveSimulation(pot("nikjer/a.sim")));
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_NE(GetCapturedStderr(), "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pot("nikjer/a.sim"))));

    // The target is a folder: nothing replaces it.
    ASSERT_TRUE(QDir(mapa.path()).mkdir("mapa.sim"));
    CaptureStdout();
    CaptureStderr();
    EXPECT_FALSE(sim.saveSimulation(pot("mapa.sim")));
    EXPECT_EQ(GetCapturedStdout(), "");
    // The text is not checked here, but the capture still has to be ended.
    GetCapturedStderr();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(pot("mapa.sim"))).isDir());

    // An existing file is replaced whole, and nothing is left beside it.
    writeFile(pot("a.sim"), std::string(100000, 'x'));
    const std::string novo = shrani(sim, "a.sim");
    EXPECT_EQ(vrstice(novo).front(), "7");
    // Only plain files are listed, so the folder mapa.sim does not appear, while a temporary file
    // left over from any of the saves would.
    EXPECT_EQ(QDir(mapa.path()).entryList(QDir::Files), QStringList{"a.sim"});
}
