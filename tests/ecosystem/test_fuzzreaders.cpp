// The three readers fed a few thousand randomly damaged copies of good
// files each (a fixed seed, so a failure repeats): none may crash, hang or
// leave its object half changed. Run in both suites, so the sanitizers see
// every input. Mutations are the faults malformed files show: bytes
// changed, inserted, deleted, repeated or cut off, and numbers replaced by
// extreme ones.
#include "simfixture.h"
#include "test_terrainsupport.h"

#include "ecosystem/simulation/data/heighmapfactory.h"
#include "vilgo/parametrivilgesa.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

using ecosystem::CEcosystemSimulation;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;

namespace {

// Makes damaged copies of a good file's text. Each mutate() call draws from the one generator in
// rng, so input i depends on every draw before it: to repeat a failing input, run the loop from
// its start with the same seed.
class Mutator
{
public:
    explicit Mutator(unsigned seed)
        : rng(seed)
    {
    }

    // Works on a copy, so the damage never adds up from one call to the next. One to four changes
    // are applied in turn, each to the result of the one before; the text may become empty on the
    // way, hence the tests for empty below.
    std::string mutate(const std::string& good)
    {
        std::string s = good;
        const int changes = 1 + below(4);
        for (int i = 0; i < changes; ++i) {
            // Cases 0 to 5 come up once in eight each; 6 and 7 both fall to the default, so a
            // quarter of the changes replace a word.
            switch (below(8)) {
            case 0:
                if (!s.empty())
                    s[below(s.size())] = static_cast<char>(below(256));
                break;
            case 1:
                // The + 1 allows inserting at the very end, and into an empty text.
                s.insert(below(s.size() + 1), randomBytes());
                break;
            case 2:
                if (!s.empty()) {
                    const size_t at = below(s.size());
                    // erase() stops at the end of the text, so a length reaching past it is no
                    // error; the same holds for substr() below.
                    s.erase(at, 1 + below(16));
                }
                break;
            case 3:
                if (!s.empty()) {
                    const size_t at = below(s.size());
                    s.insert(below(s.size() + 1), s.substr(at, 1 + below(64)));
                }
                break;
            case 4:
                // Cuts at any length from nothing to the whole text, so both an empty file and an
                // unchanged one can result.
                s.resize(below(s.size() + 1));
                break;
            case 5:
                s.insert(0, below(2) ? "\xEF\xBB\xBF" : "\r\n");
                break;
            default:
                replaceWord(s);
                break;
            }
        }
        return s;
    }

private:
    // A number from 0 to n - 1. For n = 0 the upper bound n - 1 would wrap round to the largest
    // size_t, so that case gives 0. The standard leaves the distribution's method to the library,
    // so one seed may give other inputs with another standard library.
    size_t below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng); }

    std::string randomBytes()
    {
        // The literal is in two parts because "\xff" followed directly by "abc" would be read as
        // one longer hex escape. The array holds a zero byte in its middle, so its length has to
        // come from sizeof, less one for the closing zero, and not from strlen.
        static const char alphabet[] = "0123456789.-+eE \t\r\n\x00\xff" "abcnafi";
        std::string b;
        for (size_t k = 1 + below(8); k > 0; --k)
            b += alphabet[below(sizeof alphabet - 1)];
        return b;
    }

    // One word (a run without white space) becomes an extreme value.
    void replaceWord(std::string& s)
    {
        // Values at or past the limits of the number types, and odd spellings: 1e39 fits a double
        // but not a float, 1e400 fits neither. The empty string removes the word and leaves its
        // white space.
        static const char* const extremes[] = {
            "0", "-1", "1", "2", "2147483647", "-2147483648", "4294967296", "18446744073709551616",
            "1e308", "-1e308", "1e-320", "1e39", "3e38", "-3e38", "1e400", "nan", "inf", "-inf",
            "16777217", "1e+07", "1000000001", "0.1", ".5", "+5", "5x", "",
        };
        if (s.empty())
            return;
        // Widens a random position to the word around it. In "12 34", position 4 gives "34";
        // position 2, the space, goes back to "12". Between two spaces the range is empty and the
        // value is inserted there. The casts matter because isspace() is undefined for negative
        // char values, which the random bytes can produce.
        size_t b = below(s.size());
        while (b > 0 && !std::isspace(static_cast<unsigned char>(s[b - 1])))
            --b;
        size_t e = b;
        while (e < s.size() && !std::isspace(static_cast<unsigned char>(s[e])))
            ++e;
        s.replace(b, e - b, extremes[below(sizeof extremes / sizeof extremes[0])]);
    }

    std::mt19937 rng;
};

