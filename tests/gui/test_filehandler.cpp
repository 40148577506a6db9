// The file commands of the main window as a user meets them: through the
// window's actions and keys, with the file choosers and the two modal
// dialogs answered by the test.
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "ecosystem/test_terrainsupport.h"
#include "gui/filehandler.h"
#include "gui/pixmapexportdialog.h"
#include "gui/timekeeper.h"
#include "vilgo/vilgo.h"
#include "mainwindow_fixture.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QImageReader>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <tuple>

using ecosystem::render::EcosystemRender;
using gui::actionhandling::FileHandler;
using gui::actionhandling::frameFileName;
using gui::OglWidget;

namespace {

// Runs the file commands through the window's actions and checks what the user is asked and shown,
// what lands on disk and what changes in the model. A test calls trigger() with the file name the
// chooser is to return, or without one to cancel, and sets onDialog where a modal dialog has to be
// filled in and accepted. The questions gather in asked, the dialogs in dialogs and the message
// boxes in messages, so tests with several commands clear these between them. Where a command must
// change nothing, state() is taken before and after it and compared.
const char* const openCaption = "Choose a file to open";
const char* const saveCaption = "Choose a filename to save under";
const char* const exportCaption = "Choose a filename to export under";
const char* const treeFilter = "Tree version 3.x parameters (*.tree.xml)";
const char* const imageFilter = "Images (*.png *.xpm *.jpg *.bmp)";
const char* const simulationFilter = "Simulation files (*.sim)";

// Gives empty bytes both for an empty file and for one that cannot be opened, so a check for a
// certain beginning also fails when the file is not there.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is closed when f goes out of scope, so its bytes are written out before the command
// under test opens it.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The format and size of an image file as a reader finds them.
// The format read from an image file's content and the size of the image
// decoded whole (an empty size when it does not decode).
std::tuple<QByteArray, QSize> formatAndSize(const QString& path)
{
    QImageReader reader(path);
    // Without this the reader goes by the file name suffix first, while these tests read PNG data
    // from names such as a.jpg.
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    return {format, image.size()};
}

// Files written beyond the given size fail (as on a full disk) while it
// lives.
class FileSizeLimit
{
public:
    // The signal is ignored before the limit is set: by default SIGXFSZ ends the process, whereas
    // with the signal ignored the write just fails with an error. The limit holds for the whole
    // process, so an object of this class should live no longer than the command it is meant for.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers the soft limit alone. The hard limit stays as it was, so the destructor may raise
        // the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the signal gets its handler back once the limit is
    // lifted.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_;
    void (*previousHandler_)(int);
};

// Adds to the answered window a temporary directory for the files, a count of the texture reloads
// asked for, and a snapshot of the state that the commands could change.
class FileHandlerTest : public AnsweredWindowTest
{
protected:
    void SetUp() override
    {
        AnsweredWindowTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        // The space and the letters outside ASCII are in the path of every file made with in(), so
        // a command that encodes the path wrongly misses the file.
        dir = temp.filePath(QStringLiteral("Drevesa čšž"));
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_NE(window->fileHandler, nullptr);
        // Counts the signal itself, so a test can tell that a reload was asked for even when no
        // picture is drawn.
        QObject::connect(window->fileHandler, &FileHandler::reloadCurrentTreeTextures, [this] { ++reloads; });
    }

    EcosystemRender* model() { return window->currentModel; }
    FileHandler* handler() { return window->fileHandler; }
    vilgo::Vilgo* tree() { return model()->getIzbranoVilgo(); }
    QString in(const QString& name) const { return dir + QLatin1Char('/') + name; }

    // The simulation commands refuse to work until a step has run. Google Test allows one capture
    // of stdout at a time, so do not call this while a test is capturing it.
    void runOneStep()
    {
        testing::internal::CaptureStdout(); // the step's log line
        model()->ecosystemSimulation->simulateNextStep();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(model()->isSimulationRedyAndRunning());
    }

