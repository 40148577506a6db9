// The plant area dialog as the user meets it: "Set plant area" in the real
// main window, every change of a spin box or slider reaching the model's
// plant area at once.
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/sporocilo.h"
#include "gui/ecosystemstatistics.h"
#include "gui/plantarea.h"
#include "mainwindow_fixture.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <array>

using ecosystem::render::EcosystemRender;

namespace {

// The dialog's rows, top to bottom, with the model's bound each one edits.
struct Row
{
    const char* label;
    const char* spinBox;
    const char* slider;
    int (EcosystemRender::*get)();
};
const std::array<Row, 4> rows = {{
    {"Minimum x:", "minX", "horizontalSlider", &EcosystemRender::getLupaMinX},
    {"Maximum x:", "maxX", "horizontalSlider_2", &EcosystemRender::getLupaMaxX},
    {"Minimum y:", "minY", "horizontalSlider_3", &EcosystemRender::getLupaMinY},
    {"Maximum y:", "maxY", "horizontalSlider_4", &EcosystemRender::getLupaMaxY},
}};

class PlantAreaTest : public WindowTest
{
protected:
    int bound(const Row& row) { return (window->currentModel->*row.get)(); }
    std::array<int, 4> bounds()
    {
        return {bound(rows[0]), bound(rows[1]), bound(rows[2]), bound(rows[3])};
    }
    // Opens the dialog from its entry; act works in it while it is shown.
    void openPlantArea(std::function<void(gui::PlantArea&)> act)
    {
        answerDialogs([act](QDialog& dialog) {
            auto* area = qobject_cast<gui::PlantArea*>(&dialog);
            ASSERT_NE(area, nullptr);
            act(*area);
        });
        action(*window, "actionSet_plant_area")->trigger();
        EXPECT_EQ(dialogsRun, 1);
        EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty()) << "the dialog outlives its command";
    }
    static void typeInto(QSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

} // namespace

TEST_F(PlantAreaTest, OpensShowingTheDefaultAreaAndChangesNothing)
{
    const std::vector<int> cells = window->currentModel->terrainData->nonWaterIndexes;
    ASSERT_EQ(bounds(), (std::array<int, 4>{25, 75, 25, 75}));
    openPlantArea([](gui::PlantArea& area) {
        EXPECT_EQ(area.windowTitle(), "Plant area setup");
        EXPECT_GE(area.width(), 404);
        EXPECT_GE(area.height(), 243);
        const int expected[] = {25, 75, 25, 75};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].spinBox);
            auto* box = area.findChild<QSpinBox*>(rows[i].spinBox);
            auto* slider = area.findChild<QSlider*>(rows[i].slider);
            ASSERT_TRUE(box && slider);
            EXPECT_EQ(box->value(), expected[i]);
            EXPECT_EQ(slider->value(), expected[i]);
            EXPECT_EQ(box->minimum(), 0);
            EXPECT_EQ(box->maximum(), 99);
            EXPECT_EQ(slider->minimum(), 0);
            EXPECT_EQ(slider->maximum(), 99);
            EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        }
        QTest::mouseClick(area.okButton, Qt::LeftButton);
        EXPECT_EQ(area.result(), QDialog::Accepted);
    });
    EXPECT_EQ(window->findChild<gui::PlantArea*>(), nullptr);
    EXPECT_EQ(bounds(), (std::array<int, 4>{25, 75, 25, 75}));
    EXPECT_EQ(window->currentModel->terrainData->nonWaterIndexes, cells);
}

// Every row: typing into the spin box and moving the slider each reach the
// model before the dialog closes, and Cancel undoes neither.
TEST_F(PlantAreaTest, EverySpinBoxAndSliderReachesTheModelAtOnceAndCancelKeepsIt)
{
    std::array<int, 4> afterTyping{}, afterSlider{};
    openPlantArea([&](gui::PlantArea& area) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].spinBox);
            auto* box = area.findChild<QSpinBox*>(rows[i].spinBox);
            auto* slider = area.findChild<QSlider*>(rows[i].slider);
            typeInto(box, QString::number(30 + int(i)));
            EXPECT_EQ(slider->value(), 30 + int(i));
            afterTyping[i] = bound(rows[i]);
            // Dragged to 10: the slider sets the spin box, which sets the model.
            slider->setFocus();
            slider->setSliderDown(true);
            slider->setSliderPosition(10 + int(i));
            slider->setSliderDown(false);
            EXPECT_EQ(box->value(), 10 + int(i));
            afterSlider[i] = bound(rows[i]);
        }
        QTest::mouseClick(area.cancelButton, Qt::LeftButton);
        EXPECT_EQ(area.result(), QDialog::Rejected);
    });
    EXPECT_EQ(afterTyping, (std::array<int, 4>{30, 31, 32, 33}));
    EXPECT_EQ(afterSlider, (std::array<int, 4>{10, 11, 12, 13}));
    EXPECT_EQ(bounds(), (std::array<int, 4>{10, 11, 12, 13}));
    // The plantable cells follow: column 10 to 10, row 12 to 12.
    for (int cell : window->currentModel->terrainData->nonWaterIndexes)
        EXPECT_EQ(cell, 12 * 100 + 10);
}