// While it lives, standard output goes nowhere and standard error to a file
// of its own, read back by newErrors().
class QuietOutput
{
public:
    QuietOutput()
    {
        // Text still buffered belongs to the old destinations, so it has to go out before the
        // descriptors are switched.
        std::cout.flush();
        std::cerr.flush();
        savedOut = dup(STDOUT_FILENO);
        savedErr = dup(STDERR_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        close(devNull);
        // tmpfile() makes a file that the system removes by itself.
        errors = fileno(std::tmpfile());
        dup2(errors, STDERR_FILENO);
    }
    ~QuietOutput()
    {
        // Flushed while still redirected; otherwise the buffered rest would appear on the real
        // output after the switch back.
        std::cout.flush();
        std::cerr.flush();
        dup2(savedOut, STDOUT_FILENO);
        dup2(savedErr, STDERR_FILENO);
        close(savedOut);
        close(savedErr);
    }

    // What was written to standard error since the last call.
    std::string newErrors()
    {
        std::cerr.flush();
        // The descriptor shares its file offset with standard error, as dup2 made one from the
        // other. Seeking to the end leaves the offset where the next write belongs, and pread()
        // below does not move it.
        const off_t end = lseek(errors, 0, SEEK_END);
        std::string text(static_cast<size_t>(end - done), '\0');
        if (pread(errors, &text[0], text.size(), done) != static_cast<ssize_t>(text.size()))
            text = "unreadable";
        done = end;
        return text;
    }

private:
    int savedOut;
    int savedErr;
    int errors;
    // Offset up to which newErrors() has already returned the text.
    off_t done = 0;
};

template <typename T>
void put(std::ostringstream& o, const T& v)
{
    // Hexadecimal output is exact, so a change in the last bit of a value shows in the text, which
    // rounded decimals could hide.
    o << std::hexfloat << v << ' ';
}

// Calls f with every number of a tree parameter set, tables included.
template <typename F>
void forEachNumber(const vilgo::ParametriVilgesa& p, F f)
{
    for (double v : {double(p.stVsehZil), p.dolzinaDebla, double(p.sirinaSteblaNaZilo), p.phyllotaxisAngle,
                     p.graviCentralizem, double(p.listi), double(p.listSize), double(p.gostotaListov),
                     double(p.tipListov), p.windSpeed, p.windSpeedNodirect})
        f(v);
    // Pointers, so that the curves are not copied into the list.
    for (const vilgo::Krivulja* k :
         {&p.verjetnostiVejitveG, &p.verjetnostiVejitveW, &p.kotVejitveG, &p.kotVejitveW,
          &p.minCharacteristicLengthG, &p.minCharacteristicLengthW, &p.maxCharacteristicLengthG,
          &p.maxCharacteristicLengthW, &p.lengthScalingG, &p.lengthScalingW, &p.gravimorphismImpactG,
          &p.gravimorphismImpactW})
        for (const vilgo::Tocka2D& t : k->kontrolneTocke) {
            f(t.x);
            f(t.y);
        }
    for (const auto* table : {p.verjetnostVejitve, p.kotVejitve, p.charMin, p.charMax, p.lengthScaling,
                              p.graviMorfizem})
        for (int g = 0; g < vilgo::ST_G_REDOV; ++g)
            for (int w = 0; w < vilgo::ST_W_REDOV; ++w)
                f(table[g][w]);
}

// Every field of a tree parameter set, bit for bit.
std::string allFields(const vilgo::ParametriVilgesa& p)
{
    std::string bytes = p.barkTextureFileName + '\n' + p.leafTextureFileName + '\n';
    // Comparing bytes instead of values lets a NaN equal itself and tells -0.0 from 0.0.
    forEachNumber(p, [&bytes](double v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); });
    return bytes;
}

