// The program started in a Slovenian locale: CTest runs this binary with
// LANG=sl_SI.UTF-8, and the translation is installed as the entry function
// installs it. Every menu title, the titles and texts of the dialogs and the
// window's messages then read in Slovenian.
#include "gui/about.h"
#include "gui/help.h"
#include "gui/plantarea.h"
#include "gui/randomgeneratorseedseditor.h"
#include "gui/translation.h"
#include "mainwindow_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>

#include <map>
#include <memory>

namespace {

// What a window shows in words: its title and the texts of its labels,
// buttons and text views, by object name (rich text as it reads).
std::map<std::string, QString> shownTexts(const QWidget& window)
{
    std::map<std::string, QString> texts{{"windowTitle", window.windowTitle()}};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        QTextDocument document;
        document.setHtml(label->text());
        texts[label->objectName().toStdString()] =
            Qt::mightBeRichText(label->text()) ? document.toPlainText() : label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts[button->objectName().toStdString()] = button->text();
    for (const QTextEdit* view : window.findChildren<QTextEdit*>())
        texts[view->objectName().toStdString()] = view->toPlainText();
    return texts;
}

std::map<std::string, QString> menuTitles(const QWidget& window)
{
    std::map<std::string, QString> titles;
    for (const QMenu* menu : window.findChildren<QMenu*>())
        titles[menu->objectName().toStdString()] = menu->title();
    return titles;
}

// The texts that read the same in both: every one that the English shows
// must differ in the translation.
std::vector<std::string> untranslated(const std::map<std::string, QString>& english,
                                      const std::map<std::string, QString>& translated)
{
    std::vector<std::string> same;
    for (const auto& [name, text] : english) {
        const auto it = translated.find(name);
        if (it == translated.end())
            same.push_back(name + " (missing)");
        else if (!text.trimmed().isEmpty() && it->second == text)
            same.push_back(name + ": " + text.toStdString());
    }
    return same;
}

class SlovenianStart : public WindowTest
{
protected:
    void SetUp() override
    {
        // The English the window shows without the translation.
        {
            QMainWindow plain;
            Ui::MainWindow form;
            form.setupUi(&plain);
            englishMenus = menuTitles(plain);
        }
        english["actionSet_plant_area"] = shownTexts(gui::PlantArea(nullptr));
        english["actionEdit_random_generator_seeds"] = shownTexts(gui::RandomGeneratorSeedsEditor(nullptr));
        english["actionAbout"] = shownTexts(gui::About(nullptr));
        english["actionUsage"] = shownTexts(gui::Help(nullptr));

        ASSERT_EQ(QLocale::system().name(), "sl_SI") << "the test runs with LANG=sl_SI.UTF-8";
        ASSERT_TRUE(gui::installTranslation(translator, QLocale::system()));
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QCoreApplication::removeTranslator(&translator);
    }

    QTranslator translator;
    std::map<std::string, QString> englishMenus;
    std::map<std::string, std::map<std::string, QString>> english; // by the action that opens it
};

} // namespace

TEST_F(SlovenianStart, EveryMenuTitleIsSlovenian)
{
    const std::map<std::string, QString> titles = menuTitles(*window);
    EXPECT_EQ(titles.size(), englishMenus.size());
    EXPECT_EQ(untranslated(englishMenus, titles), std::vector<std::string>());
    EXPECT_EQ(titles.at("menuFile"), QString::fromUtf8("&Datoteka"));
    EXPECT_EQ(titles.at("menu_Help"), QString::fromUtf8("Po&moč"));
}

TEST_F(SlovenianStart, DialogsShowSlovenianTitlesAndTexts)
{
    const std::map<std::string, QString> titles = {
        {"actionSet_plant_area", QString::fromUtf8("Nastavitev območja rastlin")},
        {"actionEdit_random_generator_seeds", QString::fromUtf8("Urejevalnik semen generatorja naključnih števil")},
        {"actionAbout", QString::fromUtf8("O programu Lunask")},
        {"actionUsage", QString::fromUtf8("Pomoč za Gorvani")},
    };
    std::map<std::string, QString> texts;
    for (const auto& [entry, title] : titles) {
        SCOPED_TRACE(entry);
        std::map<std::string, QString> shown;
        answerDialogs([&](QDialog& dialog) {
            shown = shownTexts(dialog);
            dialog.reject();
        });
        dialogsRun = 0;
        action(*window, entry.c_str())->trigger();
        ASSERT_EQ(dialogsRun, 1);
        EXPECT_EQ(shown["windowTitle"], title);
        EXPECT_EQ(untranslated(english[entry], shown), std::vector<std::string>());
        texts.insert(shown.begin(), shown.end());
    }
    // A few whole texts, the buttons of every dialog among them.
    EXPECT_EQ(texts["okButton"], "V redu");
    EXPECT_EQ(texts["cancelButton"], QString::fromUtf8("Prekliči"));
    EXPECT_TRUE(texts["textBrowser"].startsWith("DREVESA\n"));
    EXPECT_TRUE(texts["textBrowser"].contains(QString::fromUtf8("Backspace jo spusti, \u0110 pa dvigne.")));
}

TEST_F(SlovenianStart, MessagesOfTheWindowAreSlovenian)
{
    action(*window, "actionShow_statistics")->trigger();
    window->oglWidget->checkExtensions(nullptr);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Napaka: Najprej zaženite simulacijo.",
                            "Razširitve OpenGL: Podprtih razširitev OpenGL ni bilo mogoče poizvedeti, razširitve "
                            "ne bodo podprte."}));
}
