// The running main window: the sun shown and hidden again leaves the sky as
// it was, and a curve designer squeezed by the window system keeps the
// tree's curves.
#include "ecosystem/render/ecosystemrender.h"
#include "gui/distributiondesigner.h"
#include "gui/oglwidget.h"
#include "gui/widgetgraph.h"
#include "mainwindow_fixture.h"
#include "vilgo/vilgo.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using gui::DistributionDesigner;
using vilgo::Krivulja;

namespace {

class ActiveWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Keys reach the menu's shortcuts only in the active window.
        ASSERT_TRUE(activate(window.get()));
    }
    QImage frame()
    {
        window->oglWidget->updateGL();
        return window->oglWidget->grabFrameBuffer();
    }
    void pressDisplaySun(bool shown)
    {
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(action(*window, "actionDisplay_sun")->isChecked(), shown);
    }
};

// Resizes a top-level window as the window system does it, below its
// minimum size if asked, and waits until the toolkit has taken the size.
bool resizeThroughWindowSystem(QWidget* window, QSize size)
{
    const int rc = QProcess::execute("xdotool", {"windowsize", QString::number(window->winId()),
                                                 QString::number(size.width()), QString::number(size.height())});
    EXPECT_EQ(rc, 0) << "xdotool is installed with the other packages";
    return rc == 0 && runUntil([&] { return window->size() == size; });
}

bool near(const Krivulja& a, const Krivulja& b)
{
    if (a.kontrolneTocke.size() != b.kontrolneTocke.size())
        return false;
    for (size_t i = 0; i < a.kontrolneTocke.size(); ++i)
        if (std::fabs(a.kontrolneTocke[i].x - b.kontrolneTocke[i].x) > 1e-9
            || std::fabs(a.kontrolneTocke[i].y - b.kontrolneTocke[i].y) > 1e-9)
            return false;
    return true;
}

std::string str(const Krivulja& k)
{
    std::string s;
    for (const vilgo::Tocka2D& t : k.kontrolneTocke)
        s += "(" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")";
    return s;
}

} // namespace

TEST_F(ActiveWindowTest, SkyAfterTheSunWasShownAndHiddenIsTheSkyBefore)
{
    ASSERT_FALSE(window->currentModel->isSingleRender());
    const QImage startUp = window->oglWidget->grabFrameBuffer();
    const QImage before = frame();
    EXPECT_EQ(before, startUp);
    const int w = before.width(), h = before.height();
    ASSERT_GT(share(before, QRect(0, 0, w, h / 8), true), 0.9);

    // While the sun is shown, frame after frame, the sky above its path
    // stays the sky before.
    pressDisplaySun(true);
    const QImage withSun = frame();
    EXPECT_NE(withSun, before);
    EXPECT_EQ(frame(), withSun);
    EXPECT_EQ(withSun.copy(0, 0, w, h / 8), before.copy(0, 0, w, h / 8));

    pressDisplaySun(false);
    const QImage after = frame();
    EXPECT_EQ(after.copy(0, 0, w, h / 2), before.copy(0, 0, w, h / 2)); // the sky, bit for bit
    EXPECT_EQ(after, before);
}

TEST_F(ActiveWindowTest, DesignerSqueezedBelowItsMinimumByTheWindowSystemKeepsTheTreesCurves)
{
    vilgo::ParametriVilgesa& pd = window->currentModel->getIzbranoVilgo()->pdPrepared;
    const Krivulja openedG = pd.verjetnostiVejitveG;
    const Krivulja openedW = pd.verjetnostiVejitveW;
    ASSERT_GE(openedG.kontrolneTocke.size(), 2u);

    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    const QList<DistributionDesigner*> designers = window->findChildren<DistributionDesigner*>();
    ASSERT_EQ(designers.size(), 1);
    DistributionDesigner* designer = designers[0];
    ASSERT_TRUE(runUntil([&] { return designer->windowHandle() && designer->windowHandle()->isExposed(); }));
    ASSERT_TRUE(designer->findChild<QCheckBox*>("autoProof")->isChecked());
    const QSize opened = designer->size();
    auto* paneG = designer->findChild<gui::WidgetGraph*>("graphG");
    auto* paneW = designer->findChild<gui::WidgetGraph*>("graphW");

    // Every pair of curves that the designer sends, as it reaches the tree.
    int sent = 0;
    bool flattened = false;
    QObject::connect(designer, &DistributionDesigner::pointsUpdated,
                     [&](const std::vector<int>&, const std::vector<Krivulja>& g, const std::vector<Krivulja>& w) {
                         ++sent;
                         flattened |= !near(g.at(0), openedG) || !near(w.at(0), openedW);
                     });

    // Squeezed to a point, and in one direction only; grown back to the
    // size it had and to a larger one.
    const struct
    {
        QSize squeezed;
        QSize grown;
    } cases[] = {{{1, 1}, opened}, {{opened.width(), 1}, opened + QSize(200, 150)}, {{1, 1}, opened}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.squeezed.width()) + " x " + std::to_string(c.squeezed.height()) + " then "
                     + std::to_string(c.grown.width()) + " x " + std::to_string(c.grown.height()));
        ASSERT_TRUE(resizeThroughWindowSystem(designer, c.squeezed));
        runFor(50);
        EXPECT_TRUE(paneG->height() <= 0 || paneG->width() <= 0);
        EXPECT_TRUE(paneW->height() <= 0 || paneW->width() <= 0);
        EXPECT_EQ(sent, 0) << "nothing is sent while the panes have no area";
        EXPECT_TRUE(near(pd.verjetnostiVejitveG, openedG)) << str(pd.verjetnostiVejitveG);

        ASSERT_TRUE(resizeThroughWindowSystem(designer, c.grown));
        ASSERT_TRUE(runUntil([&] { return sent > 0; })) << "the stretched curves are sent";
        EXPECT_FALSE(flattened);
        EXPECT_TRUE(near(pd.verjetnostiVejitveG, openedG)) << str(pd.verjetnostiVejitveG);
        EXPECT_TRUE(near(pd.verjetnostiVejitveW, openedW)) << str(pd.verjetnostiVejitveW);
        sent = 0;
    }

    QTest::mouseClick(designer->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    EXPECT_FALSE(designer->isVisible());
    EXPECT_TRUE(near(pd.verjetnostiVejitveG, openedG)) << str(pd.verjetnostiVejitveG);
    EXPECT_TRUE(near(pd.verjetnostiVejitveW, openedW)) << str(pd.verjetnostiVejitveW);
    EXPECT_FALSE(flattened);
}