// One value that is infinite or NaN makes the result false for good.
bool allNumbersFinite(const vilgo::ParametriVilgesa& p)
{
    bool finite = true;
    forEachNumber(p, [&finite](double v) { finite = finite && std::isfinite(v); });
    return finite;
}

// Everything a simulation file replaces, and the statistics it adds to.
std::string allFields(CEcosystemSimulation& sim, const ecosystem::data::CTerrainData& t)
{
    // Plants are written in list order, so a mere reordering also counts as a change.
    std::ostringstream o;
    o << sim.simulationStepNr << '\n';
    for (const CVrstaRastlin& v : sim.rastlinskeVrste) {
        put(o, v.komulacijaPrihajajocihRastlin);
        for (const CRastlina& r : v.ziviPrimerkiTeVrste) {
            o << r.pozicijaMap2D.x << ' ' << r.pozicijaMap2D.y << ' ' << r.id << ' ' << r.trenutnaStarost << ' ';
            for (float f : {r.pozicija3D.x, r.pozicija3D.y, r.pozicija3D.z, r.trenutnaVelikost, r.trenutniRadij,
                            r.prodornost, r.trenutnaMoc, r.strminaTukaj, r.vlaznostTukaj, r.sonceTukaj,
                            r.veterTukaj, r.visinaTukajNormNadVodo, r.umreNaKoraku})
                put(o, f);
            o << '\n';
        }
    }
    for (std::uint64_t s : sim.getRandomGeneratorSeeds())
        o << s << ' ';
    o << t.lupaXmin << ' ' << t.lupaXmax << ' ' << t.lupaYmin << ' ' << t.lupaYmax << ' '
      << t.nonWaterIndexes.size() << ' ' << sim.getEntitiesStatistics()->getGrafiStevilaRastlin()->size();
    // front() is undefined on an empty list, so the number of points is added only when there is a
    // curve.
    if (!sim.getEntitiesStatistics()->getGrafiStevilaRastlin()->empty())
        o << ' ' << sim.getEntitiesStatistics()->getGrafiStevilaRastlin()->front()->kontrolneTocke.size();
    return o.str();
}

// If the folder could not be made, the fatal failure in SetUp() keeps the test body from running.
// The folder and its files go when the fixture is destroyed.
class FuzzReaders : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
    QTemporaryDir folder;
};

} // namespace

// Inside a fuzz loop: ends it with a description of the input that failed
// (reported once the output is back).
#define FUZZ_CHECK(condition, what) \
    if (!(condition))               \
    return "input " + std::to_string(i) + ": " + (what)

