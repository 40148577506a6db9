/*
 * Drives the real EcosystemRender in an offscreen GL context and checks it from outside: by its
 * fields, its Qt signals, the text it prints, and the pixels or GL feedback it draws. The ModelGl
 * fixture makes the context, the model and a temporary folder, and its helpers run steps or draw a
 * frame with the printed text swallowed. PlantPass builds on it with the living plants removed, so
 * that a test places its own and knows what must be drawn. The context has to exist before the
 * model and outlive it. Two tests call static functions and need no context.
 */
#include "ecosystem/render/camera.h"
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/render/sky.h"
#include "ecosystem/render/terrain.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "ecosystem/sporocilo.h"
#include "feedback.h"
#include "support/gltest.h"
#include "vilgo/vilgo.h"

#include <GL/glu.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>

using ecosystem::render::EcosystemRender;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;

namespace {

// Captures standard output while it lives.
class CaptureCout
{
public:
    // rdbuf() installs the new buffer and returns the one it replaces, which old_ keeps for the
    // destructor.
    CaptureCout() : old_(std::cout.rdbuf(out_.rdbuf())) {}
    // The destructor body runs before out_ is destroyed, so std::cout gets its own buffer back
    // while the borrowed one still exists. Nested captures must end in reverse order, as scopes
    // do.
    ~CaptureCout() { std::cout.rdbuf(old_); }
    std::string text() const { return out_.str(); }

private:
    // Declared before old_ on purpose: members are constructed in this order, and the initialiser
    // of old_ already uses the buffer of out_.
    std::ostringstream out_;
    std::streambuf* old_;
};

struct Message
{
    QString title, text;
};

} // namespace

// A model in an offscreen context with the view's projection; messages are
// collected instead of shown; images for textures go to a temporary folder.
class ModelGl : public ::testing::Test
{
protected:
    // The message handler goes in first, so that whatever the model reports while it is made is
    // caught too. The projection is set by direct GL calls, which need the new context to be
    // current already. A failed ASSERT leaves model null, and a derived fixture has to check for
    // that itself.
    void SetUp() override
    {
        ecosystem::nastaviPrikazSporocil([this](const QString& t, const QString& b) { messages.push_back({t, b}); });
        gl = std::make_unique<OffscreenGl>(256, 256);
        ASSERT_TRUE(gl->valid());
        setViewProjection();
        // Lives until the end of SetUp, so text printed by the model's constructor is dropped.
        CaptureCout quiet;
        model = std::make_unique<EcosystemRender>(gl->context(), nullptr);
        // Tests that count messages, such as the one on tree textures, start from an empty list.
        messages.clear();
    }
    void TearDown() override
    {
        // A test may have left another context current, or none. The model is destroyed while its
        // own context is current and still exists, then the context goes. The handler captures
        // this fixture, so it is removed before the fixture dies, but after the model, which can
        // still report until then.
        gl->makeCurrent();
        model.reset();
        gl.reset();
        ecosystem::nastaviPrikazSporocil(nullptr);
    }

    // Fixed-function state belongs to one context, so a test that makes a second context calls
    // this again there. It expects a current context and leaves the modelview matrix selected.
    static void setViewProjection()
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // A square view of 90 degrees matches the square pictures of 256 by 256: with a level
        // camera the horizon is at the middle row, and the top and bottom edges look 45 degrees up
        // and down.
        gluPerspective(90, 1.0, 1, 30000);
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
        const GLfloat ambient[4] = {1, 1, 1, 1};
        // Full ambient light in the light model keeps faces turned away from the lights from going
        // black, as they still get the ambient part of their material.
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    }

    // Writes a picture of one colour into the temporary folder and returns its full path. With a
    // single colour, the texture coordinates do not matter to the tests that look for it. A second
    // call with the same name overwrites the first picture.
    QString solidImage(const QString& name, QColor colour)
    {
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = dir.filePath(name);
        img.save(path);
        return path;
    }

    // Every sky face pure blue and every tree in magenta.
    void useTestTextures()
    {
        const QString blue = solidImage("blue.png", QColor(0, 0, 255));
        const QString magenta = solidImage("magenta.png", QColor(255, 0, 255));
        // The names are set on all the looks first, since the reload afterwards takes the images
        // from these names. Bark and leaf share one picture, so any part of a tree counts as tree.
        for (vilgo::Vilgo* look : model->izglediVilgesnihVrst) {
            look->pdPrepared.barkTextureFileName = magenta.toStdString();
            look->pdPrepared.leafTextureFileName = magenta.toStdString();
        }
        model->reloadAllTreeTextures();
        model->reloadSkyTextures(blue, blue, blue, blue, blue, blue);
    }

    // Runs n simulation steps with their log lines swallowed. A test that wants the log line calls
    // the model directly under its own CaptureCout.
    void steps(int n)
    {
        CaptureCout quiet;
        for (int i = 0; i < n; ++i)
            model->simulateNextStepAndUpdateGL();
    }

    // Draws one frame into the offscreen context and returns its pixels. That context must be
    // current, so a test that has used another one calls makeCurrent() first.
    QImage frame()
    {
        CaptureCout quiet;
        model->render();
        return gl->readPixels();
    }

    std::unique_ptr<OffscreenGl> gl;
    std::unique_ptr<EcosystemRender> model;
    std::vector<Message> messages;
    // The folder and the images or simulation files in it are deleted when the fixture is
    // destroyed.
    QTemporaryDir dir;
};

namespace {

// Accepts the pure blue of the test sky with some tolerance. White (255, 255, 255) fails by its
// red, and the tree edit background (68, 121, 137) fails because its blue is not above 200.
bool isSkyBlue(QColor c)
{
    return c.blue() > 200 && c.red() < 40 && c.green() < 40;
}
// Lighting can darken the magenta, so the limits are low and red and blue need only stay within 30
// of each other: (120, 0, 120) passes. The near absence of green rules out white, the blue-grey
// background and grey ground.
bool isTreeMagenta(QColor c)
{
    return c.red() > 60 && c.blue() > 60 && c.green() < 30 && std::abs(c.red() - c.blue()) < 30;
}

} // namespace

