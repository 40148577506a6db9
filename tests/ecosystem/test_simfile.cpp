/*
 * Checks the text format of a saved simulation and that loading takes a file whole or not at all.
 * A file holds the step, the number of species, each species' plant count and plant lines, one
 * line of pending amounts and 13 seeds, and the plant area. The tests compare complete saves as
 * text: after a refused load, saving again must give the text from before it. Messages are read
 * through captures of stdout and stderr; each kind allows one capture at a time, so it must be
 * ended before the next one starts.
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

// getline drops the line ends, so a text with a final newline gives no extra empty entry and one
// without it looks the same. The layout test therefore checks the last character itself.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> v;
    std::stringstream s(text);
    for (std::string l; std::getline(s, l);)
        v.push_back(l);
    return v;
}

// Living plants per species in table order, a short fingerprint for comparing two runs step by
// step.
std::vector<int> numbers(const CEcosystemSimulation& sim)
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
        // A fatal failure in SetUp keeps the test body from running, so no test writes without its
        // folder.
        ASSERT_TRUE(folder.isValid());
        terrain = simtest::slopedTerrain();
    }

    std::string path(const char* name) const { return QDir(folder.path()).filePath(name).toStdString(); }

    // Saves quietly and returns the file's text.
    std::string save(CEcosystemSimulation& sim, const char* name = "tmp.sim")
    {
        // Opens its own capture of stdout, so a caller must have ended its own first. The result
        // of the save is not checked here; a failed one shows in the text that is read back.
        CaptureStdout();
        sim.saveSimulation(path(name));
        GetCapturedStdout();
        return readFile(path(name));
    }

    QTemporaryDir folder;
    std::unique_ptr<ecosystem::data::CTerrainData> terrain;
};

// A simulation with two species: the first with three plants, the second
// with one, some pending plants and seeds of its own.
void fillSmall(CEcosystemSimulation& sim, ecosystem::data::CTerrainData& t)
{
    simtest::setUpByHand(sim, t, 2);
    sim.simulationStepNr = 7;
    // The first two plants stand in neighbouring cells of one row, so swapped columns and rows or
    // a shifted grid index would show.
    const Tocka2i cells[] = {{30, 30}, {31, 30}, {40, 45}, {60, 70}};
    for (int i = 0; i < 4; ++i) {
        CVrstaRastlin& v = sim.rastlinskeVrste[i < 3 ? 0 : 1];
        v.dodajNovPrimerek(sim.rastlinePoTerenu, cells[i], simtest::centre(t, cells[i].x, cells[i].y));
        CRastlina& r = v.ziviPrimerkiTeVrste.back();
        r.trenutnaStarost = 3 + i;
        r.trenutnaVelikost = 0.1f * (i + 1);
        r.trenutniRadij = r.trenutnaVelikost;
        r.trenutnaMoc = 0.05f * (i + 1);
        r.prodornost = 0.9f;
    }
    sim.rastlinskeVrste[0].komulacijaPrihajajocihRastlin = 0.25f;
    sim.rastlinskeVrste[1].komulacijaPrihajajocihRastlin = 0.75f;
    // The last seed is 2^33 - 1, the largest state the generator can leave behind. It does not fit
    // in 32 bits, so a narrower type on the way through the file would change it.
    sim.setRandomGeneratorSeeds({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 8589934591ull});
}

} // namespace

TEST_F(SimFile, LayoutOfTheFile)
{
    CEcosystemSimulation sim;
    simtest::setUpByHand(sim, *terrain, 5);
    sim.simulationStepNr = 12;
    CVrstaRastlin& v = sim.rastlinskeVrste[0];
    for (int i = 0; i < 2; ++i)
        v.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(30 + i, 40), vilgo::Tocka(12.3456789f, 0.0000123f, 2000));
    // Each value is chosen to be told apart in the expected line below, or to show how numbers are
    // written: whole floats without a decimal point, large ones with an exponent.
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
    sim.saveSimulation(path("a.sim"));
    EXPECT_EQ(GetCapturedStdout(), "Simulation @ step 12successfouly saved\n");

    const std::string text = readFile(path("a.sim"));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> v2 = lines(text);
    // Step and species count, then 1 + 2 lines for the first species, four lines for the empty
    // ones, the pending amounts with the seeds, and the plant area: 2 + 3 + 4 + 2 = 11.
    ASSERT_EQ(v2.size(), 11u);
    EXPECT_EQ(v2[0], "12");
    EXPECT_EQ(v2[1], "5");
    EXPECT_EQ(v2[2], "2");
    // Seventeen fields, so sixteen tabs: column, row, the 3D position, id, age, size, radius,
    // prodornost, trenutnaMoc, slope, moisture, sun, wind, height and age of death. Floats keep
    // six significant digits, which turns 1234567 into 1.23457e+06. The position of a field
    // matters to the refusal test, which replaces fields by index.
    EXPECT_EQ(v2[3], "30\t40\t12.3457\t1.23e-05\t2000\t17\t4\t0.5\t0.25\t1\t1.23457e+06\t0\t0.75\t0.125\t1\t-0.5\t24");
    EXPECT_EQ(v2[4].substr(0, 6), "31\t40\t");
    EXPECT_EQ(std::count(v2[4].begin(), v2[4].end(), '\t'), 16);
    for (int i = 5; i < 9; ++i)
        EXPECT_EQ(v2[i], "0");
    // Five pending amounts come first, then the 13 seeds, and the line ends with a tab. The
    // plant-area line has none.
    EXPECT_EQ(v2[9], "0\t0\t0\t0\t0.7\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t4770526761\t");
    EXPECT_EQ(v2[10], "25\t75\t25\t75");
}

TEST_F(SimFile, ReadingBackRestoresEverythingTheFileHolds)
{
    CEcosystemSimulation a;
    fillSmall(a, *terrain);
    // An area unlike that of the second terrain, so equal values after loading can only come from
    // the file. The saved plants now stand outside it, which loading accepts.
    terrain->lupaXmin = 10;
    terrain->lupaXmax = 20;
    terrain->lupaYmin = 12;
    terrain->lupaYmax = 22;
    const std::string firstSave = save(a, "a.sim");
    const std::vector<int> ids = {a.rastlinskeVrste[0].ziviPrimerkiTeVrste.front().id,
                                   a.rastlinskeVrste[1].ziviPrimerkiTeVrste.front().id};

    auto otherTerrain = simtest::slopedTerrain();
    CEcosystemSimulation b;
    simtest::setUpByHand(b, *otherTerrain, 2);
    // A plant that the file does not know; loading must remove it from the list and from the grid.
    b.rastlinskeVrste[0].dodajNovPrimerek(b.rastlinePoTerenu, Tocka2i(50, 50), simtest::centre(*otherTerrain, 50, 50));
    const size_t pointsBefore = (*b.getEntitiesStatistics()->getGrafiStevilaRastlin()).size();
    EXPECT_EQ(pointsBefore, 0u);

    CaptureStdout();
    b.loadSimulation(path("a.sim"));
    EXPECT_EQ(GetCapturedStdout(), "Simulation @ step 7 with 4 plants successfouly loaded\n");
    EXPECT_EQ(b.simulationStepNr, 7);
    EXPECT_EQ(numbers(b), (std::vector<int>{3, 1}));
    // Ids come from the file; loading does not deal new ones from the counter.
    EXPECT_EQ(b.rastlinskeVrste[0].ziviPrimerkiTeVrste.front().id, ids[0]);
    EXPECT_EQ(b.rastlinskeVrste[1].ziviPrimerkiTeVrste.front().id, ids[1]);
    // The file holds no pointers, so each loaded plant has to be tied to the species of the
    // simulation that loads it.
    EXPECT_EQ(b.rastlinskeVrste[1].ziviPrimerkiTeVrste.front().vrstaRastline, &b.rastlinskeVrste[1]);
    EXPECT_EQ(b.getRandomGeneratorSeeds(), a.getRandomGeneratorSeeds());
    EXPECT_EQ(b.rastlinskeVrste[1].komulacijaPrihajajocihRastlin, 0.75f);
    EXPECT_EQ(otherTerrain->lupaXmin, 10);
    EXPECT_EQ(otherTerrain->lupaYmax, 22);
    // The plantable list follows the loaded plant area.
    EXPECT_EQ(otherTerrain->nonWaterIndexes.size(), 100u);
    // Ten columns by ten rows, as the upper bounds 20 and 22 are left out. The first entry is row
    // 12, column 10, which is 1210.
    EXPECT_EQ(otherTerrain->nonWaterIndexes.front(), 12 * 100 + 10);
    // The grid holds exactly the loaded plants.
    EXPECT_TRUE(b.rastlinePoTerenu[50 * 100 + 50].empty());
    ASSERT_EQ(b.rastlinePoTerenu[30 * 100 + 31].size(), 1u);
    // Cell (31, 30) belongs to the second plant of the first species. The grid must point into the
    // new list, not at a copy.
    EXPECT_EQ(b.rastlinePoTerenu[30 * 100 + 31][0], &*std::next(b.rastlinskeVrste[0].ziviPrimerkiTeVrste.begin()));
    // One more living point per species, log rebuilt with zero times.
    const auto& plots = *b.getEntitiesStatistics()->getGrafiStevilaRastlin();
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0]->kontrolneTocke.back().y, 3.0);
    // rfind with position 0 can match only at the start, so this tests the beginning of the log.
    EXPECT_EQ(b.getEntitiesStatistics()->getLogText().rfind("@7: time(render_all)=0", 0), 0u);

    // Writing the loaded state again gives the same file.
    EXPECT_EQ(save(b, "b.sim"), firstSave);
}

TEST_F(SimFile, ALoadedSimulationContinuesLikeTheOneThatWroteIt)
{
    // The file does not hold the seed accumulation factors or the dominance
    // flags, and it rounds its values; the writer reads its own file back so
    // that both continue from the very same state.
    std::vector<float> seeds;
    std::vector<std::vector<int>> uninterrupted;
    {
        // The first simulation finishes its 20 further steps before the second exists. Both draw
        // from the same static streams, so running them in turn would mix their draws.
        CEcosystemSimulation a;
        a.setTerrainData(*terrain);
        for (int k = 0; k < 40; ++k)
            a.simulateNextStep();
        save(a, "40.sim");
        CaptureStdout();
        a.loadSimulation(path("40.sim"));
        GetCapturedStdout();
        for (const CVrstaRastlin& v : a.rastlinskeVrste)
            seeds.push_back(v.komulacijaSemen);
        for (int k = 0; k < 20; ++k) {
            a.simulateNextStep();
            uninterrupted.push_back(numbers(a));
        }
    }
    int total = 0;
    for (int n : uninterrupted.back())
        total += n;
    // Guards against an empty success, since two runs without plants would agree as well.
    ASSERT_GT(total, 100);

    CEcosystemSimulation b;
    b.setTerrainData(*terrain);
    // One step leaves this simulation with a state and stream positions of its own, which the load
    // has to replace.
    b.simulateNextStep();
    CaptureStdout();
    b.loadSimulation(path("40.sim"));
    GetCapturedStdout();
    ASSERT_EQ(b.simulationStepNr, 40);
    for (size_t i = 0; i < seeds.size(); ++i)
        b.rastlinskeVrste[i].komulacijaSemen = seeds[i];
    for (int k = 0; k < 20; ++k) {
        b.simulateNextStep();
        // Stops at the first step that differs, because everything after it would differ as well.
        ASSERT_EQ(numbers(b), uninterrupted[k]) << "step " << b.simulationStepNr;
    }
}

TEST_F(SimFile, UnsoundFilesAreRefusedAndChangeNothing)
{
    CEcosystemSimulation writer;
    fillSmall(writer, *terrain);
    const std::string good = save(writer, "dobra.sim");
    const std::vector<std::string> v = lines(good);
    ASSERT_EQ(v.size(), 10u);  // 7, 2, 3, three plants, 1, one plant, pending and seeds, area

    // Returns the sound file with one field changed; row and field count from 0 and must exist.
    // replace(3, 6, "5x") spoils the age of the first plant. A replacement that contains a tab
    // adds a field, which is how the fifth plant-area value is made. Joining the fields again
    // leaves out the tab that ends row 8.
    auto replace = [&](size_t row, int field, const std::string& replacement) {
        std::vector<std::string> copy = v;
        std::vector<std::string> fields;
        std::stringstream s(copy[row]);
        for (std::string p; std::getline(s, p, '\t');)
            fields.push_back(p);
        fields[field] = replacement;
        std::string l;
        for (size_t i = 0; i < fields.size(); ++i)
            l += (i ? "\t" : "") + fields[i];
        copy[row] = l;
        std::string output;
        for (const std::string& k : copy)
            output += k + "\n";
        return output;
    };

    struct Case { const char* description; std::string contents; const char* message; };
    // The message is looked up as a part of the error text. The cut cases end inside the second
    // plant line, right after the seeds, and halfway through the seeds. 10000 pending plants is
    // the number of cells, 100 * 100, and is still allowed, so 10000.5 is the case just above it.
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold.
    const Case cases[] = {
        {"empty", "", "Number of species size mismatch!"},
        {"four species", "7\n4\n", "Number of species size mismatch!"},
        {"cut inside a plant line", good.substr(0, good.find(v[4]) + 10), "refused"},
        {"cut before the plant area", good.substr(0, good.size() - v[9].size() - 1), "refused"},
        {"cut inside the seeds", good.substr(0, good.find(v[8]) + v[8].size() / 2), "refused"},
        {"not a number", replace(3, 9, "abc"), "refused"},
        {"number with trailing text", replace(3, 6, "5x"), "refused"},
        {"not a finite number", replace(5, 7, "nan"), "refused"},
        {"column beyond the grid", replace(3, 0, "100"), "refused"},
        {"row before the grid", replace(7, 1, "-1"), "refused"},
        {"negative vigour", replace(4, 9, "-0.5"), "refused"},
        {"negative pending plants", replace(8, 1, "-2"), "refused"},
        {"plant area beyond the grid", replace(9, 1, "101"), "refused"},
        {"plant area below the grid", replace(9, 2, "-1"), "refused"},
        {"huge plant count", "7\n2\n2000000000\n1\t2\t3\n", "refused"},
        {"negative step", replace(0, 0, "-1"), "refused"},
        // The whole file is the data.
        {"words after the plant area", good + "and more\n", "more after the plant area"},
        {"the file written twice", good + good, "more after the plant area"},
        {"a fifth plant-area value", replace(9, 3, "75\t75"), "more after the plant area"},
        // Values whose next steps would overflow.
        {"step at the largest int", replace(0, 0, "2147483647"), "step number is above 1000000000"},
        {"step just beyond the bound", replace(0, 0, "1000000001"), "step number is above 1000000000"},
        {"age at the largest int", replace(3, 6, "2147483647"), "older than 1000000000"},
        // Pending plants no grid could hold.
        {"ten million pending plants", replace(8, 0, "1e+07"), "pending plants is above 10000"},
        {"pending plants past a float's whole numbers", replace(8, 1, "16777217"), "pending plants is above 10000"},
        {"pending plants just beyond the grid", replace(8, 1, "10000.5"), "pending plants is above 10000"},
    };

    CEcosystemSimulation sim;
    auto otherTerrain = simtest::slopedTerrain();
    fillSmall(sim, *otherTerrain);
    // Step 3 differs from the 7 in most of the bad files, so a load that took over even the first
    // line would change the next save.
    sim.simulationStepNr = 3;
    const std::string before = save(sim, "prej.sim");
    const size_t pointsBefore = (*sim.getEntitiesStatistics()->getGrafiStevilaRastlin()).size();
    const std::vector<int> listBefore = otherTerrain->nonWaterIndexes;

    for (const Case& p : cases) {
        writeFile(path("slaba.sim"), p.contents);
        CaptureStdout();
        CaptureStderr();
        EXPECT_FALSE(sim.loadSimulation(path("slaba.sim"))) << p.description;
        // Both captures end before save() below opens its own.
        const std::string output = GetCapturedStdout();
        const std::string error = GetCapturedStderr();
        EXPECT_NE(error.find(p.message), std::string::npos) << p.description << ": " << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << p.description << ": " << error;
        EXPECT_EQ(output, "") << p.description;
        EXPECT_EQ(save(sim, "potem.sim"), before) << p.description;
        // The saved text says nothing of the plots or the plantable list, so a refused load that
        // touched them would pass the comparison above; they are checked apart.
        EXPECT_EQ((*sim.getEntitiesStatistics()->getGrafiStevilaRastlin()).size(), pointsBefore) << p.description;
        EXPECT_EQ(otherTerrain->nonWaterIndexes, listBefore) << p.description;
    }

    // A file that cannot be opened is refused the same way.
    CaptureStderr();
    EXPECT_FALSE(sim.loadSimulation(path("ni.sim")));
    // A file that cannot be opened gives the same message as an empty one.
    EXPECT_EQ(GetCapturedStderr(), "Number of species size mismatch!\n");
    EXPECT_EQ(save(sim, "potem.sim"), before);

    // A file far larger than any simulation writes is not read at all.
    {
        QFile large(QString::fromStdString(path("velika.sim")));
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        // The first lines are valid and name the right number of species, so the size is the only
        // reason to refuse this early. resize then stretches the file to one byte over 2^30
        // without writing that much.
        large.write("7\n2\n");
        ASSERT_TRUE(large.resize((qint64(1) << 30) + 1));
    }
    CaptureStderr();
    EXPECT_FALSE(sim.loadSimulation(path("velika.sim")));
    EXPECT_NE(GetCapturedStderr().find("too large"), std::string::npos);
    EXPECT_EQ(save(sim, "potem.sim"), before);
    QFile::remove(QString::fromStdString(path("velika.sim")));

    // A device, which would never end, is not even opened.
    CaptureStderr();
    EXPECT_FALSE(sim.loadSimulation("/dev/zero"));
    EXPECT_EQ(GetCapturedStderr(), "Number of species size mismatch!\n");
    EXPECT_EQ(save(sim, "potem.sim"), before);

    // The sound file itself is taken.
    CaptureStdout();
    // Shows that the simulation still loads after all the refusals and that the text the bad files
    // were made from is itself accepted.
    EXPECT_TRUE(sim.loadSimulation(path("dobra.sim")));
    EXPECT_EQ(GetCapturedStdout(), "Simulation @ step 7 with 4 plants successfouly loaded\n");
}

// A file is read in pieces of 64 KiB: one of several pieces is taken whole,
// and one cut short inside its last piece is refused. A named pipe holding
// the same text is not read at all.
TEST_F(SimFile, AFileOfManyPiecesIsTakenWhole)
{
    CEcosystemSimulation writer;
    fillSmall(writer, *terrain);
    for (int k = 0; k < 3000; ++k) {
        // Fills rows 0 to 29 with one plant per cell: k = 257 stands in column 57, row 2. The
        // species take turns, so each gains 1500, and with the four plants of fillSmall the file
        // holds 3004.
        const Tocka2i c(k % 100, k / 100);
        writer.rastlinskeVrste[k % 2].dodajNovPrimerek(writer.rastlinePoTerenu, c, simtest::centre(*terrain, c.x, c.y));
    }
    const std::string good = save(writer, "dobra.sim");
    // Three pieces of 65536 bytes make 196608, so a file of this size needs at least four.
    ASSERT_GT(good.size(), 200000u);

    auto otherTerrain = simtest::slopedTerrain();
    CEcosystemSimulation sim;
    fillSmall(sim, *otherTerrain);
    const std::string before = save(sim, "prej.sim");

    // The lines for the seeds and the area are much shorter than 1000 bytes together, so the cut
    // falls among the plant lines of the second species, in the last stretch of the file.
    ASSERT_TRUE(writeFile(path("short.sim"), good.substr(0, good.size() - 1000)));
    CaptureStdout();
    CaptureStderr();
    EXPECT_FALSE(sim.loadSimulation(path("short.sim")));
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_NE(GetCapturedStderr().find("a plant line is missing"), std::string::npos);
    EXPECT_EQ(save(sim, "potem.sim"), before);

    // The writer's end is held open for reading too, so it opens without
    // waiting, and the text fits in the pipe's buffer.
    const std::string pipe = path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int fd = open(pipe.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    const std::string small = save(sim, "small.sim");
    ASSERT_EQ(write(fd, small.data(), small.size()), static_cast<ssize_t>(small.size()));
    CaptureStderr();
    // The descriptor stays open until the load is over, because a pipe loses its contents once
    // nobody holds it open. The refusal is thus due to the kind of file, not to missing text.
    EXPECT_FALSE(sim.loadSimulation(pipe));
    EXPECT_EQ(GetCapturedStderr(), "Number of species size mismatch!\n");
    close(fd);

    CaptureStdout();
    EXPECT_TRUE(sim.loadSimulation(path("dobra.sim")));
    EXPECT_EQ(GetCapturedStdout(), "Simulation @ step 7 with 3004 plants successfouly loaded\n");
    // Equal text means that no character was lost or doubled where two pieces meet.
    EXPECT_EQ(save(sim, "potem.sim"), good);
}

TEST_F(SimFile, TheLargestValuesAcceptedStillLoadAndRun)
{
    CEcosystemSimulation writer;
    fillSmall(writer, *terrain);
    // One step before the last, the oldest plant one step before its death.
    writer.simulationStepNr = 999999999;
    CRastlina& oldest = writer.rastlinskeVrste[0].ziviPrimerkiTeVrste.front();
    // The next step brings this plant to its age of death, so the run also covers a loaded plant
    // reaching it.
    oldest.trenutnaStarost = static_cast<int>(oldest.umreNaKoraku) - 1;
    // Exactly the bound, which is accepted; the refusal test covers 10000.5.
    writer.rastlinskeVrste[1].komulacijaPrihajajocihRastlin = 10000.0f;
    save(writer, "meja.sim");

    CEcosystemSimulation sim;
    auto otherTerrain = simtest::slopedTerrain();
    simtest::setUpByHand(sim, *otherTerrain, 2);
    CaptureStdout();
    ASSERT_TRUE(sim.loadSimulation(path("meja.sim")));
    GetCapturedStdout();
    sim.simulateNextStep();
    EXPECT_EQ(sim.simulationStepNr, 1000000000);
    // The pending plants were placed.
    EXPECT_LT(sim.rastlinskeVrste[1].komulacijaPrihajajocihRastlin, 1.0f);
    // Only a lower bound, since a near plant whose cell lies outside the plant area is dropped and
    // so fewer than 10000 are placed.
    EXPECT_GT(sim.rastlinskeVrste[1].ziviPrimerkiTeVrste.size(), 1000u);
}

TEST_F(SimFile, FailedSaveWritesNothingAndConfirmsNothing)
{
    CEcosystemSimulation sim;
    fillSmall(sim, *terrain);
    // The target's folder does not exist.
    CaptureStdout();
    CaptureStderr();
    EXPECT_FALSE(sim.saveSimulation(path("nikjer/a.sim")));
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_NE(GetCapturedStderr(), "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("nikjer/a.sim"))));

    // The target is a folder: nothing replaces it.
    ASSERT_TRUE(QDir(folder.path()).mkdir("mapa.sim"));
    CaptureStdout();
    CaptureStderr();
    EXPECT_FALSE(sim.saveSimulation(path("mapa.sim")));
    EXPECT_EQ(GetCapturedStdout(), "");
    GetCapturedStderr();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path("mapa.sim"))).isDir());

    // An existing file is replaced whole, and nothing is left beside it.
    writeFile(path("a.sim"), std::string(100000, 'x'));
    // The old contents are far longer than the new text, so writing over them in place would leave
    // a tail of x behind it.
    const std::string replacement = save(sim, "a.sim");
    EXPECT_EQ(lines(replacement).front(), "7");
    // QDir::Files leaves out the folder mapa.sim made above, so a helper file left by any of the
    // three saves would be the only other entry.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.sim"});
}
