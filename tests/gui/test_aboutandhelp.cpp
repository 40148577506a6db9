// The About and Help windows as the user meets them: F1 and Shift+F1 in the
// real main window, their texts read back from the documents they show.
#include "ecosystem/render/camera.h"
#include "ecosystem/render/ecosystemrender.h"
#include "gui/about.h"
#include "gui/help.h"
#include "mainwindow_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>

#include <string>
#include <vector>

namespace {

// A document as lines of marked text: bold runs between '*', italic runs
// between '_', list items after "- "; a line break inside a paragraph
// starts a new line. Empty lines are left out.
std::vector<std::string> markedLines(const QTextDocument& document)
{
    std::vector<std::string> lines;
    // Each block is one paragraph or list item. Its text is rebuilt from fragments, which are runs
    // of one character format, so a change of format inside a sentence becomes a marker in the
    // line.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text = block.textList() ? QStringLiteral("- ") : QString();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString run = fragment.text();
            // Italic is wrapped before bold, so a run that is both reads "*_text_*". Expected
            // lines have to nest the markers in that order.
            if (fragment.charFormat().fontItalic())
                run = '_' + run + '_';
            if (fragment.charFormat().fontWeight() > QFont::Normal)
                run = '*' + run + '*';
            text += run;
        }
        // A break inside a paragraph is stored as the LineSeparator character, not as a new block.
        // Only the first line of a list item carries "- ", and an item without text still yields a
        // line, since its dash survives the trimming.
        for (const QString& line : text.split(QChar::LineSeparator))
            if (!line.trimmed().isEmpty())
                lines.push_back(line.toStdString());
    }
    return lines;
}

// The block whose text is the given one.
QTextBlock blockOf(const QTextDocument& document, const QString& text)
{
    // The whole block text has to match, so "HELP" finds the heading and not a paragraph that
    // merely contains the word. With duplicates the first one wins.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text() == text)
            return block;
    // No match gives an invalid block, which the loop over the headings tests for before it reads
    // any format.
    return QTextBlock();
}

// Written in the notation of markedLines and compared as a whole, so a missing, extra, reordered
// or differently marked line fails the test.
const std::vector<std::string> aboutLines = {
    "*Gorvani*",
    "Version 1.0.0.",
    "Gorvani is an OpenGL application for modeling, rendering, animation and simulation of natural tree ecosystem.",
};