// Pins the state that the other tests start from. The selected look is the last of six, index 5,
// and the autosave period of -1 means that nothing is saved. The simulation does not count as
// running until a first step is made.
TEST_F(ModelGl, FreshModel)
{
    EXPECT_FALSE(model->isSingleRender());
    EXPECT_TRUE(model->displaySky);
    EXPECT_TRUE(model->showFPS);
    EXPECT_TRUE(model->lightingEnabled);
    EXPECT_EQ(model->autoSaveSimulationStepNr, -1);
    ASSERT_EQ(model->izglediVilgesnihVrst.size(), 6u);
    EXPECT_EQ(model->indexIzbranegaVilgesa, 5);
    EXPECT_EQ(model->getIzbranoVilgo(), model->izglediVilgesnihVrst[5]);
    // As a QObject child of the model, the camera is deleted together with it, so a test must not
    // keep the pointer longer.
    EXPECT_EQ(model->getCurrentCamera()->parent(), model.get());
    EXPECT_TRUE(model->getTerrainData()->isDataReady());
    EXPECT_FALSE(model->isSimulationRedyAndRunning());
    EXPECT_EQ(model->simulationStepsPerRenderedFrame, 1);
    // The terrain and detail textures are bound in the creating context.
    unsigned terrainName = 0, detailName = 0;
    model->terrain->getTextureNames(terrainName, detailName);
    EXPECT_TRUE(glIsTexture(terrainName));
    QString n, s, e, w, u, d;
    model->getSkyTextureFileNames(n, s, e, w, u, d);
    EXPECT_EQ(n, ":/gui/textures/sky_n.png");
    EXPECT_EQ(d, ":/gui/textures/sky_d.png");
}

// Loads a good pair first and remembers its GL names. Each failing reload must then give one
// message and leave both names alone, even when just one of the two images is missing.
TEST_F(ModelGl, TreeTexturesAreReplacedOnlyWhenBothImagesLoad)
{
    vilgo::Vilgo* tree = model->getIzbranoVilgo();
    tree->pdPrepared.barkTextureFileName = solidImage("bark.png", Qt::red).toStdString();
    tree->pdPrepared.leafTextureFileName = solidImage("leaf.png", Qt::green).toStdString();
    model->reloadCurrentTreeTextures();
    EXPECT_TRUE(messages.empty());
    const GLuint bark = tree->pogled.textureNames[0];
    const GLuint leaf = tree->pogled.textureNames[1];
    EXPECT_TRUE(glIsTexture(bark));
    EXPECT_TRUE(glIsTexture(leaf));
    EXPECT_NE(bark, leaf);

    struct Case { const char* what; std::string bark, leaf; };
    // The strings are copied here, before the loop writes the missing name into the tree. The
    // second case therefore still has the good bark name, although the first case has overwritten
    // it there.
    const Case failing[] = {
        {"missing bark", dir.filePath("none.png").toStdString(), tree->pdPrepared.leafTextureFileName},
        {"missing leaf", tree->pdPrepared.barkTextureFileName, dir.filePath("none.png").toStdString()},
    };
    for (const Case& c : failing) {
        SCOPED_TRACE(c.what);
        messages.clear();
        tree->pdPrepared.barkTextureFileName = c.bark;
        tree->pdPrepared.leafTextureFileName = c.leaf;
        model->reloadCurrentTreeTextures();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Error");
        EXPECT_EQ(messages[0].text, "Could not open bark texture file.");
        EXPECT_EQ(tree->pogled.textureNames[0], bark);
        EXPECT_EQ(tree->pogled.textureNames[1], leaf);
    }

    // Backslashes in the names are read as slashes; the old textures go.
    std::string withBackslashes = solidImage("bark2.png", Qt::blue).toStdString();
    std::replace(withBackslashes.begin(), withBackslashes.end(), '/', '\\');
    tree->pdPrepared.barkTextureFileName = withBackslashes;
    tree->pdPrepared.leafTextureFileName = dir.filePath("leaf.png").toStdString();
    model->reloadCurrentTreeTextures();
    // The list was not cleared after the loop, so the one message is that of the last failing case
    // and this reload added none.
    EXPECT_TRUE(messages.size() == 1u);
    EXPECT_TRUE(glIsTexture(tree->pogled.textureNames[0]));
    // GL may hand out a deleted name again. The old bark name may therefore still be a texture,
    // but only if it is now one of the two new names; otherwise the old texture was not deleted.
    EXPECT_FALSE(glIsTexture(bark) && bark != tree->pogled.textureNames[0]
                 && bark != tree->pogled.textureNames[1]);
}

// The limit is strict and must be passed by all three channels: 201, 201, 201 becomes transparent
// white, while one channel of 200 keeps the pixel as it was, even beside two of 255.
TEST(MakeTransparent, OnlyPixelsBrighterThan200InEveryChannel)
{
    struct Case { QRgb in, out; };
    const Case cases[] = {
        {qRgb(201, 201, 201), qRgba(255, 255, 255, 0)},
        {qRgb(255, 255, 255), qRgba(255, 255, 255, 0)},
        {qRgb(200, 255, 255), qRgb(200, 255, 255)},
        {qRgb(255, 200, 255), qRgb(255, 200, 255)},
        {qRgb(255, 255, 200), qRgb(255, 255, 200)},
        {qRgb(10, 120, 30), qRgb(10, 120, 30)},
    };
    // RGB32 has no alpha of its own and its pixels read back as opaque. Expecting alpha 0 from
    // such an image too means that the call has to leave an image with an alpha channel behind the
    // pointer.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        QImage img(6, 2, format);
        for (int i = 0; i < 6; ++i) {
            // Both rows hold the same six pixels, so a function that handled just the first row
            // would be noticed.
            img.setPixel(i, 0, cases[i].in);
            img.setPixel(i, 1, cases[i].in);
        }
        EcosystemRender::makeTransparent(&img);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(img.pixel(i, 0), cases[i].out);
            EXPECT_EQ(img.pixel(i, 1), cases[i].out);
        }
    }
}