    // Everything a file command could change.
    struct State
    {
        QByteArray tree; // the selected tree's prepared set, as a file
        QStringList sky;
        // The number of steps between automatic saves: 30 when switched on, -1 when off.
        int autosave;
        QString lastImage;
        QString lastVertex;
        float dmrMaxZ;
        int step;
        // Set once a geometry export has its file name, until a frame writes the geometry out.
        bool armed;
        // Names alone, so a file added or removed is noticed but not one with other contents.
        QStringList files;
        // A new field has to be added to both ties at the same place, or a change in it goes
        // unnoticed.
        bool operator==(const State& o) const
        {
            return std::tie(tree, sky, autosave, lastImage, lastVertex, dmrMaxZ, step, armed, files)
                   == std::tie(o.tree, o.sky, o.autosave, o.lastImage, o.lastVertex, o.dmrMaxZ, o.step, o.armed,
                               o.files);
        }
    };
    State state()
    {
        State s;
        // Kept in temp and not in dir, so that taking the snapshot does not alter the list of
        // files it records.
        const QString snapshot = temp.filePath("snapshot.tree.xml");
        // Saving the set and comparing the bytes covers the parameters the tree file stores,
        // without naming them one by one here.
        tree()->pdPrepared.saveParameters(snapshot.toStdString());
        s.tree = readAll(snapshot);
        QString n, so, e, w, u, d;
        model()->getSkyTextureFileNames(n, so, e, w, u, d);
        s.sky = {n, so, e, w, u, d};
        s.autosave = model()->autoSaveSimulationStepNr;
        s.lastImage = handler()->lastFileNameImage;
        s.lastVertex = handler()->lastFileNameVertex;
        s.dmrMaxZ = model()->getTerrainData()->dmrMaxZ;
        s.step = model()->ecosystemSimulation->simulationStepNr;
        s.armed = tree()->serializatorDelckovVilgesa.exportingToPoints;
        s.files = QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        return s;
    }

    QTemporaryDir temp;
    QString dir; // "Drevesa čšž" in the temporary directory
    int reloads = 0;
};

} // namespace

TEST_F(FileHandlerTest, HandlerIsMadeFirstWithTheWindowAndTheFirstView)
{
    EXPECT_EQ(handler()->parent(), nullptr);
    EXPECT_EQ(handler()->parentWindow, window.get());
    EXPECT_EQ(handler()->model, model());
    EXPECT_EQ(handler()->qglWidget, window->oglWidget);
    // Frames of a sequence take their names from these two, so a new window has nothing yet to
    // name frames after.
    EXPECT_TRUE(handler()->lastFileNameImage.isEmpty());
    EXPECT_TRUE(handler()->lastFileNameVertex.isEmpty());
}

// The common course of the fourteen commands: the question each asks, and
// a cancel (an empty name, a rejected dialog, a check mark set and cleared
// again) that changes nothing and shows nothing.
TEST_F(FileHandlerTest, EveryCommandAsksItsQuestionAndCancelChangesNothing)
{
    // Tells which record the command should leave: File one entry in asked, Dialog one in dialogs,
    // and CheckMark none in either.
    enum Kind { File, Dialog, CheckMark };
    const struct
    {
        const char* action;
        Kind kind;
        bool save;
        const char* caption;
        const char* filter;
    } commands[] = {
        {"actionLoad_parameters", File, false, openCaption, treeFilter},
        {"actionSave_parameters", File, true, saveCaption, treeFilter},
        {"actionImport_tree_2_x_parameters", File, false, "Choose a file to import",
         "Tree version 2.x parameters (*.tree)"},
        {"actionLoad_DEM_terrain_model", File, false, openCaption, "DEM model (*.dmr)"},
        {"actionLoad_bark_texture", File, false, openCaption, imageFilter},
        {"actionLoadleaf_texture", File, false, openCaption, imageFilter},
        {"actionLoad_simulation", File, false, "Choose a simulation file to open", simulationFilter},
        {"actionSave_simulation", File, true, saveCaption, simulationFilter},
        {"actionAutosave_simulation", CheckMark, false, nullptr, nullptr},
        {"actionSet_sky_textures", Dialog, false, nullptr, nullptr},
        {"actionExport_window_image", File, true, exportCaption, imageFilter},
        {"actionExport_custom_resolution_image", File, true, exportCaption, imageFilter},
        {"actionExport_current_tree_geometry_as_vertices", File, true, exportCaption,
         "Tree geometry vertices (*.crs)"},
        {"actionExport_current_tree_as_Latex_formulas", File, true, exportCaption, "Latex files (*.tex)"},
    };
    runOneStep(); // past the guard of the simulation commands
    for (const auto& c : commands) {
        SCOPED_TRACE(c.action);
        // Taken anew for each command, so that a change is reported for the command that made it
        // and not for those after it.
        const State before = state();
        asked.clear();
        dialogs.clear();
        trigger(c.action);
        if (c.kind == CheckMark)
            trigger(c.action);
        if (c.kind == File) {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].save, c.save);
            EXPECT_EQ(asked[0].caption.toStdString(), c.caption);
            EXPECT_EQ(asked[0].filter.toStdString(), c.filter);
            EXPECT_TRUE(asked[0].dir.isEmpty());
        } else {
            EXPECT_TRUE(asked.empty());
        }
        EXPECT_EQ(dialogs, c.kind == Dialog ? std::vector<std::string>{"SkyTextures"} : std::vector<std::string>{});
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(reloads, 0);
        EXPECT_TRUE(state() == before);
    }
}

