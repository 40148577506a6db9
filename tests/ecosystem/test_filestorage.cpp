// Every writer of the libraries on storage that fails and on files that
// resist, and the bounded reading of files.
#include "simfixture.h"

#include "vilgo/parametrivilgesa.h"
#include "vilgo/safefile.h"
#include "vilgo/serializatordelckovvilgesa.h"
#include "vilgo/wordreader.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using ecosystem::CEcosystemSimulation;

namespace {

using simtest::readFile;
using simtest::writeFile;

// Runs check in a child process (which may limit file sizes, mount a file
// system of its own or give up being root) and returns what it reports:
// empty when all went as expected.
std::string inChild(const std::function<std::string()>& check)
{
    // The pipe carries the report, since the child's memory is a copy and nothing it changes there
    // reaches the parent.
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid < 0)
        return "no child";
    if (pid == 0) {
        close(pipeFds[0]);
        // The writers' confirmations are not wanted here.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        const std::string report = check();
        const char* p = report.data();
        size_t left = report.size();
        while (left > 0) {
            // write may take only part of the report, so the loop goes on from the first byte not
            // yet sent.
            const ssize_t n = write(pipeFds[1], p, left);
            if (n <= 0)
                break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        // _exit skips the exit handlers and the buffered output copied from the test process,
        // which would otherwise run or appear twice.
        _exit(0);
    }
    // The parent has to give up its own writing end, or read would never see the end of the pipe
    // and the loop below would hang.
    close(pipeFds[1]);
    std::string report;
    char buffer[4096];
    // Reading comes before waitpid: a report larger than the pipe holds would block the child in
    // write while the parent waited for its end.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A crash or a signal leaves the pipe empty, which would look like success; the added text
    // turns it into a failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += "the child ended with status " + std::to_string(status);
    return report;
}

// Gives the calling process mounts of its own: as root directly, as another
// user inside a user namespace of its own where the system allows one.
bool ownMountNamespace()
{
    if (unshare(CLONE_NEWNS) == 0)
        return true;
    // The ids are read before unshare, because inside the new user namespace they no longer show
    // the outer ids until the maps are written.
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    // The order matters: without privileges, the kernel accepts gid_map only after setgroups is
    // denied. Each map covers one id: for user 1000 the line "0 1000 1" makes that user root
    // inside the namespace, which mount requires.
    return writeFile("/proc/self/setgroups", "deny")
        && writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
        && writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// Follows links, so for a link it gives the mode of the target. A file that cannot be examined
// gives 0, which differs from every mode that run expects.
mode_t modeOf(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

bool isLink(const std::string& path)
{
    // lstat looks at the link itself, where stat would describe its target.
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Names in the folder that a writer left behind.
std::string leftovers(const std::string& folder)
{
    std::string names;
    // The temporary names begin with a dot, so they are listed only with QDir::Hidden. The prefix
    // must match the pattern in ustvariZacasnoDatoteko, or leftovers would go unnoticed.
    for (const QString& n : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden))
        if (n.startsWith(".gorvani-"))
            names += n.toStdString() + " ";
    return names;
}

// One writer: saves to path, with more than 16 KiB when large, and says
// whether it reported success (a writer that reports nothing gives true).
struct Writer {
    const char* name;
    std::function<bool(const std::string& path, bool large)> save;
    // When false, the result of save means nothing and run judges the writer by the files alone.
    bool reports;
};

// What stands in the way of the save. Only symbolicLink and privateFile are expected to let it
// succeed; a new value needs a branch in the switch of run and a decision on shouldSucceed.
enum class Storage { sizeLimit, fullDisk, readOnlyFile, symbolicLink, missingFolder, privateFile };

struct Case {
    const char* name;
    Storage storage;
    bool large;
};

const char* const OLD_CONTENTS = "old contents\n";
const uid_t NOBODY = 65534;

class FileStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        terrain = simtest::slopedTerrain();
        simtest::setUpByHand(smallSim, *terrain, 2);
        simtest::setUpByHand(largeSim, *terrain, 2);
        for (int i = 0; i < 300; ++i)
            largeSim.rastlinskeVrste[i % 2].dodajNovPrimerek(largeSim.rastlinePoTerenu,
                                                          ecosystem::Tocka2i(10 + i % 80, 10 + i / 80),
                                                          simtest::centre(*terrain, 10 + i % 80, 10 + i / 80));
    }

    std::vector<Writer> writers()
    {
        return {
            {"tree parameters",
             [](const std::string& path, bool large) {
                 vilgo::ParametriVilgesa p;
                 // A long file name is the simplest way to make the parameters exceed 16 KiB.
                 if (large)
                     p.barkTextureFileName = std::string(20000, 'b');
                 return p.saveParameters(path);
             },
             true},
            {"geometry export",
             [](const std::string& path, bool large) {
                 vilgo::SerializatorDelckovVilgesa s;
                 s.zacniSerializacijo(path, 4);
                 s.out << std::string(large ? 20000 : 100, 'x') << '\n';
                 s.koncajSerializacijo();
                 return true;
             },
             false},
            {"simulation",
             [this](const std::string& path, bool large) {
                 // The lambda uses the fixture's simulations through this, so the list must not
                 // outlive the fixture.
                 return (large ? largeSim : smallSim).saveSimulation(path);
             },
             true},
            {"bytes",
             [](const std::string& path, bool large) {
                 const std::string data(large ? 20000 : 100, 'y');
                 return vilgo::writeFileSafely(path, data.data(), data.size());
             },
             true},
        };
    }

    // Prepares the storage in the child, saves and checks the outcome.
    std::string run(const Writer& w, const Case& c)
    {
        const std::string top = folder.path().toStdString();
        return inChild([&]() -> std::string {
            std::string where = top;
            if (c.storage == Storage::fullDisk) {
                // A small file system of the child's own, filled up.
                where = top + "/small";
                if (mkdir(where.c_str(), 0700) != 0 || !ownMountNamespace()
                    || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                    || mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") != 0)
                    return "skip";
            }
            const std::string old = where + "/old.dat";
            std::string path = old;
            if (!writeFile(old, OLD_CONTENTS))
                return "the old file could not be made";
            // The old file's mode whatever the umask of the run.
            mode_t mode = 0644;
            chmod(old.c_str(), mode);
            switch (c.storage) {
            case Storage::sizeLimit: {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit limit;
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = c.large ? 16384 + 1000 : 16;
                setrlimit(RLIMIT_FSIZE, &limit);
                break;
            }
            case Storage::fullDisk: {
                std::ofstream filler(where + "/filler", std::ios::binary);
                const std::string block(4096, 'f');
                while (filler.write(block.data(), block.size()))
                    filler.flush();
                break;
            }
            case Storage::readOnlyFile:
                mode = 0444;
                chmod(old.c_str(), mode);
                if (geteuid() == 0) {
                    // Root may write anything: save as a user who may not.
                    chmod(where.c_str(), 0777);
                    if (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)
                        return "skip";
                }
                break;
            case Storage::symbolicLink:
                mode = 0640;
                chmod(old.c_str(), mode);
                path = where + "/link.dat";
                if (symlink("old.dat", path.c_str()) != 0)
                    return "no link";
                break;
            case Storage::missingFolder:
                path = where + "/none/new.dat";
                break;
            case Storage::privateFile:
                mode = 0600;
                chmod(old.c_str(), mode);
                break;
            }

            const bool shouldSucceed = c.storage == Storage::symbolicLink || c.storage == Storage::privateFile;
            const bool reported = w.save(path, c.large);
            std::string report;
            if (w.reports && reported != shouldSucceed)
                report += std::string("reported ") + (reported ? "success" : "failure") + "; ";
            const std::string now = readFile(old);
            if (!shouldSucceed && now != OLD_CONTENTS)
                report += "the old file changed to " + std::to_string(now.size()) + " bytes; ";
            if (shouldSucceed && (now == OLD_CONTENTS || now.empty()))
                report += "the file was not replaced; ";
            if (modeOf(old) != mode)
                report += "mode " + std::to_string(modeOf(old)) + "; ";
            if (c.storage == Storage::symbolicLink && !isLink(path))
                report += "the link is no longer a link; ";
            if (c.storage == Storage::missingFolder && access((where + "/none").c_str(), F_OK) == 0)
                report += "the folder was made; ";
            const std::string left = leftovers(where);
            if (!left.empty())
                report += "left behind: " + left;
            return report;
        });
    }

    QTemporaryDir folder;
    // Declared before the simulations and so destroyed after them, because their species were
    // given its address.
    std::unique_ptr<ecosystem::data::CTerrainData> terrain;
    CEcosystemSimulation smallSim;
    CEcosystemSimulation largeSim;
};

} // namespace

TEST_F(FileStorage, EveryWriterReportsFailureAndKeepsTheOldFile)
{
    const Case cases[] = {
        {"file-size limit, small file", Storage::sizeLimit, false},
        {"file-size limit, large file", Storage::sizeLimit, true},
        {"full file system, small file", Storage::fullDisk, false},
        {"full file system, large file", Storage::fullDisk, true},
        {"read-only file", Storage::readOnlyFile, false},
        {"symbolic link", Storage::symbolicLink, true},
        {"missing folder", Storage::missingFolder, false},
        {"file only its owner may read", Storage::privateFile, false},
    };
    int skipped = 0;
    for (const Writer& w : writers()) {
        for (const Case& c : cases) {
            // Each case starts from a folder of its own.
            for (const QString& n : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
                QFile::remove(folder.filePath(n));
            // Works only on an empty folder, hence after the files are removed; when no case made
            // it, the call fails without effect.
            QDir(folder.path()).rmdir("small");
            const std::string report = run(w, c);
            // Cases that the system cannot set up are counted, not failed, so the test also runs
            // where mounting is forbidden.
            if (report == "skip") {
                ++skipped;
                continue;
            }
            EXPECT_EQ(report, "") << w.name << ", " << c.name;
        }
    }
    if (skipped > 0)
        std::cout << skipped << " cases were not run: no file system of the test's own could be mounted, or "
                  << "root could not give up its rights." << std::endl;
}

TEST(FileReading, TheReadIsBoundedWhateverTheFileReports)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string dir = folder.path().toStdString();
    writeFile(dir + "/exact", std::string(1000, 'a'));
    writeFile(dir + "/over", std::string(1001, 'a'));
    mkdir((dir + "/folder").c_str(), 0700);
    mkfifo((dir + "/pipe").c_str(), 0600);

    struct Row {
        std::string path;
        vilgo::ReadResult result;
        size_t size;
    };
    const Row rows[] = {
        {dir + "/exact", vilgo::ReadResult::read, 1000},
        {dir + "/over", vilgo::ReadResult::tooLarge, 0},
        // Only regular files are read: a device would never end, and a
        // pipe could keep the reader waiting.
        {"/dev/zero", vilgo::ReadResult::unreadable, 0},
        {"/dev/urandom", vilgo::ReadResult::unreadable, 0},
        {dir + "/folder", vilgo::ReadResult::unreadable, 0},
        {dir + "/missing", vilgo::ReadResult::unreadable, 0},
        {dir + "/pipe", vilgo::ReadResult::unreadable, 0},
    };
    for (const Row& r : rows) {
        std::string contents = "before";
        EXPECT_EQ(vilgo::readWholeFile(r.path, 1000, contents), r.result) << r.path;
        EXPECT_EQ(contents.size(), r.size) << r.path;
    }
}

// The next word of both readers as a T: read by both or by neither, and
// the same value.
template <typename T, typename Read>
void expectSameWord(vilgo::WordReader& whole, vilgo::FileWordReader& pieces, Read read, const std::string& where)
{
    T x {};
    T y {};
    const bool a = read(whole, x);
    // The second reader is called even when the first failed, which keeps both at the same word
    // for the next comparison.
    EXPECT_EQ(read(pieces, y), a) << where;
    if (a) {
        EXPECT_EQ(x, y) << where;
    }
}

// A file is read in pieces of 64 KiB: wherever a piece ends, inside a word
// or a run of white space, the words are those of the whole text.
TEST(FileReading, WordsReadInPiecesAreTheWordsOfTheWholeText)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/words";
    // Malformed words and values too large for an int are included on purpose: the two readers
    // must agree on refusals as well.
    const char* const words[] = {"7", "-12", "+3", "0.5", "-1.25e-3", "1e+07", "4294967295", "18446744073709551615",
                                 "5x", "nan", "+", "1", "0", "0.100000001490116119384765625", "-0"};
    const char* const spaces[] = {" ", "\t", "\n", "\r\n", "   \t\n  "};
    std::string body;
    // White space changes after every third word, so the pattern repeats every 15 words. 150000
    // bytes go past two piece ends, at 65536 and 131072.
    for (size_t i = 0; body.size() < 150000; ++i)
        body += std::string(words[i % 15]) + spaces[i / 3 % 5];
    // Each shift puts the ends of the pieces elsewhere in the text.
    for (int shift = 0; shift < 48; ++shift) {
        const std::string text = std::string(shift, ' ') + body;
        ASSERT_TRUE(writeFile(path, text));
        vilgo::WordReader whole(text);
        // The limit equals the size of the text, so a file that just fits must still end with
        // ReadResult::read below.
        vilgo::LimitedFileReader file(path, text.size());
        vilgo::FileWordReader pieces(file);
        int n = 0;
        while (!whole.atEnd()) {
            ASSERT_FALSE(pieces.atEnd()) << shift << ", word " << n;
            // Each word read as another kind of value.
            const std::string where = std::to_string(shift) + ", word " + std::to_string(n);
            // Four kinds against 15 words: as the two numbers share no factor, each word is read
            // as each kind within 60 words.
            switch (n++ % 4) {
            case 0:
                expectSameWord<int>(whole, pieces, [](auto& r, int& v) { return r.readInteger(v); }, where);
                break;
            case 1:
                expectSameWord<float>(whole, pieces, [](auto& r, float& v) { return r.readFloat(v); }, where);
                break;
            case 2:
                expectSameWord<double>(whole, pieces, [](auto& r, double& v) { return r.readDouble(v); }, where);
                break;
            default:
                expectSameWord<std::uint64_t>(whole, pieces,
                                              [](auto& r, std::uint64_t& v) { return r.readInteger(v); }, where);
            }
        }
        EXPECT_TRUE(pieces.atEnd()) << shift;
        // Fifteen words and their white space take 127 bytes, which gives about 17700 words; far
        // fewer would mean that the loop ended early.
        EXPECT_GT(n, 15000);
        EXPECT_EQ(file.result(), vilgo::ReadResult::read);
    }