// The selection starts at index 5, the last look, so the first call already wraps to 0. Spin and
// sway move over and are cleared on the tree left behind, while growth stays with the old tree.
TEST_F(ModelGl, SelectingTheNextTreeCarriesSpinAndSwayButNotGrowth)
{
    int repaints = 0;
    QObject::connect(model.get(), &EcosystemRender::modelDataChanged, [&] { ++repaints; });
    vilgo::Vilgo* old = model->getIzbranoVilgo();
    old->pogled.animateOrbitAround = true;
    old->pogled.animateWindSway = true;
    old->pogled.animateGrow = true;
    model->selectNextTreeSpecies();
    EXPECT_EQ(model->indexIzbranegaVilgesa, 0);
    vilgo::Vilgo* now = model->getIzbranoVilgo();
    EXPECT_EQ(now, model->izglediVilgesnihVrst[0]);
    EXPECT_TRUE(now->pogled.animateOrbitAround);
    EXPECT_TRUE(now->pogled.animateWindSway);
    EXPECT_FALSE(now->pogled.animateGrow);
    EXPECT_FALSE(old->pogled.animateOrbitAround);
    EXPECT_FALSE(old->pogled.animateWindSway);
    EXPECT_TRUE(old->pogled.animateGrow);
    EXPECT_EQ(repaints, 1);
    // Five more calls visit 1 to 5 in order, and the one after the loop wraps to 0 again.
    for (int i = 1; i <= 5; ++i) {
        model->selectNextTreeSpecies();
        EXPECT_EQ(model->indexIzbranegaVilgesa, i);
    }
    model->selectNextTreeSpecies();
    EXPECT_EQ(model->indexIzbranegaVilgesa, 0);
}

TEST_F(ModelGl, LeafSizeActionsAndTheFrameCountdown)
{
    int repaints = 0;
    QObject::connect(model.get(), &EcosystemRender::modelDataChanged, [&] { ++repaints; });
    // A reference into the selected tree, so it shows each change that the actions make without
    // being read again.
    float& size = model->getIzbranoVilgo()->pdPrepared.listSize;
    size = 1.0f;
    model->actionEnlarge_leave_size();
    EXPECT_FLOAT_EQ(size, 1.1f);
    EXPECT_EQ(repaints, 1);
    // Held, the key stops at the largest size the tree properties offer (a
    // number the tree file can hold), and leaves a larger one as it is.
    for (float start : {999.0f, 1e38f}) {
        size = start;
        for (int i = 0; i < 3; ++i)
            model->actionEnlarge_leave_size();
        // From 999 the first press would give 1098.9 and is held at 1000, where the next two leave
        // it. From 1e38, already above the limit, the size must neither grow nor be pulled down to
        // 1000.
        EXPECT_EQ(size, std::max(start, 1000.0f)) << start;
    }
    // The loop above changed the size and repainted, so both go back to what they were after the
    // first enlargement. That one repaint is subtracted again in the checks below.
    size = 1.1f;
    repaints = 1;

    model->actionRender_more_often_skip_less_frames();
    EXPECT_EQ(model->simulationStepsPerRenderedFrame, 1); // never below 1
    // Two presses take the count from 1 to 3, so that below just one call in three repaints.
    model->actionRender_less_often_skip_more_frames();
    model->actionRender_less_often_skip_more_frames();
    EXPECT_EQ(model->simulationStepsPerRenderedFrame, 3);

    // Repaints at the first call, then at every third.
    const int expected[7] = {1, 1, 1, 2, 2, 2, 3};
    // Follows the size with the same float factor, so rounding adds up alike: 1.1, then 1.001,
    // then about 0.911. The size changes at each call, also at those that skip the repaint.
    float want = size;
    for (int call = 0; call < 7; ++call) {
        SCOPED_TRACE(call);
        model->actionReduce_leave_size();
        want *= 0.91f;
        EXPECT_FLOAT_EQ(size, want);
        EXPECT_EQ(repaints - 1, expected[call]);
    }
    model->actionRender_more_often_skip_less_frames();
    EXPECT_EQ(model->simulationStepsPerRenderedFrame, 2);
}

// Growing restarts from age 0, which is why the age is set to 0.5 first. Four switches are made
// (grow, spin, sway on, sway off) and each sends the start signal, the last one too.
TEST_F(ModelGl, TreeAnimationSwitchesAndTheModeSwitch)
{
    int starts = 0;
    QObject::connect(model.get(), &EcosystemRender::startTreeAnimation, [&] { ++starts; });
    vilgo::Pogled& p = model->getIzbranoVilgo()->pogled;
    p.starostVilgesa = 0.5;
    model->actionGrow_tree();
    EXPECT_TRUE(p.animateGrow);
    EXPECT_EQ(p.starostVilgesa, 0.0);
    model->actionSpin_tree();
    model->actionSway_tree_in_wind();
    EXPECT_TRUE(p.animateOrbitAround);
    EXPECT_TRUE(p.animateWindSway);
    model->actionSway_tree_in_wind(); // switched off: still announced
    EXPECT_EQ(starts, 4);

    p.orbit = 40;
    p.wireframe = true;
    // Entering tree edit mode ends the growth and resets the turn and the wireframe of the
    // selected tree, but leaves its spin switched on.
    model->toggleSingleRender();
    EXPECT_TRUE(model->isSingleRender());
    EXPECT_FALSE(p.animateGrow);
    EXPECT_EQ(p.orbit, 0.0);
    EXPECT_FALSE(p.wireframe);
    EXPECT_TRUE(p.animateOrbitAround);

    model->toggleWireframe();
    EXPECT_TRUE(model->wireframe);
    EXPECT_TRUE(model->terrain->wireframe);
}

