// The statistics plot in the running main window after a real run from the
// defaults: the curve of each species on its logarithmic scale, the
// read-outs, the drawn counts and the species' colours.
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/simulation/statistics/entitiesstatistics.h"
#include "gui/ecosystemstatistics.h"
#include "gui/hoverpoints.h"
#include "gui/mainwindow.h"
#include "gui/oglwidget.h"
#include "gui/widgetgraph.h"
#include "test_oglwidget_support.h"
#include "mainwindow_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using gui::EcosystemStatistics;
using gui::WidgetGraph;

namespace {

class PlotTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        model = window->currentModel;
        // Steps without repaints, as with "Do not refresh display": no
        // ecosystem frame is drawn, so there are no drawn counts yet.
        action(*window, "actionDo_not_refresh_display_only_run_simulation_ecosystem_mode")->trigger();
    }

    void runSteps(int n)
    {
        for (int i = 0; i < n; ++i)
            model->simulateNextStepAndUpdateGL();
    }

    EcosystemStatistics* openPlot()
    {
        action(*window, "actionShow_statistics")->trigger();
        const QList<EcosystemStatistics*> plots = window->findChildren<EcosystemStatistics*>();
        if (plots.isEmpty())
            return nullptr;
        EcosystemStatistics* plot = plots.last();
        EXPECT_TRUE(showAndWait(plot, [] { return true; }));
        return plot;
    }

    // One ecosystem frame drawn, the one that turning the display back on
    // asks for (without the trees themselves, which would only take long):
    // it adds a drawn count per species.
    void drawEcosystemFrame()
    {
        action(*window, "actionDo_not_draw_trees_ecosystem_mode")->trigger();
        action(*window, "actionDo_not_refresh_display_only_run_simulation_ecosystem_mode")->trigger();
        action(*window, "actionDo_not_refresh_display_only_run_simulation_ecosystem_mode")->trigger();
        action(*window, "actionDo_not_draw_trees_ecosystem_mode")->trigger();
    }

    const vilgo::Krivulja& living(int species) { return *(*model->getEntitiesStatistics()->getGrafiStevilaRastlin())[species]; }

    static WidgetGraph* pane(EcosystemStatistics* plot) { return plot->findChild<WidgetGraph*>("graf1"); }
    static QString readOut(EcosystemStatistics* plot) { return plot->findChild<QLabel*>("currentValue")->text(); }
    static QString lastPoint(const vilgo::Krivulja& k)
    {
        const vilgo::Tocka2D& t = k.kontrolneTocke.back();
        return QString("(%1, %2)").arg(t.x).arg(t.y);
    }

    // The series as the pane should show it: one pixel per index, 20
    // pixels per factor e up from the bottom edge, limited to the pane.
    static QPolygonF expectedPoints(const vilgo::Krivulja& k, QSize size)
    {
        QPolygonF points;
        for (const vilgo::Tocka2D& t : k.kontrolneTocke) {
            const double y = t.y > 0 ? float(size.height() - 20 * std::log(t.y)) : size.height();
            points << QPointF(std::min<double>(t.x, size.width()), std::clamp<double>(y, 0, size.height()));
        }
        return points;
    }

    // Share of the pane's pixels in the curve's colour.
    static int pixelsOf(EcosystemStatistics* plot, const std::function<bool(QColor)>& colour)
    {
        const QImage image = pane(plot)->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += colour(image.pixelColor(x, y));
        return n;
    }

    ecosystem::render::EcosystemRender* model = nullptr;
};

bool reddish(QColor c)
{
    return c.red() > c.green() + 100 && c.red() > c.blue() + 100;
}

bool magenta(QColor c)
{
    return c.red() > c.green() + 100 && c.blue() > c.green() + 100;
}

} // namespace

TEST_F(PlotTest, AfterARunShowsTheBushCurveInRedWithItsLastPoint)
{
    runSteps(40);
    EcosystemStatistics* plot = openPlot();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->windowTitle(), "Ecosystem statistics");
    EXPECT_EQ(plot->parentWidget(), window.get());
    EXPECT_EQ(plot->izbranaVrstaIndex, 0);
    ASSERT_EQ(living(0).kontrolneTocke.size(), 40u);
    EXPECT_GT(living(0).kontrolneTocke.back().y, 100);
    EXPECT_EQ(readOut(plot), lastPoint(living(0)));
    EXPECT_EQ(readOut(plot).left(4), "(39,");
    EXPECT_EQ(pane(plot)->points(), expectedPoints(living(0), pane(plot)->size()));
    EXPECT_GT(pixelsOf(plot, reddish), 40);
    EXPECT_EQ(pixelsOf(plot, magenta), 0);

    // Every step replots, with the pane's height at that time.
    pane(plot)->setMinimumHeight(pane(plot)->height() + 60);
    ASSERT_TRUE(runUntil([&] { return pane(plot)->height() >= pane(plot)->minimumHeight(); }));
    runSteps(1);
    EXPECT_EQ(readOut(plot).left(4), "(40,");
    EXPECT_EQ(pane(plot)->points(), expectedPoints(living(0), pane(plot)->size()));
}