const std::vector<std::string> helpLines = {
    "*TREES*",
    "*TREE MODEL AND TERMS*",
    "*Tree* is rendered using a geometrical model.",
    "*Geometry* is mainly modelled using *branch thickness* (strand) distribution and *branching angles*. "
    "One branch splits in *major* and *minor* subbranches.",
    "*Major branch* is a thicker subbranch.",
    "*Distribution* is determined using Gravelius and Weibull orders.",
    "*Gravelius order* is increased for every minor branch.",
    "*Weibull order* is increased for every subbranch.",
    "*Base trunk* has Gravelius order 0 and Weibull increasing upwards.",
    "*Branching angle* is angle between both subbranches.",
    "*Length of a branch* is designed according to length of its successor branch.",
    "*Gravimorphism* is gravity impact on branches to grow horizontally up or down.",
    "*USAGE INSTRUCTIONS*",
    "- design tree strands distribution.",
    "- design tree branching angles.",
    "- modify branch lengths and perhaps apply some gravimorphism.",
    "- edit aditional advanced properties.",
    "*NAVIGATION*",
    "Camera is navigated trough mouse and keyboard:",
    "- left button+move: moves camera.",
    "- right button+move: rotates camera.",
    "- keys (shift+)up/down/left/right: move the tree up/down/left/right.",
    "- ESC key: resets view.",
    "*MENUS*",
    "*FILE MENU*",
    "*Save parameters*: saves customizable tree parameters in a file.",
    "*Load parameters*: loads customizable tree parameters in a file.",
    "*Export image*: exports image in a raster image (BMP, JPEG, GIF, PNG).",
    "*Export as points*: exports tree geometry to file as collection of quads.",
    "*Quit*: exits application.",
    "*VIEW MENU*",
    "*Display leaves*: toggles tree leaves display.",
    "*High quality rendering*: toggles high/low resolution for rendering.",
    "*Color uppon G,W*: colors every G/W branch level in different color.",
    "*Wireframe*: toggles wireframe/texture rendering.",
    "*Lighting enabled*: enables lighting effect.",
    "*Reset view*: resets camera view to original.",
    "*PROPERTIES*",
    "*Design strand distribution*: determines major branch thickness.",
    "*Design branching angles*: determines angles between subbranches.",
    "*Design branch length*: determines characteristic branch length.",
    "*Design branch scaling*: determines branch length scaling.",
    "*Design gravimorphism impact distribution*: determines gravimorphism impact.",
    "*Advanced properties:*",
    "- *Tree age*: determines tree age, tree complexity, base trunk thickness.",
    "- *Trunk height*: determines base trunk height.",
    "- *Branch relative thickness per strand*: coefficient for branch thickness.",
    "- *Gravicentralism*: central trunk uprightness.",
    "- *Phyllotaxis angle*: branch rotation along the trunk.",
    "- *Leaf type*: 0 - _SPIRAL_, 1 - _STACKED_, 2 - _STAGGERED_, 3 - _BUNCHED_, 4 - _CONIFEROUS_.",
    "- *Leaf density*: number of leaves on a final branch.",
    "- *Leaf size*: leaf size.",
    "- *Wind speed*: speed of the blowing wind.",
    "*Enlarge leaf size*: enlarges leaf size for 10%.",
    "*Reduce leaf size*: reduces leaf size for 10%.",
    "*Set bark texture*: loads bark texture.",
    "*Set leaf texture*: loads leaf texture.",
    "*ANIMATION*",
    "*Grow*: simulates tree growth.",
    "*Orbit around*: the tree spins around by itself.",
    "*Wind sway*: wind impact simulation.",
    "*HELP*",
    "*About*: this window.",
    "*ECOSYSTEM*",
    "Ecosystem is modeled according to loded terrain vertex data. After data is loaded, terrain simulations "
    "take place to calculate terrain normals, terrain slope, terrain sunniness, terrain windiness and terrain "
    "moisture.",
    "After starting the simulation trees start to grow on terrain. Trees compete with each other for space and "
    "food.",
    "Camera in this mode is used following: Forward moves forward, Backward moves backward, left/right looks "
    "left/right, home/end looks up/down, delete/page down strafes left/right. Insert/PageUp rolls left/right. "
    "Backspace moves down and \u0110 moves up.",
};

class AboutAndHelpTest : public WindowTest
{
protected:
    // Presses the key in the main window; act sees the window it opens.
    void pressAndAnswer(QKeyCombination key, std::function<void(QDialog&)> act)
    {
        // The answer is registered before the key is sent, because the dialog is expected to have
        // opened, run act and closed again by the time keyClick returns.
        answerDialogs(act);
        // The keys are the main window's: it must be the active window.
        ASSERT_TRUE(activate(window.get()));
        // The combination is split for QTest: Qt::SHIFT | Qt::Key_F1 becomes the key F1 with the
        // Shift modifier, and a plain Qt::Key_F1 converts to a combination without modifiers.
        QTest::keyClick(window->oglWidget, key.key(), key.keyboardModifiers());
        // Zero would mean that the shortcut did not fire, two that one key press opened a second
        // window.
        EXPECT_EQ(dialogsRun, 1);
        EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty()) << "the window outlives its command";
        // The count starts again from zero, so a test can call this several times and each call
        // still expects exactly one dialog.
        dialogsRun = 0;
    }
};

} // namespace