// A cell index is column + 100 * row, so 4011 is column 11 in row 40. The lower bounds belong to
// the area and the upper ones do not: columns 10 and 11 with rows 40 to 44 give at most 10 cells.
TEST_F(ModelGl, PlantAreaBoundsRebuildThePlantableCells)
{
    model->setLupaMinX(10);
    model->setLupaMaxX(12);
    model->setLupaMinY(40);
    model->setLupaMaxY(45);
    EXPECT_EQ(model->getLupaMinX(), 10);
    EXPECT_EQ(model->getLupaMaxX(), 12);
    EXPECT_EQ(model->getLupaMinY(), 40);
    EXPECT_EQ(model->getLupaMaxY(), 45);
    const std::vector<int>& cells = model->getTerrainData()->nonWaterIndexes;
    ASSERT_FALSE(cells.empty());
    EXPECT_LE(cells.size(), 2u * 5u);
    for (int k : cells) {
        EXPECT_GE(k % 100, 10);
        EXPECT_LT(k % 100, 12);
        EXPECT_GE(k / 100, 40);
        EXPECT_LT(k / 100, 45);
    }
    // With the upper bound equal to the lower one the range holds no row, and the list must become
    // empty and not keep its former cells.
    model->setLupaMaxY(40);
    EXPECT_TRUE(model->getTerrainData()->nonWaterIndexes.empty());
}

// The file takes its name from the step just reached: from 29 with period 30 the step leads to 30
// and writes 30.sim, from 30 it leads to 31 and writes nothing. Periods of 0 and -1 never save.
TEST_F(ModelGl, AutosaveEveryNthStep)
{
    // The saved files land in the current directory, which belongs to the whole process. It is
    // kept here and put back at the end, because the temporary folder is deleted with the fixture.
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // A first step sets the simulation going before the cases overwrite its step number.
    steps(1);
    struct Case { int period, stepBefore; const char* written; };
    const Case cases[] = {
        {30, 29, "30.sim"}, {30, 30, nullptr}, {30, 59, "60.sim"},
        {-1, 29, nullptr}, {0, 29, nullptr}, {7, 13, "14.sim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << " " << c.stepBefore);
        // Files of the previous case are deleted, so the listing after the step shows what this
        // case wrote.
        for (const QString& f : QDir(dir.path()).entryList({"*.sim"}))
            QFile::remove(dir.filePath(f));
        model->setAutosave(c.period);
        model->ecosystemSimulation->simulationStepNr = c.stepBefore;
        steps(1);
        const QStringList files = QDir(dir.path()).entryList({"*.sim"});
        if (c.written) {
            EXPECT_EQ(files, QStringList{c.written});
        } else {
            EXPECT_TRUE(files.isEmpty()) << files.join(" ").toStdString();
        }
    }
    QDir::setCurrent(old);
}

// Step 1000000000 is the last one. The test reaches it from 999999999 with an autosave at each
// step, loads that file back, and then asks for three more steps, which must change, signal and
// write nothing.
TEST_F(ModelGl, AtTheLastStepNoStepRunsAndNothingIsSavedAgain)
{
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    steps(1);
    model->setAutosave(1);
    model->ecosystemSimulation->simulationStepNr = 999999999;
    steps(1);
    ASSERT_EQ(QDir(dir.path()).entryList({"*.sim"}), QStringList{"1000000000.sim"});
    // The last step's autosave loads back.
    {
        CaptureCout quiet;
        EXPECT_TRUE(model->loadSimulation("1000000000.sim"));
    }
    // With the file gone, the empty listing at the end proves that the refused steps did not save
    // it again.
    ASSERT_TRUE(QFile::remove(dir.filePath("1000000000.sim")));

    // The counters are connected after the load, so they count just what the three refused steps
    // send.
    int living = 0, repaints = 0;
    QObject::connect(model.get(), &EcosystemRender::nrPlantsLivingChanged, [&] { ++living; });
    QObject::connect(model.get(), &EcosystemRender::modelDataChanged, [&] { ++repaints; });
    std::string out;
    testing::internal::CaptureStderr();
    {
        CaptureCout capture;
        for (int i = 0; i < 3; ++i)
            model->simulateNextStepAndUpdateGL();
        // The text is copied inside the block, because the captured stream ends with it.
        out = capture.text();
    }
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(model->ecosystemSimulation->simulationStepNr, 1000000000);
    EXPECT_EQ(living, 0);
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(out, "");
    // Three refused steps give a single line: the stop is reported once and not at each call.
    EXPECT_EQ(error, "Simulation stopped at step 1000000000: no simulation file could hold a later step\n");
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.sim"}).isEmpty());
    QDir::setCurrent(old);
}

// One step sends each of the two signals once and prints the statistics' log text with a newline.
// rfind with position 0 tests that the text begins with "@1:", the number of the first step.
TEST_F(ModelGl, StepSignalsAndTheLogLine)
{
    int living = 0, repaints = 0;
    QObject::connect(model.get(), &EcosystemRender::nrPlantsLivingChanged, [&] { ++living; });
    QObject::connect(model.get(), &EcosystemRender::modelDataChanged, [&] { ++repaints; });
    std::string out;
    {
        CaptureCout capture;
        model->simulateNextStepAndUpdateGL();
        out = capture.text();
    }
    EXPECT_EQ(living, 1);
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(model->isSimulationRedyAndRunning());
    EXPECT_EQ(out, model->getEntitiesStatistics()->getLogText() + "\n");
    EXPECT_EQ(out.rfind("@1:", 0), 0u);
}

// Feeds the times of successive frames to the counter, which works on the two variables passed in,
// so each case starts from zero without a model.
TEST(FrameRate, PrintedOnceMoreThanASecondIsSummed)
{
    struct Case { bool show; std::vector<qint64> ms; std::string printed; int frames, comulative; };
    // A time of -1 counts a frame but adds no milliseconds. In the third case 3 frames share 1001
    // ms, which gives 1000 / 1001 * 3 = 2.997, and both counters return to 0. They do so without
    // printing as well, so switching the display on later does not report an old sum.
    const Case cases[] = {
        {true, {-1}, "", 1, 0},
        {true, {-1, 500, 500}, "", 3, 1000},                     // exactly 1000: not yet
        {true, {-1, 500, 501}, "2.997fps\n", 0, 0},             // 1000 / 1001 * 3
        {true, {-1, 16, 16, 16, 1000}, "4.77099fps\n", 0, 0},    // 1000 / 1048 * 5
        {false, {-1, 600, 600}, "", 0, 0},                       // reset without a print
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        int frames = 0, comulative = 0;
        for (qint64 ms : c.ms)
            EcosystemRender::countFrameRate(frames, comulative, ms, c.show, out);
        SCOPED_TRACE(c.ms.size());
        EXPECT_EQ(out.str(), c.printed);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(comulative, c.comulative);
    }

    // 60 frames over 1001 ms, six significant digits.
    std::ostringstream out;
    int frames = 0, comulative = 0;
    EcosystemRender::countFrameRate(frames, comulative, -1, true, out);
    // One frame without a time, 58 of 17 ms (986 ms) and a last one of 15 ms make 60 frames in
    // 1001 ms. The sum passes 1000 at the last call, and nothing may be printed before it.
    for (int i = 0; i < 58; ++i)
        EcosystemRender::countFrameRate(frames, comulative, 17, true, out);
    EXPECT_EQ(out.str(), "");
    EcosystemRender::countFrameRate(frames, comulative, 15, true, out);
    EXPECT_EQ(out.str(), "59.9401fps\n");
}

// GL transforms a light position by the modelview matrix current at the call, and glGetLightfv
// returns the result. Setting a known translation first therefore shows whether the lights are
// placed in the world.
TEST_F(ModelGl, LightsArePlacedInTheWorldOnlyInEcosystemMode)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-100, 0, 0); // a camera transform: 100 m east
    model->setLightPosition();
    struct Case { GLenum light; GLfloat position[4]; };
    // A translation moves x by its amount times the fourth component. For the second light that is
    // 4609 - 100 * 2500, so after division by 2500 it lies 100 m further west, as it should. With
    // a fourth component of 0 nothing moves.
    const Case cases[] = {
        {GL_LIGHT0, {4609, 0, 5750, 0}}, // a direction: the translation does not move it
        {GL_LIGHT1, {4609 - 100 * 2500, 2500, 5750, 2500}},
        {GL_LIGHT2, {4609 - 100 * 715, 1000, 5750, 715}},
    };
    for (const Case& c : cases) {
        GLfloat p[4];
        glGetLightfv(c.light, GL_POSITION, p);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(p[i], c.position[i]);
    }
    // Under the identity matrix the marker is stored exactly as given. Finding it unchanged after
    // the call proves that tree edit mode does not set this light.
    glLoadIdentity();
    const GLfloat marker[4] = {1, 2, 3, 4};
    glLightfv(GL_LIGHT1, GL_POSITION, marker);
    model->toggleSingleRender();
    model->setLightPosition();
    GLfloat p[4];
    glGetLightfv(GL_LIGHT1, GL_POSITION, p);
    EXPECT_FLOAT_EQ(p[0], 1);
    EXPECT_FLOAT_EQ(p[3], 4);
}