    // A word must fit in a piece: one byte less than 64 KiB is still read,
    // wherever it starts; a whole piece long, it is no word, nor is any
    // after it.
    struct Row {
        size_t length;
        bool read;
    };
    for (const Row& r : {Row{65535, true}, Row{65536, false}}) {
        // The 70000 line breaks fill more than a whole piece, so there the word begins only in the
        // second one.
        for (const std::string& before : {std::string(), std::string(1000, ' '), std::string(70000, '\n')}) {
            // Leading zeros stretch the number to the wanted length while its value stays 7; the 8
            // shows whether reading goes on after it.
            ASSERT_TRUE(writeFile(path, before + std::string(r.length - 1, '0') + "7 8\n"));
            // 1048576 bytes are far more than the longest text here, so only the length of the
            // word can cause a refusal.
            vilgo::LimitedFileReader file(path, 1 << 20);
            vilgo::FileWordReader pieces(file);
            int x = 0;
            EXPECT_EQ(pieces.readInteger(x), r.read) << r.length;
            EXPECT_EQ(x == 7, r.read) << r.length;
            EXPECT_EQ(pieces.readInteger(x), r.read) << r.length;
            EXPECT_EQ(x == 8, r.read) << r.length;
            // After a word that is too long, atEnd must stay false, so that a caller does not take
            // the failure for the end of the text.
            EXPECT_EQ(pieces.atEnd(), r.read) << r.length;
        }
    }
}
