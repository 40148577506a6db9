// What the user exports from the running main window is what the view
// shows: the geometry export is on disk as soon as its file chooser closes,
// and window images, sequence frames and custom-resolution images are
// opaque pictures of the view's frame.
#include "ecosystem/render/ecosystemrender.h"
#include "gui/filehandler.h"
#include "gui/pixmapexportdialog.h"
#include "gui/timekeeper.h"
#include "vilgo/vilgo.h"
#include "mainwindow_fixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using ecosystem::render::EcosystemRender;
using gui::actionhandling::frameFileName;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lowest alpha of an image file as a viewer decodes it; -1 when it does
// not decode.
int lowestAlpha(const QString& path)
{
    const QImage image = QImage(path, "PNG").convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return -1;
    int lowest = 255;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            lowest = std::min(lowest, qAlpha(row[x]));
    }
    return lowest;
}

// An image file decoded as a viewer shows it on a black page: the colours
// weighted by their alpha.
QImage shownOnBlack(const QString& path)
{
    return QImage(path, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .convertToFormat(QImage::Format_RGB32);
}

class WindowExportTest : public AnsweredWindowTest
{
protected:
    void SetUp() override
    {
        AnsweredWindowTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(activate(window.get())); // the keys are the window's shortcuts
    }

    gui::OglWidget* view() { return window->oglWidget; }
    vilgo::Vilgo* tree() { return window->currentModel->getIzbranoVilgo(); }
    QString in(const QString& name) const { return temp.filePath(name); }

    // Presses a key of the menus with one answer ready for its file question.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& answer = QString())
    {
        answers.push_back(answer);
        QTest::keyClick(view(), key, modifiers);
        answers.clear();
    }
    void showTreeEditMode()
    {
        press(Qt::Key_Space);
        ASSERT_TRUE(window->currentModel->singleRender);
    }

    // The selected tree's geometry as the next frame of the first view
    // writes it, armed without the file command.
    QByteArray treeGeometry()
    {
        const QString reference = in("reference.crs");
        tree()->markSerializingToFile(QFile::encodeName(reference).toStdString());
        view()->updateGL();
        return readAll(reference);
    }

    // Runs the simulation with F5 until a few steps have drawn plants that
    // change the picture, then stops it.
    void runUntilPlantsShow()
    {
        view()->updateGL();
        const QImage bare = view()->grabFrameBuffer();
        int steps = 0;
        const QMetaObject::Connection counting =
            QObject::connect(window->currentModel, &EcosystemRender::nrPlantsLivingChanged, [&] { ++steps; });
        testing::internal::CaptureStdout(); // the steps' log lines
        press(Qt::Key_F5);
        runUntil([&] { return steps >= 3 && view()->grabFrameBuffer() != bare; }, 120000);
        press(Qt::Key_F5);
        testing::internal::GetCapturedStdout();
        QObject::disconnect(counting);
        ASSERT_GE(steps, 3);
        ASSERT_NE(view()->grabFrameBuffer(), bare);
    }

    QTemporaryDir temp;
};

} // namespace

TEST_F(WindowExportTest, GeometryExportIsOnDiskWhenItsFileChooserClosesInTreeEditMode)
{
    showTreeEditMode();
    const QByteArray geometry = treeGeometry();
    ASSERT_TRUE(geometry.startsWith("B 0\n"));

    const struct
    {
        const char* name;
        bool quit; // Ctrl+Q right after the file chooser
    } cases[] = {{"tree.crs", false}, {"then quit.crs", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        press(Qt::Key_V, Qt::ControlModifier, in(c.name));
        EXPECT_FALSE(tree()->serializatorDelckovVilgesa.exportingToPoints);
        if (c.quit) {
            press(Qt::Key_Q, Qt::ControlModifier);
            EXPECT_FALSE(window->isVisible());
            window.reset();
        }
        EXPECT_EQ(readAll(in(c.name)), geometry);
    }
}

TEST_F(WindowExportTest, GeometryExportInEcosystemModeWaitsForTheSelectedTreeToBeDrawn)
{
    // Before the first simulation step no plant is drawn: the export stays
    // armed until tree edit mode shows the selected tree.
    const QString name = in("tree.crs");
    press(Qt::Key_V, Qt::ControlModifier, name);
    view()->updateGL();
    EXPECT_TRUE(tree()->serializatorDelckovVilgesa.exportingToPoints);
    EXPECT_FALSE(QFile::exists(name));
    showTreeEditMode();
    EXPECT_FALSE(tree()->serializatorDelckovVilgesa.exportingToPoints);
    EXPECT_EQ(readAll(name), treeGeometry());
}

TEST_F(WindowExportTest, WindowImagesAndSequenceFramesAreOpaqueAndShowTheViewsFrame)
{
    // Every image frame as the view's framebuffer held it when it was
    // written (the handler writes it first, this connection comes later).
    std::map<int, QImage> heldAtGrab;
    QObject::connect(window->timeKeeper, &gui::actionhandling::TimeKeeper::grabFrameBuffer,
                     [&](int frameNr) { heldAtGrab[frameNr] = view()->grabFrameBuffer(); });

    const struct
    {
        const char* mode;
        bool treeEdit;
    } modes[] = {{"ecosystem after a run", false}, {"tree edit", true}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        if (m.treeEdit)
            showTreeEditMode();
        else
            runUntilPlantsShow();
        const QString base = in(QString("%1.png").arg(m.mode));

        // The window image: opaque, the view's frame, and what the screen
        // shows of the view.
        view()->updateGL();
        ASSERT_TRUE(runUntil([&] { return onScreen(view()) == view()->grabFrameBuffer(); }));
        press(Qt::Key_W, Qt::ControlModifier, base);
        EXPECT_EQ(lowestAlpha(base), 255);
        EXPECT_EQ(shownOnBlack(base), view()->grabFrameBuffer());
        EXPECT_EQ(shownOnBlack(base), onScreen(view()));

        // Sequence frames, written while the tree spins in tree edit mode and
        // while the simulation runs in ecosystem mode.
        heldAtGrab.clear();
        press(Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
        ASSERT_TRUE(window->timeKeeper->animationExportingMode);
        testing::internal::CaptureStdout();
        const Qt::Key runKey = m.treeEdit ? Qt::Key_O : Qt::Key_F5;
        press(runKey);
        runUntil([&] { return heldAtGrab.size() >= 3; }, 60000);
        press(runKey);
        testing::internal::GetCapturedStdout();
        ASSERT_GE(heldAtGrab.size(), 3u);
        for (const auto& [frameNr, held] : heldAtGrab) {
            SCOPED_TRACE(frameNr);
            const QString frame = frameFileName(base, frameNr, ".png");
            EXPECT_EQ(lowestAlpha(frame), 255);
            EXPECT_EQ(shownOnBlack(frame), held);
        }
        press(Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
        ASSERT_FALSE(window->timeKeeper->animationExportingMode);

        // The custom-resolution image.
        onDialog = [](QDialog& d) {
            auto& dialog = dynamic_cast<gui::PixmapExportDialog&>(d);
            dialog.sbWidth->setValue(320);
            dialog.sbHeight->setValue(240);
            return int(QDialog::Accepted);
        };
        const QString custom = in(QString("%1 custom.png").arg(m.mode));
        press(Qt::Key_E, Qt::ControlModifier, custom);
        EXPECT_EQ(QImage(custom, "PNG").size(), QSize(320, 240));
        EXPECT_EQ(lowestAlpha(custom), 255);
    }
    EXPECT_TRUE(messages.empty());
}