// An invalid enum given to glEnable raises a GL error, which stays pending until glGetError reads
// it. With checking off, checkGlError must not even read it.
TEST_F(ModelGl, GlErrorsArePrintedOnlyWhenChecking)
{
    glEnable(0x1234);
    std::string out;
    {
        CaptureCout capture;
        model->checkGlError("Faza");
        out = capture.text();
    }
    EXPECT_EQ(out, "");
    // This read also clears the error, so the second half starts with none pending.
    EXPECT_EQ(glGetError(), GLenum(GL_INVALID_ENUM)); // left pending
    model->checkingForGlErrors = true;
    glEnable(0x1234);
    {
        CaptureCout capture;
        model->checkGlError("Faza");
        out = capture.text();
    }
    EXPECT_EQ(out, "Faza: GL_INVALID_ENUM\n");
    // Here checkGlError has read the error itself, so none is left for later calls.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// ---------------------------------------------------------------------------
// Pictures

TEST_F(ModelGl, EcosystemFrameShowsSkyTerrainAndTrees)
{
    useTestTextures();
    // Several steps are run so that there are living plants to choose from. The largest is taken
    // because it covers the most pixels; on a tie the first one found stays.
    steps(8);
    // Stand 12 m east of the largest plant, 3 m above its foot, looking
    // west at it.
    CRastlina* target = nullptr; // the largest plant
    for (CVrstaRastlin& v : model->ecosystemSimulation->rastlinskeVrste)
        for (CRastlina& r : v.ziviPrimerkiTeVrste)
            if (!target || r.trenutnaVelikost > target->trenutnaVelikost)
                target = &r;
    ASSERT_NE(target, nullptr);
    ecosystem::render::Camera* camera = model->getCurrentCamera();
    camera->aboveSurface = false;
    camera->x = target->pozicija3D.x + 12;
    camera->y = target->pozicija3D.y + 3;
    camera->z = target->pozicija3D.z;
    camera->alfa = 270;
    camera->beta = 0;

    int drawnSignals = 0;
    QObject::connect(model.get(), &EcosystemRender::nrPlantsRenderedChanged, [&] { ++drawnSignals; });
    QImage img = frame();
    // The signal comes once per frame, not once per plant.
    EXPECT_EQ(drawnSignals, 1);
    // Row 2 looks about 44 degrees above the horizon, where there is just sky, and row 253 as far
    // below it, where there is just ground.
    EXPECT_TRUE(isSkyBlue(img.pixelColor(128, 2))) << img.pixelColor(128, 2).name().toStdString();
    const QColor ground = img.pixelColor(128, 253);
    EXPECT_FALSE(isSkyBlue(ground));
    EXPECT_FALSE(isTreeMagenta(ground));
    EXPECT_NE(ground, QColor(Qt::white)); // the clear colour
    int tree = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            tree += isTreeMagenta(img.pixelColor(x, y));
    EXPECT_GT(tree, 40); // however small the young tree is drawn

    // Without the sky the clear colour shows above the horizon; without
    // the trees no magenta is left.
    model->toggleDisplaySky();
    model->toggleDoNotDrawTrees();
    img = frame();
    EXPECT_EQ(img.pixelColor(128, 2), QColor(Qt::white));
    tree = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            tree += isTreeMagenta(img.pixelColor(x, y));
    EXPECT_EQ(tree, 0);
    // The second frame announces its count too, although no tree was drawn in it.
    EXPECT_EQ(drawnSignals, 2);
}

// Every drawn plant sets its species look's animation for its own drawing;
// after the frame each look has its own back, so the species trees shown in
// tree edit mode later are not stunted or turned by the last plant drawn.
TEST_F(ModelGl, AnEcosystemFrameLeavesTheSpeciesLooksAsTheyWere)
{
    useTestTextures();
    steps(8);
    ecosystem::render::Camera* camera = model->getCurrentCamera();
    // The reference is used before any further step, so the plant it names is still there.
    const CRastlina& plant = model->ecosystemSimulation->rastlinskeVrste[0].ziviPrimerkiTeVrste.front();
    camera->aboveSurface = false;
    camera->x = plant.pozicija3D.x + 12;
    camera->y = plant.pozicija3D.y + 3;
    camera->z = plant.pozicija3D.z;
    camera->alfa = 270;
    camera->beta = 0;
    // Flattens the animation values of all looks into one vector, so that two states can be
    // compared at once. The quality level is left out.
    auto state = [&] {
        std::vector<double> s;
        for (const vilgo::Vilgo* look : model->izglediVilgesnihVrst) {
            const vilgo::Pogled& p = look->pogled;
            s.insert(s.end(), {double(p.wireframe), double(p.animateWindSway), double(p.animateGrow),
                               double(p.animateOrbitAround), p.orbit, p.starostVilgesa});
        }
        return s;
    };
    // Each look gets values of its own, so that values put back into the wrong look would show:
    // look 3, for example, grows, is turned by 30 and has the age 0.3.
    for (std::size_t i = 0; i < model->izglediVilgesnihVrst.size(); ++i) {
        vilgo::Pogled& p = model->izglediVilgesnihVrst[i]->pogled;
        p.animateGrow = i % 2 == 1;
        p.orbit = 10.0 * i;
        p.starostVilgesa = 0.1 * i;
    }
    const std::vector<double> before = state();
    const QImage img = frame();
    int tree = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            tree += isTreeMagenta(img.pixelColor(x, y));
    EXPECT_GT(tree, 40); // plants were drawn
    // The doubles are compared exactly, so a value restored with even a small rounding error would
    // fail.
    EXPECT_EQ(state(), before);
}

// The two upper corners must show the plain background, and no sky may appear. The selected tree
// fills far more of this picture than a young plant does in the ecosystem view, hence the higher
// limit of 500 pixels.
TEST_F(ModelGl, TreeEditModeShowsTheSelectedTreeOnTheBlueGreyBackground)
{
    useTestTextures();
    model->toggleSingleRender();
    QImage img = frame();
    const QColor background(68, 121, 137);
    EXPECT_EQ(img.pixelColor(0, 0), background);
    EXPECT_EQ(img.pixelColor(255, 0), background);
    int tree = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            tree += isTreeMagenta(img.pixelColor(x, y));
    EXPECT_GT(tree, 500);
    EXPECT_FALSE(isSkyBlue(img.pixelColor(128, 2)));
}

TEST_F(ModelGl, WithoutRefreshNothingIsDrawnButTheAnimationStopIsAnnounced)
{
    int stops = 0;
    QObject::connect(model.get(), &EcosystemRender::stopTreeAnimation, [&] { ++stops; });
    model->toggleDoNotRefreshDisplay();
    // Red occurs in no test texture and is not the model's clear colour. A red centre afterwards
    // means that render() neither cleared nor drew.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // These counters are static and keep what earlier tests left in them, so they are compared
    // with their values before the frame and not with zero. A frame that is not drawn must not
    // count for the frame rate.
    const int frames = EcosystemRender::frames;
    const int comulative = EcosystemRender::comulative;
    QImage img = frame();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(img.pixelColor(128, 128), QColor(Qt::red));
    EXPECT_EQ(EcosystemRender::frames, frames);
    EXPECT_EQ(EcosystemRender::comulative, comulative);

    // With an animation on the stop is not announced.
    model->toggleDoNotRefreshDisplay();
    model->actionSpin_tree();
    frame();
    EXPECT_EQ(stops, 1);
}

// Texture names hold in one context or in a group that shares them. The first round uses a context
// that shares nothing, where render() has to provide the textures by itself; the second shares
// with the fixture's context and asks for them explicitly.
TEST_F(ModelGl, EveryTextureIsValidInASecondContext)
{
    useTestTextures();
    model->getCurrentCamera()->aboveSurface = false;
    // Without trees, the sky and ground pixels compared between the contexts cannot be covered by
    // one.
    model->toggleDoNotDrawTrees();
    QImage first = frame();
    ASSERT_TRUE(isSkyBlue(first.pixelColor(128, 2)));

    for (bool share : {false, true}) {
        SCOPED_TRACE(share);
        // A context of its own (not sharing), like a view added later.
        QOffscreenSurface surface;
        surface.setFormat(OffscreenGl::compatibilityFormat());
        surface.create();
        QOpenGLContext other;
        other.setFormat(OffscreenGl::compatibilityFormat());
        if (share)
            other.setShareContext(gl->context());
        ASSERT_TRUE(other.create());
        ASSERT_TRUE(other.makeCurrent(&surface));
        EXPECT_EQ(QOpenGLContext::areSharing(&other, gl->context()), share);
        QOpenGLFramebufferObjectFormat ff;
        // A framebuffer object has no depth buffer unless asked for one, and without it the depth
        // test would have no effect.
        ff.setAttachment(QOpenGLFramebufferObject::Depth);
        {
            // The inner block destroys the framebuffer object while its own context is still
            // current.
            QOpenGLFramebufferObject fbo(256, 256, ff);
            fbo.bind();
            glViewport(0, 0, 256, 256);
            // The new context starts with GL's defaults, so projection, lights and depth test have
            // to be set here as well.
            setViewProjection();
            if (share)
                model->initAllTextures(nullptr); // the way a view added later asks
            {
                CaptureCout quiet;
                model->render();
            }
            QImage second = fbo.toImage();
            EXPECT_TRUE(isSkyBlue(second.pixelColor(128, 2)));
            EXPECT_EQ(second.pixelColor(128, 250), first.pixelColor(128, 250));
            // The tree textures too.
            model->toggleSingleRender();
            {
                CaptureCout quiet;
                model->render();
            }
            int tree = 0;
            QImage edit = fbo.toImage();
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x)
                    tree += isTreeMagenta(edit.pixelColor(x, y));
            // The selected tree is drawn in tree edit mode even though the trees of the ecosystem
            // view are switched off.
            EXPECT_GT(tree, 500);
            // Back to the ecosystem view, which the frame below and the next round expect.
            model->toggleSingleRender();
        }
        other.doneCurrent();
        // And the first context still draws with its own.
        gl->makeCurrent();
        QImage again = frame();
        EXPECT_TRUE(isSkyBlue(again.pixelColor(128, 2)));
        EXPECT_EQ(again.pixelColor(128, 250), first.pixelColor(128, 250));
    }
}

