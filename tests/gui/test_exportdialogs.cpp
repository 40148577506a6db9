// The sky textures dialog, run from "Set sky textures" in the real window,
// and the image export size dialog: their forms, their buttons and what
// reaches the model.
#include "ecosystem/render/ecosystemrender.h"
#include "gui/pixmapexportdialog.h"
#include "gui/skytextures.h"
#include "mainwindow_fixture.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using ecosystem::render::EcosystemRender;

namespace {

// Works two dialogs: the sky textures form, opened through the window's action, and the image
// export size form, built directly. A sky test hands runDialog a lambda that works the form;
// runDialog installs it as the handler for the dialog and triggers the action, and once that
// returns the test compares the model's six names and the repaint count. Widgets are found by
// object name and their places read from the form's grid. The lists of faces, browse buttons,
// built-in names and model names all keep one order, north, south, east, west, up, down, because
// the tests match them by index.
const char* const faces[6] = {"north", "south", "east", "west", "up", "down"};
const char* const browseButtons[6] = {"pbNorth", "pbSouth", "pbEast", "pbWest", "pbUp", "pbDown"};

// A missing widget, or one of another type, is reported here by its name. EXPECT_NE does not leave
// the function, so the null pointer is still returned.
template <typename W>
W* child(QWidget& parent, const char* name)
{
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Reads the fields in the order of faces, so the list compares directly with builtIn and
// modelNames().
QStringList faceTexts(QWidget& dialog)
{
    QStringList texts;
    for (const char* face : faces)
        texts << child<QLineEdit>(dialog, face)->text();
    return texts;
}

void click(QWidget& dialog, const char* button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Row and column of a widget in the dialog's grid.
std::pair<int, int> cellOf(QWidget& dialog, const char* name)
{
    auto* grid = dialog.findChild<QGridLayout*>("gridLayout");
    // A widget that is not placed in the grid keeps the cell (-1, -1), which no expectation
    // matches.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    const int index = grid->indexOf(child<QWidget>(dialog, name));
    if (index >= 0)
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column};
}

// The texts of the two dialogs' labels and buttons.
struct FormText
{
    const char* name;
    const char* text;
    // Cell in the dialog's grid, counted from 0, as cellOf returns it.
    int row;
    int column;
};

class SkyTexturesTest : public AnsweredWindowTest
{
protected:
    // The getter fills six separate strings; the list puts them in the order of faces.
    QStringList modelNames()
    {
        QString n, s, e, w, u, d;
        window->currentModel->getSkyTextureFileNames(n, s, e, w, u, d);
        return {n, s, e, w, u, d};
    }
    // Runs "Set sky textures" with the dialog shown; `use` works it.
    void runDialog(const std::function<void(QDialog&)>& use)
    {
        // The stored handler takes its own copy of use, so it does not refer to the parameter
        // after this call returns. It passes on the result that the clicked button left in the
        // dialog.
        onDialog = [use](QDialog& dialog) {
            dialog.show();
            // The window handle exists only once the dialog has been shown, hence the null test.
            // Waiting for exposure puts the clicks and keys of use after the dialog has appeared.
            runUntil([&] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); });
            use(dialog);
            dialog.hide();
            return dialog.result();
        };
        // Counting starts here, so signals sent while the window was being built are left out.
        // Each call adds another connection; with one call per test, one signal counts as one.
        repaints = 0;
        QObject::connect(window->currentModel, &EcosystemRender::modelDataChanged, window.get(),
                         [this] { ++repaints; });
        trigger("actionSet_sky_textures");
        // ASSERT leaves only runDialog, not the test that called it, so the test's own checks
        // still run after a failure here.
        ASSERT_EQ(dialogs, std::vector<std::string>{"SkyTextures"});
        dialogs.clear();
    }

    // What the model holds before any change, and what it must still hold after Cancel.
    const QStringList builtIn = {":/gui/textures/sky_n.png", ":/gui/textures/sky_s.png", ":/gui/textures/sky_e.png",
                                 ":/gui/textures/sky_w.png", ":/gui/textures/sky_u.png", ":/gui/textures/sky_d.png"};
    // Number of modelDataChanged signals since runDialog last reset it.
    int repaints = 0;
};

} // namespace