TEST_F(FuzzReaders, TreeFile)
{
    vilgo::ParametriVilgesa good;
    // Gives one curve a control point, so that the damage can hit points too.
    good.minCharacteristicLengthW.kontrolneTocke.push_back(vilgo::Tocka2D(0.7, 0.25));
    ASSERT_TRUE(good.saveParameters(path("good.tree.xml")));
    const std::string text = simtest::readFile(path("good.tree.xml"));
    int accepted = 0;
    // A lambda, because FUZZ_CHECK returns a string from the function around it. Returning also
    // destroys quiet, so the expectation on the result prints to the restored output.
    auto fuzz = [&]() -> std::string {
        Mutator m(14);
        QuietOutput quiet;
        for (int i = 0; i < 3000; ++i) {
            FUZZ_CHECK(simtest::writeFile(path("fuzz.tree.xml"), m.mutate(text)), "not written");
            vilgo::ParametriVilgesa p;
            // A marker value: loading must leave this field alone, whether the file is taken or
            // refused.
            p.windSpeedNodirect = 9.0;
            const std::string before = allFields(p);
            // True only says that the file could be opened. Whether its content was refused shows
            // in the text on standard error.
            FUZZ_CHECK(p.loadParameters(path("fuzz.tree.xml")), "not opened");
            const std::string errors = quiet.newErrors();
            if (!errors.empty()) {
                // Refused in one line, and untouched.
                FUZZ_CHECK(std::count(errors.begin(), errors.end(), '\n') == 1, errors);
                FUZZ_CHECK(allFields(p) == before, "refused, but changed");
                continue;
            }
            ++accepted;
            // Taken whole, with values the generator can use.
            FUZZ_CHECK(p.windSpeedNodirect == 9.0, "the unsteady wind changed");
            FUZZ_CHECK(p.stVsehZil >= 0 && p.stVsehZil <= vilgo::NAJVEC_ZIL, "strands");
            FUZZ_CHECK(p.gostotaListov >= 0 && p.gostotaListov <= vilgo::NAJVEC_LISTOV, "leaf density");
            FUZZ_CHECK(allNumbersFinite(p), "a value that is not finite");
        }
        return std::string();
    };
    EXPECT_EQ(fuzz(), "");
    // The damage is mostly refused, but not always.
    EXPECT_GT(accepted, 100);
    // Both limits guard the test itself: with too few files accepted the checks on loaded values
    // would hardly run, with too many the damage would hardly test refusal.
    EXPECT_LT(accepted, 2500);
}

TEST_F(FuzzReaders, ElevationModel)
{
    CapturedMessages captured;
    // The remainder term makes the slope uneven: column 10, row 4 gives 400 + 35 + 5 + 5 = 445.
    const std::string good = simtest::readFile(
        writeDmr(folder, "good.dmr", 10000, [](int c, int r) { return 400.0 + 3.5 * c + 1.25 * r + (c * r) % 7; })
            .toStdString());
    // One terrain serves all inputs, so each accepted file becomes the state that the next refused
    // one must leave untouched.
    ecosystem::data::CTerrainData terrain;
    terrain.buildTerrainData();
    int accepted = 0;
    auto fuzz = [&]() -> std::string {
        Mutator m(1014);
        for (int i = 0; i < 2000; ++i) {
            FUZZ_CHECK(simtest::writeFile(path("fuzz.dmr"), m.mutate(good)), "not written");
            const TerrainSnapshot before(terrain);
            captured.messages.clear();
            const bool read = terrain.heighMapFactory->loadDmrHeighMap(path("fuzz.dmr").c_str());
            // A refusal gives exactly one message, a success none; clearing the list before each
            // read makes the count belong to this input.
            FUZZ_CHECK(captured.messages.size() == (read ? 0u : 1u), "messages");
            if (!read) {
                FUZZ_CHECK(TerrainSnapshot(terrain) == before, "refused, but changed");
                continue;
            }
            ++accepted;
            const float range = terrain.visinskaRazlikaNaTerenu;
            // The test for finite is needed beside the limit, since minus infinity would pass the
            // comparison alone.
            FUZZ_CHECK(std::isfinite(range) && range <= ecosystem::data::MAX_HEIGHT_RANGE, "height range");
            // A NaN height fails here as well, because comparing it with the limit gives false.
            for (int k = 0; k < 10000; ++k)
                FUZZ_CHECK(std::fabs(terrain.pTerrainVertexData[k].pos.y) <= ecosystem::data::MAX_HEIGHT_RANGE,
                           "height of point " + std::to_string(k));
        }
        return std::string();
    };
    EXPECT_EQ(fuzz(), "");
    EXPECT_GT(accepted, 100);
    EXPECT_LT(accepted, 1950);
}