TEST_F(FileHandlerTest, SimulationFilesBeforeTheFirstStepAskToRunItFirst)
{
    for (const char* command : {"actionLoad_simulation", "actionSave_simulation"}) {
        SCOPED_TRACE(command);
        messages.clear();
        // A usable answer is ready, so the empty list of questions shows that the command stopped
        // before it asked, not that the user cancelled.
        trigger(command, in("s.sim"));
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(messages, std::vector<std::string>{"Error: First run simulation please."});
    }
    EXPECT_FALSE(QFile::exists(in("s.sim")));
}

TEST_F(FileHandlerTest, ChosenNamesReachTheLibrariesAsChosen)
{
    // The parameter set keeps file names as bytes in a std::string. encodeName() gives the bytes
    // that Qt itself uses for this name on the file system.
    auto bytes = [](const QString& name) { return QFile::encodeName(name).toStdString(); };
    {
        SCOPED_TRACE("geometry");
        // The export command just stores the name and arms the export. The file is written while
        // the selected tree is drawn, which takes tree edit mode and the updateGL() below.
        action(*window, "actionShow_ecosystem")->trigger(); // tree edit mode draws the selected tree
        trigger("actionExport_current_tree_geometry_as_vertices", in("drevo čšž.crs"));
        window->oglWidget->updateGL();
        EXPECT_TRUE(readAll(in("drevo čšž.crs")).startsWith("B 0\n"));
    }
    {
        SCOPED_TRACE("tree parameter file");
        const QString file = in("drevo čšž.tree.xml");
        tree()->pdPrepared.stVsehZil = 777;
        trigger("actionSave_parameters", file);
        ASSERT_TRUE(QFile::exists(file));
        // A value that differs from the saved one, so the 777 found after loading can have come
        // from nowhere but the file.
        tree()->pdPrepared.stVsehZil = 555;
        trigger("actionLoad_parameters", file);
        EXPECT_EQ(tree()->pdPrepared.stVsehZil, 777);
        EXPECT_EQ(reloads, 1);
    }
    {
        SCOPED_TRACE("bark and leaf textures");
        const QString bark = in("lubje čšž.png");
        const QString leaf = in("list čšž.png");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(QColor(90, 60, 30));
        ASSERT_TRUE(image.save(bark));
        ASSERT_TRUE(image.save(leaf));
        trigger("actionLoad_bark_texture", bark);
        trigger("actionLoadleaf_texture", leaf);
        EXPECT_EQ(tree()->pdPrepared.barkTextureFileName, bytes(bark));
        EXPECT_EQ(tree()->pdPrepared.leafTextureFileName, bytes(leaf));
        // The count runs on through the blocks: one reload for the tree file and one for each of
        // the two textures.
        EXPECT_EQ(reloads, 3);
    }
    {
        SCOPED_TRACE("elevation model");
        writeDmr(temp, QStringLiteral("Drevesa čšž/teren čšž.dmr"), 10000,
                  [](int c, int r) { return 300.0 + c + r; });
        trigger("actionLoad_DEM_terrain_model", in("teren čšž.dmr"));
        // The heights are 300 + c + r, so the lowest is 300 at c = r = 0, and 498 is the corner
        // where c + r reaches 198.
        EXPECT_FLOAT_EQ(model()->getTerrainData()->dmrMaxZ, 498.0f);
        EXPECT_FLOAT_EQ(model()->getTerrainData()->dmrMinZ, 300.0f);
    }
    {
        SCOPED_TRACE("simulation file");
        runOneStep();
        const QString file = in("simulacija čšž.sim");
        // Begun after runOneStep(), which captures stdout itself and has ended that capture by
        // now.
        testing::internal::CaptureStdout(); // the confirmations
        trigger("actionSave_simulation", file);
        EXPECT_TRUE(QFile::exists(file));
        trigger("actionLoad_simulation", file);
        testing::internal::GetCapturedStdout();
    }
    {
        SCOPED_TRACE("LaTeX and image");
        trigger("actionExport_current_tree_as_Latex_formulas", in("drevo čšž.tex"));
        EXPECT_TRUE(readAll(in("drevo čšž.tex")).startsWith("%\\documentclass"));
        trigger("actionExport_window_image", in("slika čšž.png"));
        EXPECT_EQ(std::get<0>(formatAndSize(in("slika čšž.png"))), "png");
    }
    // The messages were not cleared between the blocks, so this one check speaks for all the
    // commands above.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(FileHandlerTest, FailuresAreShownToTheUser)
{
    // The folder itself does not exist, so the same path fails both for reading and for creating a
    // file.
    const QString missing = temp.filePath("no such folder/x");
    writeAll(in("garbage.sim"), "this is not a simulation\n");
    runOneStep();
    const struct
    {
        const char* action;
        QString answer;
        std::vector<std::string> shown;
    } cases[] = {
        {"actionLoad_parameters", missing, {"Error: Could not open file."}},
        {"actionSave_parameters", missing, {"Error: Could not open file."}},
        {"actionImport_tree_2_x_parameters", in("old.tree"), {"Information: Not yet implemented."}},
        {"actionSave_simulation", missing, {"Error: Could not save file."}},
        {"actionLoad_simulation", missing, {"Error: Could not open file."}},
        {"actionLoad_simulation", in("garbage.sim"), {"Error: Could not open file."}},
        {"actionExport_window_image", missing, {"Error: Could not save file."}},
        {"actionExport_current_tree_as_Latex_formulas", missing, {"Error: Could not save file."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        SCOPED_TRACE(c.answer.toStdString());
        const State before = state();
        messages.clear();
        testing::internal::CaptureStderr(); // the libraries' own lines
        trigger(c.action, c.answer);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(messages, c.shown);
        State after = state();
        // The one command here that leaves a trace when it fails: the name stays as the base for
        // sequence frames. It is checked, then set back in the copy, so that the comparison below
        // still covers all the other fields.
        if (QString(c.action) == "actionExport_window_image") {
            EXPECT_EQ(after.lastImage, missing); // remembered all the same
            after.lastImage = before.lastImage;
        }
        EXPECT_TRUE(after == before);
    }
    EXPECT_EQ(reloads, 1); // the failed load
}

// A tree file that cannot be opened, and one that is read but refused, are
// both reported; the tree stays as it was and its textures are reloaded.
TEST_F(FileHandlerTest, FailedTreeLoadStillReloadsTheTexturesOfTheSelectedTree)
{
    writeAll(in("garbage.tree.xml"), "this is not a tree\n");
    for (const QString& file : {temp.filePath("missing.tree.xml"), in("garbage.tree.xml")}) {
        SCOPED_TRACE(file.toStdString());
        messages.clear();
        // Set before the load so that a file which is read in part and then refused would be
        // caught if it had replaced the value.
        tree()->pdPrepared.stVsehZil = 321;
        // A bark image that does not exist makes the reload visible: it adds a second message
        // after that of the failed load.
        tree()->pdPrepared.barkTextureFileName = temp.filePath("missing.png").toStdString();
        testing::internal::CaptureStderr();
        trigger("actionLoad_parameters", file);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(tree()->pdPrepared.stVsehZil, 321);
        // The reload reached the model, which could not read the bark image.
        EXPECT_EQ(messages, (std::vector<std::string>{"Error: Could not open file.",
                                                      "Error: Could not open bark texture file."}));
    }
}

// The tree file keeps each texture name on a line of its own: a chosen
// name that it cannot hold is refused at once, any other is taken and comes
// back from the tree file. A set holding such a name is not saved.
TEST_F(FileHandlerTest, TextureNamesTheTreeFileCannotHoldAreRefused)
{
    auto bytes = [](const QString& name) { return QFile::encodeName(name).toStdString(); };
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(90, 60, 30));
    const struct
    {
        const char* command;
        const char* name;
        // When false, the command must show the message, ask for no reload and leave the state as
        // it was.
        bool taken;
    } cases[] = {
        {"actionLoad_bark_texture", "lubje\t\u010d\u0161\u017e .png", true},
        {"actionLoadleaf_texture", " list\t\u010d\u0161\u017e.png", true},
        {"actionLoad_bark_texture", "two\nlines.png", false},
        {"actionLoadleaf_texture", "two\nlines.png", false},
        {"actionLoadleaf_texture", "carriage return.png\r", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        SCOPED_TRACE(c.name);
        const QString file = in(QString::fromUtf8(c.name));
        // The format is given by name because a file name ending in a carriage return has no
        // suffix to tell it from. The image is saved before the snapshot, so it is in both lists
        // of files.
        ASSERT_TRUE(image.save(file, "PNG"));
        const State before = state();
        const int reloadsBefore = reloads;
        messages.clear();
        trigger(c.command, file);
        if (!c.taken) {
            EXPECT_EQ(messages, std::vector<std::string>{"Error: Could not open bark texture file."});
            EXPECT_EQ(reloads, reloadsBefore);
            EXPECT_TRUE(state() == before);
            continue;
        }
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(reloads, reloadsBefore + 1);
        vilgo::ParametriVilgesa& set = tree()->pdPrepared;
        const std::string chosen = bytes(file);
        EXPECT_TRUE(set.barkTextureFileName == chosen || set.leafTextureFileName == chosen);
        // A copy, since set refers to the live parameters, whose names are overwritten and loaded
        // again in the next lines.
        const vilgo::ParametriVilgesa taken = set;
        trigger("actionSave_parameters", in("named.tree.xml"));
        // Puts another name in both places, so a load that left them alone could not pass for one
        // that brought the chosen names back.
        set.barkTextureFileName = set.leafTextureFileName = ":/gui/textures/bark.jpg";
        trigger("actionLoad_parameters", in("named.tree.xml"));
        EXPECT_EQ(set.barkTextureFileName, taken.barkTextureFileName);
        EXPECT_EQ(set.leafTextureFileName, taken.leafTextureFileName);
        EXPECT_TRUE(messages.empty()) << messages.front();
    }

    // Set directly in the parameters, past the check made when a file is chosen, to show that
    // saving has a check of its own.
    tree()->pdPrepared.barkTextureFileName = "two\nlines.png";
    messages.clear();
    testing::internal::CaptureStderr();
    trigger("actionSave_parameters", in("refused.tree.xml"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the bark texture name holds a line break"), std::string::npos) << err;
    EXPECT_EQ(messages, std::vector<std::string>{"Error: Could not save file."});
    EXPECT_FALSE(QFile::exists(in("refused.tree.xml")));
}

TEST_F(FileHandlerTest, FailedWritesKeepTheExistingFile)
{
    // A small image: all of it is still in the file's buffer when the
    // writing ends, so the failure shows only when that is written out.
    onDialog = [](QDialog& d) {
        auto& dialog = dynamic_cast<gui::PixmapExportDialog&>(d);
        dialog.sbWidth->setValue(64);
        dialog.sbHeight->setValue(64);
        return int(QDialog::Accepted);
    };
    for (const char* command : {"actionExport_current_tree_as_Latex_formulas", "actionExport_window_image",
                                "actionExport_custom_resolution_image"}) {
        SCOPED_TRACE(command);
        // The same file without a suffix serves all three commands and is written anew for each of
        // them.
        const QString file = in("old");
        writeAll(file, "the old contents\n");
        messages.clear();
        {
            FileSizeLimit full(100); // every file is larger
            trigger(command, file);
        }
        EXPECT_EQ(messages, std::vector<std::string>{"Error: Could not save file."});
        // Opening the old file for writing would have emptied it before the failure came, so its
        // contents survive just when they are left alone until the new image or text is complete.
        EXPECT_EQ(readAll(file), "the old contents\n");
        EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"old"}); // no leftover beside it
    }
}

TEST_F(FileHandlerTest, WindowImagesArePngOfTheFirstViewWhateverTheExtension)
{
    action(*window, "actionAdd_view")->trigger(); // images still come from the first view
    runFor(100);
    window->oglWidget->updateGL();
    // Grabbed with the alpha channel, which is why the exported image is converted to ARGB32
    // before the two are compared. PNG loses nothing, so the pixels must match exactly.
    const QImage frame = window->oglWidget->grabFrameBuffer(true);
    for (const char* name : {"a.jpg", "b.bmp", "c.png", "d"}) {
        SCOPED_TRACE(name);
        trigger("actionExport_window_image", in(name));
        EXPECT_EQ(formatAndSize(in(name)), std::make_tuple(QByteArray("png"), frame.size()));
        EXPECT_EQ(QImage(in(name), "PNG").convertToFormat(QImage::Format_ARGB32), frame);
        EXPECT_EQ(handler()->lastFileNameImage, in(name));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileHandlerTest, CustomResolutionImagesHaveTheAskedSizeAndLeaveTheViewAsItWas)
{
    // Gives the handler a remembered name. At the end it must still be this one, as
    // custom-resolution images do not replace it.
    trigger("actionExport_window_image", in("base.png"));
    window->oglWidget->updateGL();
    const QImage before = window->oglWidget->grabFrameBuffer();
    // One wide and one tall size, the second with odd numbers, so a mix-up of width and height or
    // a rounded size would show.
    for (const QSize size : {QSize(1280, 720), QSize(333, 517)}) {
        SCOPED_TRACE(size.width());
        onDialog = [size](QDialog& d) {
            auto& dialog = dynamic_cast<gui::PixmapExportDialog&>(d);
            dialog.sbWidth->setValue(size.width());
            dialog.sbHeight->setValue(size.height());
            dialog.sliderQuality->setValue(50);
            return int(QDialog::Accepted);
        };
        const QString file = in(QString("custom%1.jpg").arg(size.width()));
        trigger("actionExport_custom_resolution_image", file);
        EXPECT_EQ(formatAndSize(file), std::make_tuple(QByteArray("png"), size));
        const QImage image(file, "PNG");
        const int w = size.width(), h = size.height();
        // The top and the bottom eighth are tested for opposite kinds of pixels, so an image that
        // is upside down or just partly drawn does not pass.
        EXPECT_GT(share(image, QRect(0, 0, w, h / 8), true), 0.9);
        EXPECT_GT(share(image, QRect(0, h * 7 / 8, w, h / 8), false), 0.9);

        // The view's frame, and the next one it draws, are as before.
        EXPECT_EQ(window->oglWidget->grabFrameBuffer(), before);
        // The first comparison reads what the view already holds, the one after this line a newly
        // drawn frame. An export could spoil either without the other, for example by leaving a
        // changed viewport behind.
        window->oglWidget->updateGL();
        EXPECT_EQ(window->oglWidget->grabFrameBuffer(), before);
    }
    EXPECT_EQ(dialogs, (std::vector<std::string>{"PixmapExportDialog", "PixmapExportDialog"}));
    EXPECT_EQ(handler()->lastFileNameImage, in("base.png"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileHandlerTest, ReloadedTreeTexturesShowInEveryView)
{
    // Views of three context groups: the first view, an added view floated
    // out into a window of its own, and the custom-resolution image.
    action(*window, "actionAdd_view")->trigger();
    OglWidget* floated = nullptr;
    for (OglWidget* v : window->findChildren<OglWidget*>())
        if (v != window->oglWidget)
            floated = v;
    ASSERT_NE(floated, nullptr);
    auto* dock = qobject_cast<QDockWidget*>(floated->parentWidget());
    ASSERT_NE(dock, nullptr);
    dock->setFloating(true);
    dock->resize(300, 300);
    // Floating the dock gives the view a window of its own, and its context is usable once that
    // window is on screen, so the event loop runs until both hold.
    ASSERT_TRUE(runUntil([&] { return dock->windowHandle() && dock->windowHandle()->isExposed() && floated->isValid(); }));
    // Checks that the test has its point: textures of one share group are unknown in another, so
    // each of them needs its own reload. With a common group one upload would serve both views.
    ASSERT_NE(floated->context()->shareGroup(), window->oglWidget->context()->shareGroup());
    action(*window, "actionShow_ecosystem")->trigger(); // tree edit mode

    onDialog = [](QDialog& d) {
        auto& dialog = dynamic_cast<gui::PixmapExportDialog&>(d);
        dialog.sbWidth->setValue(320);
        dialog.sbHeight->setValue(320);
        return int(QDialog::Accepted);
    };
    // Ranges in place of exact colours, as the texture colour may be shaded when drawn. No colour
    // can meet both tests, since one wants green below 60 and the other above 100.
    auto magenta = [](QColor c) { return c.red() > 100 && c.blue() > 100 && c.green() < 60; };
    auto green = [](QColor c) { return c.green() > 100 && c.red() < 60 && c.blue() < 60; };
    auto count = [](const QImage& image, const std::function<bool(QColor)>& like) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += like(image.pixelColor(x, y));
        return n;
    };
    // Here old is the colour that must be gone. In the second step it is the magenta loaded in the
    // first, so one magenta pixel means that a view still draws with the earlier texture.
    struct Step { const char* name; QColor colour; std::function<bool(QColor)> like, old; };
    const Step steps[] = {{"magenta", QColor(255, 0, 255), magenta, green},
                          {"green", QColor(0, 200, 0), green, magenta}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const QString file = in(QString(step.name) + ".png");
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(step.colour);
        ASSERT_TRUE(image.save(file));
        trigger("actionLoad_bark_texture", file);
        trigger("actionLoadleaf_texture", file);
        // Exported before the two views are drawn again, so the custom image cannot profit from a
        // reload done in their frames.
        trigger("actionExport_custom_resolution_image", in(QString(step.name) + "-image.png"));
        std::vector<std::pair<const char*, QImage>> frames = {
            {"custom image", QImage(in(QString(step.name) + "-image.png"), "PNG")}};
        for (OglWidget* view : {window->oglWidget, floated}) {
            view->updateGL();
            frames.push_back({view == floated ? "floated view" : "first view", view->grabFrameBuffer()});
        }
        for (const auto& [where, frame] : frames) {
            SCOPED_TRACE(where);
            ASSERT_FALSE(frame.isNull());
            // More than one pixel in a hundred, enough to show that the textured tree is in the
            // picture at all. Without it the check for the old colour would also pass on an empty
            // frame.
            EXPECT_GT(count(frame, step.like), frame.width() * frame.height() / 100);
            EXPECT_EQ(count(frame, step.old), 0);
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileHandlerTest, CustomImageThatIsCancelledOrTooLargeWritesNothing)
{
    // The file name is given but onDialog is not set, so the cancel comes from the size dialog,
    // after the file has been chosen.
    trigger("actionExport_custom_resolution_image", in("cancelled.png"));
    EXPECT_EQ(dialogs, std::vector<std::string>{"PixmapExportDialog"});
    EXPECT_TRUE(messages.empty());

    // Wider than any GL framebuffer.
    onDialog = [](QDialog& d) {
        auto& dialog = dynamic_cast<gui::PixmapExportDialog&>(d);
        // A spin box cuts a value down to its maximum, so the maximum has to be raised before the
        // width is set. The height of 1 keeps the number of pixels small.
        dialog.sbWidth->setMaximum(100000);
        dialog.sbWidth->setValue(100000);
        dialog.sbHeight->setValue(1);
        return int(QDialog::Accepted);
    };
    trigger("actionExport_custom_resolution_image", in("wide.png"));
    EXPECT_EQ(messages, std::vector<std::string>{"Error: Could not save file."});
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList());

    // The view draws on as before.
    window->oglWidget->updateGL();
    // The failed export must leave the view's own drawing intact, so a fresh frame is checked for
    // its usual top part.
    const QImage frame = window->oglWidget->grabFrameBuffer();
    EXPECT_GT(share(frame, QRect(0, 0, frame.width(), frame.height() / 8), true), 0.9);
}

TEST_F(FileHandlerTest, SequenceFramesAreNamedAfterTheLastExports)
{
    // A frame's name is the whole exported name, suffix included, then the number filled up with
    // zeros to five digits, then the suffix again. A longer number is kept whole: 100000 has six
    // digits.
    const struct
    {
        const char* base;
        int frame;
        const char* written;
    } images[] = {
        {"shot.png", 7, "shot.png00007.png"},
        {"shot.png", 100000, "shot.png100000.png"},
        {"a.png", 0, "a.png00000.png"},
        {"a.png", 1, "a.png00001.png"},
        {"okvir čšž", 42, "okvir čšž00042.png"},
    };
    for (const auto& c : images) {
        SCOPED_TRACE(c.written);
        trigger("actionExport_window_image", in(c.base));
        // Sends the signal of the time keeper directly, so any frame number can be tried without
        // running an animation up to it.
        emit window->timeKeeper->grabFrameBuffer(c.frame);
        EXPECT_EQ(std::get<0>(formatAndSize(in(c.written))), "png");
    }

    // Geometry frames: the name arms the export, the next frame writes it.
    action(*window, "actionShow_ecosystem")->trigger();
    trigger("actionExport_current_tree_geometry_as_vertices", in("tree.crs"));
    // Writes the geometry of the export itself first, so the flag checked after grabGeometry() was
    // set by that signal and is not left over from the command.
    window->oglWidget->updateGL();
    EXPECT_TRUE(QFile::exists(in("tree.crs")));
    emit window->timeKeeper->grabGeometry(12);
    EXPECT_TRUE(tree()->serializatorDelckovVilgesa.exportingToPoints);
    window->oglWidget->updateGL();
    EXPECT_TRUE(readAll(in("tree.crs00012.crs")).startsWith("B 0\n"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileHandlerTest, F5InSequenceModeWritesOneNumberedImagePerStep)
{
    // Besides making an image this names the sequence. Without a name the numbered frames below
    // would not be written.
    trigger("actionExport_window_image", in("seq.png"));
    const QSize viewSize = window->oglWidget->grabFrameBuffer().size();
    int steps = 0;
    // Serves as the count of steps, which is then compared with the number of images on disk.
    QObject::connect(model(), &EcosystemRender::nrPlantsLivingChanged, [&] { ++steps; });
    window->activateWindow(); // the keys are the window's shortcuts
    ASSERT_TRUE(runUntil([&] { return window->isActiveWindow(); }));
    QTest::keyClick(window->oglWidget, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(window->timeKeeper->animationExportingMode);
    testing::internal::CaptureStdout();
    QTest::keyClick(window->oglWidget, Qt::Key_F5);
    runUntil([&] { return steps >= 3; }, 60000);
    // The same key stops the run. More than three steps may be done by then, so the checks below
    // use the real count and not three.
    QTest::keyClick(window->oglWidget, Qt::Key_F5);
    testing::internal::GetCapturedStdout();
    ASSERT_GE(steps, 3);
    for (int i = 0; i < steps; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(formatAndSize(in(frameFileName("seq.png", i, ".png"))),
                  std::make_tuple(QByteArray("png"), viewSize));
    }
    // The numbers start at 0, so after n steps the last image is n - 1, and a file numbered n
    // would mean one image too many.
    EXPECT_FALSE(QFile::exists(in(frameFileName("seq.png", steps, ".png"))));

    // Switched off: both names are empty, and no frame is written until new
    // exports name them, while the counter goes on.
    trigger("actionExport_current_tree_geometry_as_vertices", in("g.crs"));
    QTest::keyClick(window->oglWidget, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(window->timeKeeper->animationExportingMode);
    EXPECT_TRUE(handler()->lastFileNameImage.isEmpty());
    EXPECT_TRUE(handler()->lastFileNameVertex.isEmpty());
    const QStringList files = QDir(dir).entryList(QDir::Files);
    QTest::keyClick(window->oglWidget, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    // Asks for a frame in sequence mode while both names are empty. The list of files must stay
    // the same.
    window->timeKeeper->forceUpdateGl();
    EXPECT_EQ(window->timeKeeper->animationFrameNumber, 2);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), files);
}

TEST_F(FileHandlerTest, FrameThatCannotBeWrittenPrintsOneLine)
{
    const QString base = temp.filePath("no such folder/frame.png");
    // This export fails too and shows its message, which is cleared next. It is needed because the
    // name is remembered all the same and leads the frame into the missing folder.
    trigger("actionExport_window_image", base);
    messages.clear();
    testing::internal::CaptureStderr();
    emit window->timeKeeper->grabFrameBuffer(3);
    const std::string err = testing::internal::GetCapturedStderr();
    // The whole output is compared, so a second line, or one without the full file name, fails. A
    // sequence can lose many frames, and none of them may open a message box.
    EXPECT_EQ(err, "Could not write frame " + QFile::encodeName(base).toStdString() + "00003.png\n");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileHandlerTest, AutosaveFollowsTheCheckMark)
{
    QAction* autosave = action(*window, "actionAutosave_simulation");
    EXPECT_FALSE(autosave->isChecked());
    EXPECT_EQ(model()->autoSaveSimulationStepNr, -1);
    // Triggering the action flips its check mark as a click in the menu does, and the model
    // follows from that.
    autosave->trigger();
    EXPECT_TRUE(autosave->isChecked());
    EXPECT_EQ(model()->autoSaveSimulationStepNr, 30);
    autosave->trigger();
    EXPECT_FALSE(autosave->isChecked());
    EXPECT_EQ(model()->autoSaveSimulationStepNr, -1);
}

TEST_F(FileHandlerTest, QuestionsAndMessagesAreTranslatedWithTheLibrariesMessages)
{
    QTranslator slovenian;
    ASSERT_TRUE(slovenian.load(":/gui/translations/lunask_sl_SI"));
    // Installed after the window was built in SetUp(), so the Slovenian texts below show that
    // questions and messages are looked up when the command runs and not stored beforehand.
    QCoreApplication::installTranslator(&slovenian);
    // Makes the reload after the failed tree load fail as well, which brings the bark texture
    // message into the list as the second of four.
    tree()->pdPrepared.barkTextureFileName = temp.filePath("missing.png").toStdString();
    trigger("actionLoad_parameters", temp.filePath("missing.tree.xml"));
    trigger("actionLoad_DEM_terrain_model", temp.filePath("missing.dmr"));
    trigger("actionImport_tree_2_x_parameters", temp.filePath("old.tree"));
    // Taken out before the checks, since the translator belongs to the whole application. The
    // texts were recorded when they were shown and do not change with it.
    QCoreApplication::removeTranslator(&slovenian);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Napaka: Datoteke ni bilo mogoče odpreti.",
                            "Napaka: Datoteke s teksturo lubja ni bilo mogoče odpreti.",
                            "Napaka: Datoteke z digitalnim modelom reliefa ni bilo mogoče odpreti.",
                            "Obvestilo: Še ni izdelano.",
                        }));
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].caption.toStdString(), "Izberite datoteko za odpiranje");
    EXPECT_EQ(asked[0].filter.toStdString(), "Parametri drevesa različice 3.x (*.tree.xml)");
    EXPECT_EQ(asked[2].caption.toStdString(), "Izberite datoteko za uvoz");
}