// One frame is drawn with the old heights before the reload, so anything kept from it would show
// as wrong heights or as the old image.
TEST_F(ModelGl, AfterReloadingTheElevationModelTheDrawnTerrainFollows)
{
    frame();
    // A ramp: the height grows by 1 m per column.
    const QString path = dir.filePath("ramp.dmr");
    {
        // The block ends before the reload: the stream is destroyed first and flushes its text,
        // then the file is closed.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream s(&f);
        // Writes 100 by 100 points as easting, northing and height, 25 m apart.
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 100; ++c)
                s << 1000 + 25 * c << " " << 5000 + 25 * r << " " << 300 + c << "\n";
    }
    unsigned oldTerrainName = 0, detail = 0;
    model->terrain->getTextureNames(oldTerrainName, detail);
    model->reloadDMR(path.toStdString());
    frame();

    Fed fed = feedback([&] { model->terrain->render(); });
    // 100 by 100 points enclose 99 rows of 99 squares, and two triangles per square make 198 in a
    // row.
    ASSERT_EQ(fed.polygons.size(), 99u * 198u);
    // Column c lies at x = 25c and has the height 300 + c. The terrain is drawn with its lowest
    // point at 0, so y must be c, which is x / 25.
    for (const auto& polygon : fed.polygons)
        for (const Fed::Vertex& v : polygon)
            ASSERT_NEAR(v.y, v.x / 25, 0.05) << v.x << " " << v.z;

    // The texture is the new height-band image.
    unsigned terrainName = 0;
    model->terrain->getTextureNames(terrainName, detail);
    ASSERT_TRUE(glIsTexture(terrainName));
    glBindTexture(GL_TEXTURE_2D, terrainName);
    // glGetTexImage writes the whole of level 0 into these bits, so the size has to be that of the
    // texture. Four bytes per pixel leave no padding at the row ends.
    QImage tex(128, 128, QImage::Format_RGBA8888);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, tex.bits());
    // GL's first row is the bottom one and QImage's is the top one, so the expected image is
    // flipped upside down.
    const QImage expected = model->getTerrainData()->ortofotoTexture->convertToFormat(QImage::Format_RGBA8888).mirrored();
    EXPECT_EQ(tex, expected);
}

