// The three readers of the user's files (tree parameters, elevation models,
// simulations) take regular files only: a named pipe, a socket or a device
// is refused at once, with the reader's usual message, and never keeps the
// caller waiting.

#include "simfixture.h"
#include "test_terrainsupport.h"

#include "vilgo/parametrivilgesa.h"
#include "vilgo/safefile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using ecosystem::CEcosystemSimulation;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// What a reader is handed: a pipe nobody writes to, a pipe whose writer
// keeps it open and sends nothing, a socket, or a device.
enum class Kind { pipeWithoutWriter, pipeWithSilentWriter, socket, device };

const char* describe(Kind k)
{
    switch (k) {
    case Kind::pipeWithoutWriter:
        return "a named pipe without a writer";
    case Kind::pipeWithSilentWriter:
        return "a named pipe whose writer sends nothing";
    case Kind::socket:
        return "a socket";
    default:
        return "a device";
    }
}

// Makes the thing of that kind in the folder and keeps what holds it open;
// release() lets a reader that waits on it go on (the watchdog's way out).
class Special
{
public:
    Special(Kind kind, const std::string& folder) : kind(kind)
    {
        switch (kind) {
        case Kind::pipeWithoutWriter:
        case Kind::pipeWithSilentWriter:
            path = folder + "/pipe";
            EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
            // Read and write, so that opening it waits for nobody; the test
            // holds the writing end and writes nothing.
            if (kind == Kind::pipeWithSilentWriter)
                holder = open(path.c_str(), O_RDWR | O_CLOEXEC);
            break;
        case Kind::socket: {
            path = folder + "/socket";
            holder = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            path.copy(address.sun_path, sizeof address.sun_path - 1);
            EXPECT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            EXPECT_EQ(listen(holder, 1), 0);
            break;
        }
        case Kind::device:
            path = "/dev/zero";
        }
    }
    ~Special()
    {
        release();
        if (kind != Kind::device)
            unlink(path.c_str());
    }

    void release()
    {
        if (kind == Kind::pipeWithoutWriter) {
            // A reader waiting in open() counts as one, so this opens and
            // its closing ends the reader's wait.
            const int w = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (w >= 0)
                close(w);
        }
        if (holder >= 0)
            close(holder);
        holder = -1;
    }

    Kind kind;
    std::string path;
    int holder = -1;
};

const Kind kinds[] = {Kind::pipeWithoutWriter, Kind::pipeWithSilentWriter, Kind::socket, Kind::device};

// Runs the read on a thread of its own; one that has not returned after a
// few seconds fails the test and is let go through the special file, so a
// hang never stalls the suite.
bool readWithWatchdog(Special& special, const std::function<bool()>& read)
{
    std::packaged_task<bool()> task(read);
    std::future<bool> result = task.get_future();
    std::thread reader(std::move(task));
    const bool returned = result.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!returned) {
        ADD_FAILURE() << "the reader waited on " << describe(special.kind);
        special.release();
    }
    reader.join();
    return returned && result.get();
}

class NonRegularFiles : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    std::string folderPath() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
};

TEST_F(NonRegularFiles, OpeningLooksBeforeItOpens)
{
    EXPECT_EQ(vilgo::openRegularFile(folderPath()), -1);
    EXPECT_EQ(vilgo::openRegularFile(folderPath() + "/missing"), -1);
    for (Kind k : kinds) {
        Special special(k, folderPath());
        EXPECT_EQ(vilgo::openRegularFile(special.path), -1) << describe(k);
    }
    // A link to a regular file is the file.
    const std::string file = folderPath() + "/file";
    ASSERT_TRUE(simtest::writeFile(file, "5\n"));
    ASSERT_EQ(symlink(file.c_str(), (folderPath() + "/link").c_str()), 0);
    const int fd = vilgo::openRegularFile(folderPath() + "/link");
    ASSERT_GE(fd, 0);
    char c = 0;
    EXPECT_EQ(read(fd, &c, 1), 1);
    EXPECT_EQ(c, '5');
    // Reads block as usual: the flag that kept opening from waiting is off.
    EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    close(fd);
}

TEST_F(NonRegularFiles, TheTreeReaderRefusesThemAsUnopened)
{
    vilgo::ParametriVilgesa set;
    set.dolzinaDebla = 12.5;
    set.verjetnostiVejitveG.kontrolneTocke.push_back(vilgo::Tocka2D(1, 0.9));
    set.recalculateRelativeParams();
    const std::string before = folderPath() + "/before.tree.xml";
    ASSERT_TRUE(set.saveParameters(before));
    for (Kind k : kinds) {
        Special special(k, folderPath());
        bool refused = true;
        CaptureStderr();
        // False is what the file handler shows as "Could not open file.".
        EXPECT_FALSE(readWithWatchdog(special, [&] { return set.loadParameters(special.path, &refused); }))
            << describe(k);
        GetCapturedStderr();
        EXPECT_FALSE(refused) << describe(k);
        const std::string after = folderPath() + "/after.tree.xml";
        ASSERT_TRUE(set.saveParameters(after));
        EXPECT_EQ(simtest::readFile(after), simtest::readFile(before)) << describe(k);
    }
}

TEST_F(NonRegularFiles, TheElevationModelReaderRefusesThemAsUnopened)
{
    CapturedMessages captured;
    ecosystem::data::CTerrainData terrain;
    terrain.buildTerrainData();
    const TerrainSnapshot before(terrain);
    for (Kind k : kinds) {
        Special special(k, folderPath());
        captured.messages.clear();
        readWithWatchdog(special, [&] {
            terrain.reloadDMR(special.path.c_str());
            return true;
        });
        ASSERT_EQ(captured.messages.size(), 1u) << describe(k);
        EXPECT_EQ(captured.messages[0].first, QString("Error")) << describe(k);
        EXPECT_EQ(captured.messages[0].second, QString("Could not open DEM terrain file.")) << describe(k);
        EXPECT_TRUE(TerrainSnapshot(terrain) == before) << describe(k);
    }
    // The built-in model is still read from its resource.
    captured.messages.clear();
    terrain.reloadDMR(":/gui/textures/100x100.dmr");
    EXPECT_TRUE(captured.messages.empty());
    EXPECT_TRUE(TerrainSnapshot(terrain) == before);
}

TEST_F(NonRegularFiles, TheSimulationReaderRefusesThemAsUnopened)
{
    auto terrain = simtest::slopedTerrain();
    CEcosystemSimulation sim;
    sim.setTerrainData(*terrain);
    CaptureStdout();
    for (int i = 0; i < 5; ++i)
        sim.simulateNextStep();
    const std::string before = folderPath() + "/before.sim";
    ASSERT_TRUE(sim.saveSimulation(before));
    GetCapturedStdout();
    for (Kind k : kinds) {
        Special special(k, folderPath());
        CaptureStderr();
        EXPECT_FALSE(readWithWatchdog(special, [&] { return sim.loadSimulation(special.path); })) << describe(k);
        EXPECT_EQ(GetCapturedStderr(), "Number of species size mismatch!\n") << describe(k);
        const std::string after = folderPath() + "/after.sim";
        CaptureStdout();
        ASSERT_TRUE(sim.saveSimulation(after));
        GetCapturedStdout();
        EXPECT_EQ(simtest::readFile(after), simtest::readFile(before)) << describe(k);
    }
}

} // namespace