TEST_F(PlotTest, ChoosingASpeciesReplotsAtOnceInItsColour)
{
    runSteps(25);
    EcosystemStatistics* plot = openPlot();
    ASSERT_NE(plot, nullptr);
    plot->findChild<QComboBox*>("izbranaVrsta")->setCurrentIndex(3);
    EXPECT_EQ(plot->findChild<QComboBox*>("izbranaVrsta")->currentText(), "Pine");
    EXPECT_EQ(plot->izbranaVrstaIndex, 3);
    EXPECT_EQ(readOut(plot), lastPoint(living(3)));
    EXPECT_EQ(pane(plot)->points(), expectedPoints(living(3), pane(plot)->size()));
    EXPECT_GT(pixelsOf(plot, magenta), 40);
    EXPECT_EQ(pixelsOf(plot, reddish), 0);
}

TEST_F(PlotTest, RenderedOnlyShowsTheDrawnCountsFromTheNextFrameAndNothingBeforeOne)
{
    runSteps(15);
    EcosystemStatistics* plot = openPlot();
    ASSERT_NE(plot, nullptr);
    const QString livingReadOut = readOut(plot);
    plot->findChild<QCheckBox*>("showOnlyRenderedOnes")->setChecked(true);
    EXPECT_EQ(readOut(plot), livingReadOut); // nothing until a frame or a species
    runSteps(1);
    EXPECT_EQ(readOut(plot), livingReadOut); // steps replot only the living counts

    // No frame has been drawn: there is no drawn series to read.
    ASSERT_TRUE(model->getEntitiesStatistics()->getGrafiStevilaUpodobljenihRastlin()->empty());
    plot->findChild<QComboBox*>("izbranaVrsta")->setCurrentIndex(1);
    EXPECT_EQ(readOut(plot), "(0, 0)");
    EXPECT_TRUE(pane(plot)->points().isEmpty());

    drawEcosystemFrame();
    const auto* drawn = model->getEntitiesStatistics()->getGrafiStevilaUpodobljenihRastlin();
    ASSERT_EQ(drawn->size(), 5u);
    ASSERT_EQ((*drawn)[1]->kontrolneTocke.size(), 1u);
    EXPECT_EQ(readOut(plot), lastPoint(*(*drawn)[1]));
    EXPECT_EQ(pane(plot)->points().size(), 1);

    // Unchecked: the living counts again at the next step.
    plot->findChild<QCheckBox*>("showOnlyRenderedOnes")->setChecked(false);
    runSteps(1);
    EXPECT_EQ(readOut(plot), lastPoint(living(1)));
}

TEST_F(PlotTest, HoldingAButtonReadsTheIndexAndCountAtThePointer)
{
    runSteps(10);
    EcosystemStatistics* plot = openPlot();
    ASSERT_NE(plot, nullptr);
    WidgetGraph* graph = pane(plot);
    const int h = graph->height();
    QTest::mousePress(graph, Qt::RightButton, {}, QPoint(30, h - 10));
    EXPECT_EQ(readOut(plot), lastPoint(living(0))); // a press alone changes nothing
    QTest::mouseMove(graph, QPoint(100, h - 46));
    QTest::mouseRelease(graph, Qt::RightButton, {}, QPoint(100, h - 46));
    EXPECT_EQ(readOut(plot), QString("(100, %1)").arg(float(std::exp(2.3)), 0, 'g', 6));
    EXPECT_EQ(readOut(plot), "(100, 9.97418)");
    EXPECT_EQ(graph->points(), expectedPoints(living(0), graph->size())); // read-only
}

TEST_F(PlotTest, EveryUseOpensAnotherPlotAndAClosedOneKeepsReplotting)
{
    runSteps(5);
    EcosystemStatistics* first = openPlot();
    EcosystemStatistics* second = openPlot();
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    second->findChild<QComboBox*>("izbranaVrsta")->setCurrentIndex(4);

    QTest::mouseClick(first->findChild<QPushButton*>("Close"), Qt::LeftButton);
    EXPECT_FALSE(first->isVisible());
    runSteps(3);
    EXPECT_EQ(readOut(first), lastPoint(living(0)));
    EXPECT_EQ(readOut(first).left(3), "(7,");
    EXPECT_EQ(first->findChild<WidgetGraph*>("graf1")->points().size(), 8);
    EXPECT_EQ(readOut(second), lastPoint(living(4)));
    EXPECT_EQ(window->findChildren<EcosystemStatistics*>().size(), 2);
}

TEST_F(PlotTest, IsTranslated)
{
    runSteps(1);
    QTranslator slovenian;
    ASSERT_TRUE(slovenian.load(":/gui/translations/lunask_sl_SI"));
    QCoreApplication::installTranslator(&slovenian);
    EcosystemStatistics* plot = openPlot();
    QCoreApplication::removeTranslator(&slovenian);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->windowTitle(), "Statistika ekosistema");
    EXPECT_EQ(plot->findChild<QComboBox*>("izbranaVrsta")->itemText(3), "Bor");
    EXPECT_EQ(readOut(plot), lastPoint(living(0)));
}