TEST_F(SkyTexturesTest, FormShowsSixFacesWithTheirButtonsAndOkCancel)
{
    runDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Sky textures");
        const FormText texts[] = {
            {"labelNorth", "North texture:", 0, 0}, {"label_2", "South texture:", 2, 0},
            {"label_3", "East texture:", 4, 0},     {"label_4", "West texture:", 6, 0},
            {"label_5", "Upper texture:", 8, 0},    {"label_6", "Lower texture:", 10, 0},
        };
        for (const FormText& t : texts) {
            SCOPED_TRACE(t.name);
            EXPECT_EQ(child<QLabel>(dialog, t.name)->text(), t.text);
            EXPECT_EQ(cellOf(dialog, t.name), std::make_pair(t.row, t.column));
        }
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(faces[i]);
            // Each face takes two rows, its label above its field and button. For "down", i = 5:
            // the label is in row 10, the field in cell (11, 0) and the button in (11, 1).
            EXPECT_EQ(cellOf(dialog, faces[i]), std::make_pair(2 * i + 1, 0));
            EXPECT_EQ(cellOf(dialog, browseButtons[i]), std::make_pair(2 * i + 1, 1));
            EXPECT_EQ(child<QPushButton>(dialog, browseButtons[i])->text(), "...");
        }
        EXPECT_EQ(child<QPushButton>(dialog, "okButton")->text(), "OK");
        EXPECT_EQ(child<QPushButton>(dialog, "cancelButton")->text(), "Cancel");
        // OK and Cancel sit right of the browse buttons' column, in the last row.
        auto* ok = child<QPushButton>(dialog, "okButton");
        auto* cancel = child<QPushButton>(dialog, "cancelButton");
        EXPECT_LT(ok->x(), cancel->x());
        EXPECT_GT(ok->y(), child<QLineEdit>(dialog, "down")->y());
        // Lower bounds only, so a style or font that needs more room does not fail the test.
        EXPECT_GE(dialog.width(), 434);
        EXPECT_GE(dialog.height(), 401);
    });
}

TEST_F(SkyTexturesTest, OpensWithTheModelsNamesAndOkWithoutChangeReloadsAllSix)
{
    // Read inside the handler, while the form is open and before OK is clicked, and compared after
    // the run.
    QStringList shown;
    runDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), window.get());
        shown = faceTexts(dialog);
        click(dialog, "okButton");
    });
    EXPECT_EQ(shown, builtIn);
    EXPECT_EQ(modelNames(), builtIn);
    EXPECT_EQ(repaints, 1); // the model reloaded the six images and repainted
}

TEST_F(SkyTexturesTest, BrowsedAndTypedNamesReachTheModelOnOk)
{
    QTemporaryDir temp;
    const QString red = temp.filePath("red.png");
    QImage image(16, 16, QImage::Format_RGB32);
    // One plain colour, so that the sky can be recognised in the drawn frame further down.
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(red));

    // One answer per browse click, in the order of browseButtons. The empty name is what a
    // cancelled chooser gives, so it must not overwrite the south field.
    answers = {red, QString(), red, red, red, red}; // the second browse is cancelled
    runDialog([&](QDialog& dialog) {
        for (const char* button : browseButtons)
            click(dialog, button);
        // Cancelled: the south face keeps its name; typed in instead.
        EXPECT_EQ(child<QLineEdit>(dialog, "south")->text(), builtIn[1]);
        QLineEdit* south = child<QLineEdit>(dialog, "south");
        // keyClicks inserts into the text that is there, so the old name has to go first.
        south->clear();
        QTest::keyClicks(south, red);
        click(dialog, "okButton");
    });
    ASSERT_EQ(asked.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(asked[i].save);
        EXPECT_EQ(asked[i].caption, "Choose a file to open");
        EXPECT_EQ(asked[i].filter, "Images (*.png *.xpm *.jpg *.bmp)");
        EXPECT_EQ(asked[i].dir, builtIn[i]); // it opens where the current image lies
    }
    EXPECT_EQ(modelNames(), QStringList(6, red));
    EXPECT_EQ(repaints, 1);

    // Every face of the sky is the new image now.
    window->oglWidget->updateGL();
    const QImage frame = window->oglWidget->grabFrameBuffer();
    int redPixels = 0;
    // Samples a single row close to the top edge, where the view shows sky. The limits on the
    // colour leave room for small deviations from pure red.
    for (int x = 0; x < frame.width(); ++x) {
        const QColor c = frame.pixelColor(x, 2);
        redPixels += c.red() > 200 && c.green() < 60 && c.blue() < 60;
    }
    // For a frame 400 pixels wide the bound is 360, so at least 361 pixels must be red.
    EXPECT_GT(redPixels, frame.width() * 9 / 10);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SkyTexturesTest, CancelAfterChangesLeavesTheModelsNames)
{
    runDialog([&](QDialog& dialog) {
        for (const char* face : faces) {
            child<QLineEdit>(dialog, face)->clear();
            // A name that differs from the built-in one in every field, so a single face that got
            // through despite Cancel would show in modelNames().
            QTest::keyClicks(child<QLineEdit>(dialog, face), "other.png");
        }
        click(dialog, "cancelButton");
    });
    EXPECT_EQ(modelNames(), builtIn);
    EXPECT_EQ(repaints, 0);
}