// Runs the same checks on the contents three times, closing the window in a different way each
// time, and compares the camera only after the last round.
TEST_F(AboutAndHelpTest, F1ShowsAboutWithItsThreeParagraphsAndEveryWayOutCloses)
{
    // A camera away from its start: an Escape that reached the main window
    // would reset it.
    ecosystem::render::Camera* camera = window->currentModel->getCurrentCamera();
    camera->x += 100;
    camera->alfa += 30;
    // Copies taken after the shift. They can be compared exactly at the end, because no arithmetic
    // should touch the camera in between.
    const float x = camera->x, alfa = camera->alfa;
    const std::function<void(QDialog&)> closers[] = {
        [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("okButton"), Qt::LeftButton); },
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog& d) { d.close(); },
    };
    for (const auto& close : closers) {
        // The loop variable is a reference into the array, so the pointer difference is the index
        // 0, 1 or 2 of the way out being tried. With a copy the subtraction would be meaningless.
        SCOPED_TRACE(&close - closers);
        pressAndAnswer(Qt::Key_F1, [&](QDialog& dialog) {
            // The ASSERT macros need a function that returns void, which this lambda is. A failure
            // leaves only the lambda, and the loop in the test goes on.
            ASSERT_NE(qobject_cast<gui::About*>(&dialog), nullptr);
            EXPECT_EQ(dialog.windowTitle(), "About Lunask");
            EXPECT_GE(dialog.width(), 696);
            EXPECT_GE(dialog.height(), 314);
            auto* label = dialog.findChild<QLabel*>("label");
            ASSERT_NE(label, nullptr);
            // The label hands out its text only as HTML source, so it is parsed into a document of
            // its own to read paragraphs and formats.
            QTextDocument document;
            document.setHtml(label->text());
            EXPECT_EQ(markedLines(document), aboutLines);
            // markedLines drops empty lines, so the comparison above would miss a blank paragraph.
            // The block count catches it.
            EXPECT_EQ(document.blockCount(), 3);
            const QTextBlock name = document.begin();
            EXPECT_EQ(name.blockFormat().topMargin(), 18);
            EXPECT_EQ(name.blockFormat().bottomMargin(), 12);
            // Font size 6 of the HTML scale: three steps above the normal size.
            EXPECT_EQ(name.begin().fragment().charFormat().property(QTextFormat::FontSizeAdjustment).toInt(), 3);
            EXPECT_TRUE(dialog.findChild<QLabel*>("label_2")->text().isEmpty());
            // The dialog is at least 696 wide, so this fails if the layout stretches the button
            // across it.
            EXPECT_LE(dialog.findChild<QPushButton*>("okButton")->width(), 80);
            close(dialog);
            // Closing hides the dialog at once, while the object still exists and can be asked.
            // That it is also destroyed is checked in pressAndAnswer.
            EXPECT_FALSE(dialog.isVisible());
        });
    }
    EXPECT_EQ(camera->x, x);
    EXPECT_EQ(camera->alfa, alfa);
    EXPECT_TRUE(messages.empty());
}