// ---------------------------------------------------------------------------
// The plant pass

class PlantPass : public ModelGl
{
protected:
    void SetUp() override
    {
        ModelGl::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone. Without this
        // check the code below would use a model that was never made.
        if (HasFatalFailure())
            return;
        steps(1); // builds the five species
        // Removes the living plants but keeps the species, to which plant() then adds.
        for (CVrstaRastlin& v : species())
            v.ziviPrimerkiTeVrste.clear();
        // With the camera at the origin, the distance of a plant follows directly from its
        // coordinates.
        model->getCurrentCamera()->x = 0;
        model->getCurrentCamera()->y = 0;
        model->getCurrentCamera()->z = 0;
    }

    std::vector<CVrstaRastlin>& species() { return model->ecosystemSimulation->rastlinskeVrste; }

    // Adds a plant of the given species at a chosen place, without running a step. The grid cell
    // is (0, 0) for all of them, so x, y and z alone say where it stands. Use the returned
    // reference before the species' plants are changed again.
    CRastlina& plant(int species_, float x, float y, float z, float radius = 4, float size = 0.5f)
    {
        CVrstaRastlin& v = species()[species_];
        v.ziviPrimerkiTeVrste.emplace_back(v, ecosystem::Tocka2i(0, 0), vilgo::Tocka(x, y, z));
        CRastlina& r = v.ziviPrimerkiTeVrste.back();
        r.trenutniRadij = radius;
        r.trenutnaVelikost = size;
        return r;
    }

    // Takes the last point of each species' curve, which is the count of the latest plant pass.
    // Call it after a pass, since a curve without points has no last one.
    std::vector<double> lastDrawnCounts()
    {
        std::vector<double> counts;
        for (vilgo::Krivulja* k : *model->getEntitiesStatistics()->getGrafiStevilaUpodobljenihRastlin())
            counts.push_back(k->kontrolneTocke.back().y);
        return counts;
    }
};