TEST_F(PlantAreaTest, EachSpinBoxShowsItsOwnBound)
{
    // Four different values, so that a row showing another row's bound shows.
    window->currentModel->setLupaMinX(20);
    window->currentModel->setLupaMaxX(60);
    window->currentModel->setLupaMinY(30);
    window->currentModel->setLupaMaxY(70);
    openPlantArea([](gui::PlantArea& area) {
        EXPECT_EQ(area.minX->value(), 20);
        EXPECT_EQ(area.maxX->value(), 60);
        EXPECT_EQ(area.minY->value(), 30);
        EXPECT_EQ(area.maxY->value(), 70);
        QTest::mouseClick(area.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(bounds(), (std::array<int, 4>{20, 60, 30, 70}));
}

// Both widgets reach 0, and the model gets the 0 that they show.
TEST_F(PlantAreaTest, ZeroReachesTheModelFromTheSpinBoxAndFromTheSlider)
{
    openPlantArea([&](gui::PlantArea& area) {
        typeInto(area.minX, "0");
        EXPECT_EQ(area.minX->value(), 0);
        EXPECT_EQ(area.horizontalSlider->value(), 0);
        EXPECT_EQ(window->currentModel->getLupaMinX(), 0);

        area.horizontalSlider_3->setFocus();
        QTest::keyClick(area.horizontalSlider_3, Qt::Key_Home);
        EXPECT_EQ(area.horizontalSlider_3->value(), 0);
        EXPECT_EQ(area.minY->value(), 0);
        EXPECT_EQ(window->currentModel->getLupaMinY(), 0);

        area.horizontalSlider_2->setFocus();
        QTest::keyClick(area.horizontalSlider_2, Qt::Key_End);
        EXPECT_EQ(area.maxX->value(), 99);
        QTest::mouseClick(area.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(bounds(), (std::array<int, 4>{0, 99, 0, 75}));
    // Columns 0 to 98 and rows 0 to 74 (the upper bounds are left out),
    // the cells under water aside: more than the default area's 50 by 50.
    const auto& cells = window->currentModel->terrainData->nonWaterIndexes;
    EXPECT_GT(cells.size(), 2500u);
    for (int cell : cells) {
        EXPECT_LT(cell % 100, 99);
        EXPECT_LT(cell / 100, 75);
    }
}

// A bound above the dialog's range (a simulation file may carry one) shows
// as 99 and stays as it is unless its own spin box is changed.
TEST_F(PlantAreaTest, BoundAboveTheRangeShowsAs99AndStaysUnlessChanged)
{
    window->currentModel->setLupaMaxX(120);
    window->currentModel->setLupaMaxY(130);
    openPlantArea([](gui::PlantArea& area) {
        EXPECT_EQ(area.maxX->value(), 99);
        EXPECT_EQ(area.maxY->value(), 99);
        typeInto(area.minX, "40");
        typeInto(area.maxY, "80");
        QTest::mouseClick(area.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(bounds(), (std::array<int, 4>{40, 120, 25, 80}));
}

TEST_F(PlantAreaTest, RowsAreLabelledInOrder)
{
    openPlantArea([](gui::PlantArea& area) {
        auto* grid = qobject_cast<QGridLayout*>(area.layout());
        ASSERT_NE(grid, nullptr);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].label);
            auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(int(i), 0)->widget());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), rows[i].label);
            EXPECT_EQ(grid->itemAtPosition(int(i), 1)->widget()->objectName(), rows[i].spinBox);
            EXPECT_EQ(grid->itemAtPosition(int(i), 2)->widget()->objectName(), rows[i].slider);
        }
        QTest::keyClick(&area, Qt::Key_Escape);
        EXPECT_FALSE(area.isVisible());
    });
}

// The entries are connected when the form is built, before the first view
// has made the model: until then the two dialogs that edit the model do not
// open (and nothing breaks).
TEST(PlantAreaBeforeTheModel, EntriesThatEditTheModelOpenNothingWithoutIt)
{
    int dialogs = 0;
    gui::setDialogAnswerer([&](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    QStringList messages;
    ecosystem::nastaviPrikazSporocil(
        [&](const QString& title, const QString& text) { messages << title + ": " + text; });
    int plots = -1;
    {
        gui::MainWindow window; // never shown: its view has no GL context yet
        ASSERT_EQ(window.currentModel, nullptr);
        action(window, "actionSet_plant_area")->trigger();
        action(window, "actionEdit_random_generator_seeds")->trigger();
        action(window, "actionAbout")->trigger();
        // Show statistics has nothing to plot yet: it says so and opens no plot.
        action(window, "actionShow_statistics")->trigger();
        plots = int(window.findChildren<gui::EcosystemStatistics*>().size());
    }
    ecosystem::nastaviPrikazSporocil({});
    gui::setDialogAnswerer({});
    EXPECT_EQ(dialogs, 1); // About needs no model
    EXPECT_EQ(messages, QStringList{"Error: First run simulation please."});
    EXPECT_EQ(plots, 0);
}