TEST_F(FuzzReaders, SimulationFile)
{
    auto terrain = simtest::slopedTerrain();
    CEcosystemSimulation sim;
    simtest::setUpByHand(sim, *terrain, 3);
    sim.simulationStepNr = 41;
    // Twelve plants, dealt in turn to the three species, in cells from (20, 30) to (53, 41), no
    // two in the same one. Their ages, sizes and strengths all differ, so the good file holds
    // varied numbers.
    for (int k = 0; k < 12; ++k) {
        const ecosystem::Tocka2i cell(20 + 3 * k, 30 + k);
        sim.rastlinskeVrste[k % 3].dodajNovPrimerek(sim.rastlinePoTerenu, cell,
                                                   simtest::centre(*terrain, cell.x, cell.y));
        CRastlina& r = sim.rastlinskeVrste[k % 3].ziviPrimerkiTeVrste.back();
        r.trenutnaStarost = 2 + k;
        r.trenutnaVelikost = r.trenutniRadij = 0.05f * (k + 1);
        r.trenutnaMoc = 0.04f * (k + 1);
    }
    sim.rastlinskeVrste[2].komulacijaPrihajajocihRastlin = 0.5f;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(sim.saveSimulation(path("good.sim")));
    testing::internal::GetCapturedStdout();
    const std::string good = simtest::readFile(path("good.sim"));

    int accepted = 0;
    auto fuzz = [&]() -> std::string {
        Mutator m(2014);
        QuietOutput quiet;
        for (int i = 0; i < 3000; ++i) {
            FUZZ_CHECK(simtest::writeFile(path("fuzz.sim"), m.mutate(good)), "not written");
            // Taken anew for each input, because loading and stepping may have changed the
            // simulation since the last one.
            const std::string before = allFields(sim, *terrain);
            const bool loaded = sim.loadSimulation(path("fuzz.sim"));
            const std::string errors = quiet.newErrors();
            FUZZ_CHECK(std::count(errors.begin(), errors.end(), '\n') == (loaded ? 0 : 1), errors);
            if (!loaded) {
                FUZZ_CHECK(allFields(sim, *terrain) == before, "refused, but changed");
                continue;
            }
            ++accepted;
            // Every plant is in the grid, in its own cell, and the run goes on.
            size_t inGrid = 0, plants = 0;
            for (int c = 0; c < 10000; ++c)
                for (const CRastlina* r : sim.rastlinePoTerenu[c]) {
                    // Cells are numbered row by row, 100 to a row: a plant at (23, 31) belongs in
                    // cell 3123.
                    FUZZ_CHECK(r->pozicijaMap2D.y * 100 + r->pozicijaMap2D.x == c, "a plant in another cell");
                    ++inGrid;
                }
            for (const CVrstaRastlin& v : sim.rastlinskeVrste)
                plants += v.ziviPrimerkiTeVrste.size();
            // Equal totals show that no plant is missing from the grid and that none of the
            // earlier ones stayed behind in it.
            FUZZ_CHECK(inGrid == plants, "the grid does not hold the plants");
            const int step = sim.simulationStepNr;
            sim.simulateNextStep();
            FUZZ_CHECK(sim.simulationStepNr == step + 1, "the next step");
            // Goes back to the good plants, so that the next input does not start from a damaged
            // file's values grown one step further.
            FUZZ_CHECK(sim.loadSimulation(path("good.sim")), "the good file");
            // Drops whatever the step and the reload wrote; otherwise it would be counted among
            // the next input's error lines.
            quiet.newErrors();
        }
        return std::string();
    };
    EXPECT_EQ(fuzz(), "");
    EXPECT_GT(accepted, 100);
    EXPECT_LT(accepted, 2900);
}