TEST_F(PlantPass, CountsDisksAndColoursOfTheVisiblePlants)
{
    // Inside the feedback cube of +-5000 m except the last one.
    plant(1, 100, 0, 200, 4);
    plant(1, -300, 10, 50, 6);
    plant(1, 0, 0, -1000, 2);
    plant(4, 500, 0, 500, 3);
    plant(2, 5200, 0, 0, 3); // outside: culled
    // The disks are switched on and the trees off, so the feedback holds nothing but disks.
    model->showNeighborHood = true;
    model->doNotDrawTrees = true;
    GLint depthBefore = 0, depthAfter = 0;
    // The depth is read outside feedback(), whose own push and pop cancel out. A difference would
    // mean that the plant pass left a matrix on the stack, which would in time overflow over many
    // frames.
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    int total = 0;
    // The plant count is taken out through the captured variable, because feedback() returns what
    // was drawn. Its cube of +-5000 m is the view against which the plants are culled: the one at
    // 5200 with radius 3 lies wholly outside.
    Fed fed = feedback([&] { total = model->renderVisiblePlants(); });
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(depthAfter, depthBefore);
    // One count per species: three plants of species 1 and one of species 4. The culled plant of
    // species 2 counts as 0.
    EXPECT_EQ(lastDrawnCounts(), (std::vector<double>{0, 3, 0, 0, 1}));

    struct Disk { float x, y, z, radius, r, g, b; };
    const Disk disks[] = {
        {100, 0, 200, 4, 0, 1, 0}, {-300, 10, 50, 6, 0, 1, 0},
        {0, 0, -1000, 2, 0, 1, 0}, {500, 0, 500, 3, 1, 1, 0},
    };
    for (const Disk& d : disks) {
        SCOPED_TRACE(testing::Message() << d.x << " " << d.z);
        float reach = 0;
        int vertices = 0;
        for (const auto& polygon : fed.polygons)
            for (const Fed::Vertex& v : polygon) {
                // Vertices within 10 m belong to this disk: the largest radius is 6 and the plants
                // stand hundreds of metres apart. The farthest of them lies on the rim, so its
                // distance is the drawn radius.
                const float dist = std::hypot(v.x - d.x, v.z - d.z);
                if (dist < 10 && std::fabs(v.y - d.y) < 0.1f) {
                    ++vertices;
                    reach = std::max(reach, dist);
                    EXPECT_NEAR(v.r, d.r, 1e-3);
                    EXPECT_NEAR(v.g, d.g, 1e-3);
                    EXPECT_NEAR(v.b, d.b, 1e-3);
                }
            }
        EXPECT_GT(vertices, 0);
        EXPECT_NEAR(reach, d.radius, 0.02);
    }
    // Nothing else was drawn: no tree.
    EXPECT_TRUE(fed.lines.empty());
}

TEST_F(PlantPass, AnUnknownSpeciesUsesTheLastLookAndAWhiteDisk)
{
    plant(3, 100, 0, 100, 5);
    // The species are numbered 0 to 4, so 7 matches none of them, and both the colour and the look
    // must come from the fallback.
    species()[3].tip = 7;
    for (CRastlina& r : species()[3].ziviPrimerkiTeVrste)
        r.vrstaRastline = &species()[3];
    model->showNeighborHood = true;
    model->doNotDrawTrees = true;
    Fed fed = feedback([&] { model->renderVisiblePlants(); });
    ASSERT_FALSE(fed.polygons.empty());
    for (const auto& polygon : fed.polygons)
        for (const Fed::Vertex& v : polygon) {
            EXPECT_NEAR(v.r, 1, 1e-3);
            EXPECT_NEAR(v.g, 1, 1e-3);
            EXPECT_NEAR(v.b, 1, 1e-3);
        }
    model->doNotDrawTrees = false;
    model->showNeighborHood = false;
    // No level is negative, so the value can change from -1 only if this look is drawn. The plant
    // at (100, 100) is about 141 m away.
    model->izglediVilgesnihVrst[5]->pogled.lowQuality = -1;
    feedback([&] { model->renderVisiblePlants(); });
    EXPECT_EQ(model->izglediVilgesnihVrst[5]->pogled.lowQuality, 5); // drawn by the last look, 141 m away
}

// A look is shared by the plants of its species, so the pass sets its values anew for each plant.
// They can be read here because renderVisiblePlants() leaves them in the look; it is after a whole
// render() that the looks have their former values back.
TEST_F(PlantPass, EachTreeGetsTheViewValuesOfItsPlant)
{
    vilgo::Vilgo* look = model->izglediVilgesnihVrst[2];
    // Look 2 is not the selected one. The sway is switched on at the selected tree and the
    // wireframe at the model, and both must reach the trees drawn.
    model->getIzbranoVilgo()->pogled.animateWindSway = true;
    model->wireframe = true;
    struct Case { float distance, size; int level; double age; };
    // The levels fit a start of level n at 5 * n * n metres: 405 is 5 * 81 and opens level 9,
    // while 404.9 is still level 8. The age is the plant's size held at 1, so 1.3 gives 1, plus
    // 0.001.
    const Case cases[] = {
        {4.9f, 0.5f, 0, 0.501}, {404.9f, 1.3f, 8, 1.001}, {405.0f, 0.2f, 9, 0.201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // With one plant per case, the values left in the look are surely those of this plant and
        // not of one drawn later.
        species()[2].ziviPrimerkiTeVrste.clear();
        CRastlina& r = plant(2, c.distance, 0, 0, 2, c.size);
        feedback([&] { model->renderVisiblePlants(); });
        EXPECT_EQ(look->pogled.lowQuality, c.level);
        EXPECT_NEAR(look->pogled.starostVilgesa, c.age, 1e-6); // one frame's step on top
        EXPECT_TRUE(look->pogled.animateGrow);
        EXPECT_TRUE(look->pogled.animateWindSway);
        EXPECT_TRUE(look->pogled.wireframe);
        // The turn comes from the plant's id, so it stays the same from frame to frame and differs
        // between neighbours.
        EXPECT_NEAR(look->pogled.orbit, r.id * 17.19f, 1e-3);
    }
}