TEST_F(AboutAndHelpTest, ShiftF1ShowsTheWholeGuideReadOnly)
{
    pressAndAnswer(Qt::SHIFT | Qt::Key_F1, [](QDialog& dialog) {
        ASSERT_NE(qobject_cast<gui::Help*>(&dialog), nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Gorvani Help");
        EXPECT_GE(dialog.width(), 580);
        EXPECT_GE(dialog.height(), 538);
        auto* browser = dialog.findChild<QTextBrowser*>("textBrowser");
        ASSERT_NE(browser, nullptr);
        // Both states matter: a disabled browser would also refuse typing, but it could not be
        // scrolled by the user.
        EXPECT_TRUE(browser->isEnabled());
        EXPECT_TRUE(browser->isReadOnly());
        EXPECT_EQ(browser->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(browser->autoFormatting(), QTextEdit::AutoNone);
        // A reference to the live document, so the comparison after the typing sees any change
        // made through the browser.
        const QTextDocument& document = *browser->document();
        EXPECT_EQ(markedLines(document), helpLines);

        // The headings: the two top ones by point size, the others by their
        // steps on the HTML scale (4 is one above normal, 3 is normal).
        EXPECT_EQ(blockOf(document, "TREES").begin().fragment().charFormat().fontPointSize(), 21);
        // fontPointSize reads 0 when a format sets no point size, so this also fails if the
        // heading is sized by a step on the HTML scale instead.
        EXPECT_EQ(blockOf(document, "ECOSYSTEM").begin().fragment().charFormat().fontPointSize(), 16);
        const struct
        {
            const char* heading;
            int sizeStep;
        } headings[] = {{"TREE MODEL AND TERMS", 1}, {"USAGE INSTRUCTIONS", 1}, {"NAVIGATION", 1},
                        {"MENUS", 1}, {"FILE MENU", 0}, {"VIEW MENU", 0}, {"PROPERTIES", 0},
                        {"Advanced properties:", 0}, {"ANIMATION", 0}, {"HELP", 0}};
        for (const auto& h : headings) {
            SCOPED_TRACE(h.heading);
            const QTextBlock block = blockOf(document, h.heading);
            ASSERT_TRUE(block.isValid());
            const QTextCharFormat format = block.begin().fragment().charFormat();
            // A format without this property converts to 0, so a step of 0 accepts a heading that
            // stores no size adjustment at all.
            EXPECT_EQ(format.property(QTextFormat::FontSizeAdjustment).toInt(), h.sizeStep);
            // The top margin may lie anywhere from 12 to 14, while the bottom margin is the same
            // 12 for every heading in the table.
            EXPECT_GE(block.blockFormat().topMargin(), 12);
            EXPECT_LE(block.blockFormat().topMargin(), 14);
            EXPECT_EQ(block.blockFormat().bottomMargin(), 12);
        }

        // Typing changes nothing.
        const QString before = document.toHtml();
        browser->setFocus();
        QTest::keyClicks(browser, "typed");
        // One comparison covers both kinds of edit: if they took effect, five characters inserted
        // and one deleted could not cancel out.
        QTest::keyClick(browser, Qt::Key_Delete);
        EXPECT_EQ(document.toHtml(), before);
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        // Tells the OK button's accept from a plain close, which would leave the result at
        // Rejected.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
}

TEST_F(AboutAndHelpTest, HelpKeepsItsOkButtonCentredWhenResized)
{
    pressAndAnswer(Qt::SHIFT | Qt::Key_F1, [](QDialog& dialog) {
        auto* ok = dialog.findChild<QPushButton*>("okButton");
        // The dialog first grows and then shrinks, so a button that only follows the layout in one
        // direction is noticed.
        for (const QSize size : {QSize(580, 538), QSize(1000, 600), QSize(700, 400)}) {
            SCOPED_TRACE(size.width());
            dialog.resize(size);
            // A window system may apply a resize later, so this waits for the new width. The
            // events processed next let the layout place the children before their geometry is
            // read.
            QTRY_COMPARE(dialog.width(), size.width());
            QCoreApplication::processEvents();
            // The tolerance absorbs integer rounding and uneven margins: at a width of 1000 the
            // centre may lie from 497 to 503. The geometry is relative to the button's parent, so
            // moving the button into a container would need a mapping to the dialog here.
            EXPECT_NEAR(ok->geometry().center().x(), dialog.width() / 2, 3);
            const QWidget* browser = dialog.findChild<QTextBrowser*>("textBrowser");
            // bottom() is the last pixel row inside the browser, so strictly greater means that
            // the two share no row.
            EXPECT_GT(ok->geometry().top(), browser->geometry().bottom());
        }
        // Ends the dialog, since pressAndAnswer expects none to be left once the key press
        // returns.
        dialog.accept();
    });
}