TEST_F(SkyTexturesTest, TextsAreTranslated)
{
    QTranslator slovenian;
    ASSERT_TRUE(slovenian.load(":/gui/translations/lunask_sl_SI"));
    // Installed before the dialog is made and kept through the browse click, because the chooser's
    // caption and filter are checked as well as the form's texts.
    QCoreApplication::installTranslator(&slovenian);
    QString title, north;
    answers = {QString()};
    runDialog([&](QDialog& dialog) {
        title = dialog.windowTitle();
        north = child<QLabel>(dialog, "labelNorth")->text();
        click(dialog, "pbNorth");
        click(dialog, "cancelButton");
    });
    // Removed before the ASSERT below, which can leave the test early.
    QCoreApplication::removeTranslator(&slovenian);
    EXPECT_EQ(title, "Teksture neba");
    EXPECT_EQ(north, "Severna tekstura:");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "Izberite datoteko za odpiranje");
    EXPECT_EQ(asked[0].filter, "Slike (*.png *.xpm *.jpg *.bmp)");
}

TEST(PixmapExportDialog, FormAsksForSizeAndQuality)
{
    gui::PixmapExportDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Export pixmap");
    EXPECT_EQ(dialog.size(), QSize(400, 300));
    const FormText texts[] = {
        {"label_2", "Pixmap width:", 0, 0},
        {"label", "Pixmap height:", 1, 0},
        {"label_3", "Quality:", 2, 0},
    };
    for (const FormText& t : texts) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(child<QLabel>(dialog, t.name)->text(), t.text);
        EXPECT_EQ(cellOf(dialog, t.name), std::make_pair(t.row, t.column));
    }
    EXPECT_EQ(cellOf(dialog, "sbWidth"), std::make_pair(0, 1));
    EXPECT_EQ(cellOf(dialog, "sbHeight"), std::make_pair(1, 1));
    EXPECT_EQ(cellOf(dialog, "sliderQuality"), std::make_pair(2, 1));
    EXPECT_EQ(dialog.okButton->text(), "OK");
    EXPECT_EQ(dialog.cancelButton->text(), "Cancel");

    // Fresh values every time, within their ranges.
    for (QSpinBox* box : {dialog.sbWidth, dialog.sbHeight}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->value(), 2048);
        // A spin box limits what it is given to its range, so 0 becoming 1 and 10001 becoming
        // 10000 shows the range 1 to 10000.
        box->setValue(0);
        EXPECT_EQ(box->value(), 1);
        box->setValue(10001);
        EXPECT_EQ(box->value(), 10000);
        EXPECT_EQ(box->singleStep(), 1);
    }
    EXPECT_EQ(dialog.sliderQuality->value(), 0);
    EXPECT_EQ(dialog.sliderQuality->minimum(), 0);
    EXPECT_EQ(dialog.sliderQuality->maximum(), 99);
    EXPECT_EQ(dialog.sliderQuality->orientation(), Qt::Horizontal);
    // The first dialog's boxes now stand at 10000; a second one still starts at 2048, so values
    // are not carried from dialog to dialog.
    gui::PixmapExportDialog second;
    EXPECT_EQ(second.sbWidth->value(), 2048);

    // Tab order: width, height, quality, OK, Cancel.
    dialog.show();
    ASSERT_TRUE(runUntil([&] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
    // Focus, and with it the Tab keys below, needs an active window.
    dialog.activateWindow();
    dialog.sbWidth->setFocus();
    runUntil([&] { return dialog.sbWidth->hasFocus(); });
    // Starts with the widget after the width box and ends with the width box itself, so five Tabs
    // close the circle.
    const QWidget* order[] = {dialog.sbHeight, dialog.sliderQuality, dialog.okButton, dialog.cancelButton,
                              dialog.sbWidth};
    for (const QWidget* next : order) {
        // The key goes to whichever widget has the focus now, so each step builds on the one
        // before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
    }

    // OK accepts, Cancel rejects.
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Accepting hid the dialog, so it is shown again for the second click; the result must then
    // change from Accepted to Rejected.
    dialog.show();
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(ExportDialogs, TextsAreTranslated)
{
    QTranslator slovenian;
    ASSERT_TRUE(slovenian.load(":/gui/translations/lunask_sl_SI"));
    QCoreApplication::installTranslator(&slovenian);
    gui::PixmapExportDialog size;
    // Both texts are read while the translator is installed, since removing it sends a language
    // change to which a widget may respond by setting its texts anew.
    const QString sizeTitle = size.windowTitle();
    const QString width = size.label_2->text();
    QCoreApplication::removeTranslator(&slovenian);
    EXPECT_EQ(sizeTitle, "Izvoz slike");
    EXPECT_EQ(width, "Širina slike:");
}
