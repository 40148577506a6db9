// The program started in a Slovenian locale: CTest runs this binary with
// LANG=sl_SI.UTF-8, and the translation is installed as the entry function
// installs it. Every menu entry, every window that a command opens, every
// file question and every message of the program then reads in Slovenian.
// The English of each is read by opening it once with the translator
// removed, and then again with it installed.
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "gui/translation.h"
#include "mainwindow_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Texts read as text in the test's reports.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Texts = std::map<std::string, QString>;

// What a window shows in words, by object name: its title, and the texts of
// its labels (rich text as it reads), buttons, group boxes, combo box items
// and text views.
Texts shownTexts(const QWidget& window)
{
    Texts texts{{"windowTitle", window.windowTitle()}};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        QTextDocument document;
        document.setHtml(label->text());
        texts[label->objectName().toStdString()] =
            Qt::mightBeRichText(label->text()) ? document.toPlainText() : label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts[button->objectName().toStdString()] = button->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        texts[box->objectName().toStdString()] = box->title();
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i)
            texts[box->objectName().toStdString() + "[" + std::to_string(i) + "]"] = box->itemText(i);
    for (const QTextEdit* view : window.findChildren<QTextEdit*>())
        texts[view->objectName().toStdString()] = view->toPlainText();
    return texts;
}

// The texts that rightly read the same in both languages: the program's
// name, the letters of the coordinate axes, the metre, the browse buttons,
// and numbers, axis labels and read-outs (digits with signs, units and
// brackets).
bool readsTheSameInBoth(const QString& text)
{
    static const QStringList names = {"Gorvani", "X", "Y", "Z", "m", "..."};
    static const QRegularExpression numeric(QStringLiteral("^[-+0-9.,%°() ]*$"));
    return names.contains(text) || numeric.match(text).hasMatch();
}

// The texts that the translation leaves as the English shows them (or
// lacks), apart from those that rightly read the same.
std::vector<std::string> untranslated(const Texts& english, const Texts& translated)
{
    std::vector<std::string> same;
    for (const auto& [name, text] : english) {
        const auto it = translated.find(name);
        if (it == translated.end())
            same.push_back(name + " (missing)");
        else if (it->second == text && !readsTheSameInBoth(text))
            same.push_back(name + ": " + text.toStdString());
    }
    return same;
}

// The mnemonic letter of a menu text (lower case), or 0 when it has none.
char16_t mnemonic(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower().unicode();
            ++i;
        }
    return 0;
}

// Two entries of one menu, or two menu titles of the menu bar, with the
// same mnemonic.
std::vector<std::string> mnemonicClashes(const QMainWindow& window)
{
    std::vector<std::string> clashes;
    auto check = [&](const QList<QAction*>& entries) {
        std::map<char16_t, QString> seen;
        for (const QAction* entry : entries) {
            const char16_t letter = mnemonic(entry->text());
            if (!letter)
                continue;
            const auto [it, fresh] = seen.emplace(letter, entry->text());
            if (!fresh)
                clashes.push_back((it->second + " / " + entry->text()).toStdString());
        }
    };
    check(window.menuBar()->actions());
    for (const QMenu* menu : window.findChildren<QMenu*>())
        check(menu->actions());
    return clashes;
}

struct MenuEntry
{
    QString text; // a menu's title or an action's text
    QString toolTip;
    QKeySequence shortcut;
};

// Every menu and every action of the window's form, by object name.
std::map<std::string, MenuEntry> menuEntries(const QMainWindow& window)
{
    std::map<std::string, MenuEntry> entries;
    for (const QMenu* menu : window.findChildren<QMenu*>())
        entries[menu->objectName().toStdString()] = {menu->title(), {}, {}};
    for (const QAction* a : window.findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            entries[a->objectName().toStdString()] = {a->text(), a->toolTip(), a->shortcut()};
    return entries;
}

// The pattern of a file filter, such as "(*.dmr)".
QString pattern(const QString& filter)
{
    return QRegularExpression(QStringLiteral("\\([^)]*\\)$")).match(filter).captured();
}

class SlovenianStart : public AnsweredWindowTest
{
protected:
    void SetUp() override
    {
        {
            // The English of the main window's form, made before the
            // translator is installed.
            QMainWindow plain;
            Ui::MainWindow form;
            form.setupUi(&plain);
            englishMenus = menuEntries(plain);
            englishClashes = mnemonicClashes(plain);
        }
        ASSERT_EQ(QLocale::system().name(), "sl_SI") << "the test runs with LANG=sl_SI.UTF-8";
        ASSERT_TRUE(gui::installTranslation(translator, QLocale::system()));
        AnsweredWindowTest::SetUp();
        ASSERT_TRUE(temp.isValid());
    }
    void TearDown() override
    {
        AnsweredWindowTest::TearDown();
        QCoreApplication::removeTranslator(&translator);
    }

    // Runs show once with the translator removed and once with it
    // installed again; returns what it gave, English first.
    template <typename Show>
    auto inEnglishThenSlovenian(Show show) -> std::pair<decltype(show()), decltype(show())>
    {
        QCoreApplication::removeTranslator(&translator);
        auto english = show();
        QCoreApplication::installTranslator(&translator);
        return {english, show()};
    }

    // The texts of the modeless editor that the command opens, a new one
    // each time, in English and in Slovenian.
    std::pair<Texts, Texts> openEditor(const char* command, const char* editor)
    {
        return inEnglishThenSlovenian([&] {
            const qsizetype before = window->findChildren<QDialog*>(editor, Qt::FindDirectChildrenOnly).size();
            action(*window, command)->trigger();
            const QList<QDialog*> editors = window->findChildren<QDialog*>(editor, Qt::FindDirectChildrenOnly);
            EXPECT_EQ(editors.size(), before + 1) << editor;
            return editors.size() > before ? shownTexts(*editors.last()) : Texts();
        });
    }

    void runOneStep()
    {
        testing::internal::CaptureStdout(); // the step's log line
        window->currentModel->ecosystemSimulation->simulateNextStep();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(window->currentModel->isSimulationRedyAndRunning());
    }

    QTranslator translator;
    std::map<std::string, MenuEntry> englishMenus;
    std::vector<std::string> englishClashes;
    QTemporaryDir temp;
};

} // namespace

TEST_F(SlovenianStart, MenusAreSlovenianWithMnemonicsOfTheirOwnAndTheEnglishShortcuts)
{
    const std::map<std::string, MenuEntry> menus = menuEntries(*window);
    EXPECT_EQ(menus.size(), englishMenus.size());
    std::vector<std::string> same, mnemonics, shortcuts;
    for (const auto& [name, english] : englishMenus) {
        const auto it = menus.find(name);
        ASSERT_NE(it, menus.end()) << name;
        const MenuEntry& slovenian = it->second;
        if (slovenian.text == english.text || (!english.toolTip.isEmpty() && slovenian.toolTip == english.toolTip))
            same.push_back(name);
        // A mnemonic where the English has one, and only there.
        if (!mnemonic(slovenian.text) != !mnemonic(english.text))
            mnemonics.push_back(slovenian.text.toStdString());
        if (slovenian.shortcut != english.shortcut)
            shortcuts.push_back(name + ": " + slovenian.shortcut.toString().toStdString());
    }
    EXPECT_EQ(same, std::vector<std::string>());
    EXPECT_EQ(mnemonics, std::vector<std::string>());
    EXPECT_EQ(shortcuts, std::vector<std::string>());
    EXPECT_EQ(mnemonicClashes(*window), std::vector<std::string>());
    // The check finds the English form's shared letters (E in the menu bar,
    // b in Edit, a and w in View).
    EXPECT_EQ(englishClashes.size(), 4u);

    EXPECT_EQ(menus.at("menuFile").text, QString::fromUtf8("&Datoteka"));
    EXPECT_EQ(menus.at("menu_Help").text, QString::fromUtf8("Po&moč"));
    EXPECT_EQ(menus.at("actionDesign_strand_distribution").text, QString::fromUtf8("Oblikuj porazdelitev ž&il"));
    EXPECT_EQ(menus.at("actionForce_camera_position_at_terrain_surface_ecosystem_mode").toolTip,
              QString::fromUtf8("Drži kamero na površju terena (način ekosistema)"));
}

TEST_F(SlovenianStart, CurveDesignerOfEveryDesignCommandIsSlovenian)
{
    const std::pair<const char*, const char*> commands[] = {
        {"actionDesign_strand_distribution", "za porazdelitev žil"},
        {"actionDesign_branching_angles", "za porazdelitev kotov vejitve"},
        {"actionDesign_branch_absolute_minimal_length", "za porazdelitev najmanjših absolutnih dolžin vej"},
        {"actionDesign_branch_absolute_maximal_length", "za porazdelitev največjih absolutnih dolžin vej"},
        {"actionDesign_branch_lenght_scaling", "za porazdelitev skaliranja dolžin vej"},
        {"actionDesign_gravimorphism_impact_distribution", "za porazdelitev vpliva gravimorfizma"},
    };
    for (const auto& [command, suffix] : commands) {
        SCOPED_TRACE(command);
        const auto [english, slovenian] = openEditor(command, "DistributionDesigner");
        EXPECT_EQ(slovenian.at("windowTitle"), QString::fromUtf8("Oblikovalnik porazdelitev ") + QString::fromUtf8(suffix));
        EXPECT_EQ(untranslated(english, slovenian), std::vector<std::string>());
        // The vertical-axis labels that the design handler gives stay as
        // they are; the horizontal-axis labels are numbers.
        for (const char* axis : {"g_", "w_"})
            for (int i = 0; i < 5; ++i) {
                const std::string label = axis + std::to_string(i);
                EXPECT_EQ(slovenian.at(label), english.at(label)) << label;
            }
        EXPECT_EQ(slovenian.at("label_13"), "0 ");
        EXPECT_EQ(slovenian.at("hoverIndex"), "ni izbire");
        EXPECT_EQ(slovenian.at("autoProof"), QString::fromUtf8("sproti prikaži"));
    }
}

TEST_F(SlovenianStart, EditorsAreSlovenian)
{
    runOneStep(); // the statistics plot opens once the simulation has run
    const struct
    {
        const char* command;
        const char* editor;
        const char* title;
    } editors[] = {
        {"actionAdvanced_tree_properties", "AdvancedTreeProperties", "Napredne lastnosti drevesa"},
        {"actionShow_statistics", "EcosystemStatistics", "Statistika ekosistema"},
        {"action_Navigation_panel", "NavigationPanel", "Navigacijska plošča"},
    };
    Texts texts;
    for (const auto& e : editors) {
        SCOPED_TRACE(e.command);
        const auto [english, slovenian] = openEditor(e.command, e.editor);
        EXPECT_EQ(slovenian.at("windowTitle"), QString::fromUtf8(e.title));
        EXPECT_EQ(untranslated(english, slovenian), std::vector<std::string>());
        for (const auto& [name, text] : slovenian)
            texts[std::string(e.editor) + "." + name] = text;
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(texts["AdvancedTreeProperties.Label_IDC_STATIC4"], QString::fromUtf8("Starost drevesa (število žil):"));
    EXPECT_EQ(texts["AdvancedTreeProperties.editLeafType[2]"], "Zamaknjena");
    EXPECT_EQ(texts["AdvancedTreeProperties.cbAutoProof"], QString::fromUtf8("sproti prikaži"));
    EXPECT_EQ(texts["EcosystemStatistics.izbranaVrsta[1]"], QString::fromUtf8("Žalujka"));
    EXPECT_EQ(texts["EcosystemStatistics.showOnlyRenderedOnes"], "le upodobljene");
    EXPECT_TRUE(texts["EcosystemStatistics.currentValue"].startsWith("(0, ")); // the read-out, a number
    EXPECT_EQ(texts["NavigationPanel.label_6"], "DMR:");
    EXPECT_EQ(texts["NavigationPanel.pushButton_12"], "Nagni levo");
    EXPECT_EQ(texts["NavigationPanel.label_14"], "Velikost terena: 2500 m x 2500 m.");
}

TEST_F(SlovenianStart, ModalDialogsAreSlovenian)
{
    const std::pair<const char*, const char*> commands[] = {
        {"actionSet_plant_area", "Nastavitev območja rastlin"},
        {"actionEdit_random_generator_seeds", "Urejevalnik semen generatorja naključnih števil"},
        {"actionSet_sky_textures", "Teksture neba"},
        {"actionExport_custom_resolution_image", "Izvoz slike"},
        {"actionAbout", "O programu Lunask"},
        {"actionUsage", "Pomoč za Gorvani"},
    };
    // The custom-resolution export asks for its file name first.
    const QString image = temp.filePath("slika.png");
    Texts texts;
    for (const auto& [command, title] : commands) {
        SCOPED_TRACE(command);
        const auto [english, slovenian] = inEnglishThenSlovenian([&, command = command] {
            Texts shown;
            onDialog = [&](QDialog& dialog) {
                shown = shownTexts(dialog);
                return int(QDialog::Rejected);
            };
            trigger(command, image);
            return shown;
        });
        EXPECT_EQ(slovenian.at("windowTitle"), QString::fromUtf8(title));
        EXPECT_EQ(untranslated(english, slovenian), std::vector<std::string>());
        for (const auto& [name, text] : slovenian)
            texts[std::string(command) + "." + name] = text;
    }
    EXPECT_EQ(dialogs.size(), 2 * std::size(commands));
    EXPECT_FALSE(QFile::exists(image)) << "a rejected export size dialog writes nothing";
    EXPECT_TRUE(messages.empty()) << messages.front();
    // A few whole texts, the buttons of every dialog among them.
    for (const auto& [command, title] : commands) {
        const std::string name = command;
        EXPECT_EQ(texts[name + ".okButton"], "V redu") << name;
        if (texts.count(name + ".cancelButton")) {
            EXPECT_EQ(texts[name + ".cancelButton"], QString::fromUtf8("Prekliči")) << name;
        }
    }
    EXPECT_EQ(texts["actionSet_sky_textures.labelNorth"], "Severna tekstura:");
    EXPECT_EQ(texts["actionExport_custom_resolution_image.label_3"], "Kakovost:");
    const QString help = texts["actionUsage.textBrowser"];
    EXPECT_TRUE(help.startsWith("DREVESA\n"));
    EXPECT_TRUE(help.contains(QString::fromUtf8("oblikujte porazdelitev žil drevesa.")));
    EXPECT_TRUE(help.contains(QString::fromUtf8("Backspace jo spusti, \u0110 pa dvigne.")));
}

// Captions and filters of the file choosers; a filter keeps its pattern.
TEST_F(SlovenianStart, FileQuestionsAreSlovenianAndKeepTheirPatterns)
{
    runOneStep(); // the simulation files ask once the simulation has run
    const char* const commands[] = {
        "actionLoad_parameters",
        "actionSave_parameters",
        "actionImport_tree_2_x_parameters",
        "actionExport_current_tree_geometry_as_vertices",
        "actionExport_current_tree_as_Latex_formulas",
        "actionLoad_DEM_terrain_model",
        "actionExport_window_image",
        "actionExport_custom_resolution_image",
        "actionLoad_bark_texture",
        "actionLoadleaf_texture",
        "actionLoad_simulation",
        "actionSave_simulation",
        "actionSet_sky_textures", // its "..." buttons
    };
    // A browse button of the sky textures dialog asks too.
    onDialog = [](QDialog& dialog) {
        dialog.findChild<QAbstractButton*>("pbNorth")->click();
        return int(QDialog::Rejected);
    };
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        const auto [english, slovenian] = inEnglishThenSlovenian([&] {
            asked.clear();
            trigger(command); // answered with a cancel
            EXPECT_EQ(asked.size(), 1u);
            return asked.empty() ? gui::FileQuestion{} : asked.front();
        });
        EXPECT_NE(slovenian.caption, english.caption);
        EXPECT_NE(slovenian.filter, english.filter);
        EXPECT_FALSE(pattern(english.filter).isEmpty()) << english.filter.toStdString();
        EXPECT_EQ(pattern(slovenian.filter), pattern(english.filter));
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(SlovenianStart, EveryMessageOfTheProgramIsSlovenian)
{
    const QString missing = temp.filePath("no such folder/x");
    const QString garbage = temp.filePath("garbage.dmr");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an elevation model\n");
    }
    const struct
    {
        const char* what;
        std::function<void()> show;
        const char* english;
        const char* slovenian;
    } rows[] = {
        {"a simulation file before the first step", [&] { trigger("actionLoad_simulation"); },
         "Error: First run simulation please.", "Napaka: Najprej zaženite simulacijo."},
        {"the statistics before the first step", [&] { trigger("actionShow_statistics"); },
         "Error: First run simulation please.", "Napaka: Najprej zaženite simulacijo."},
        {"tree parameters that cannot be opened", [&] { trigger("actionLoad_parameters", missing); },
         "Error: Could not open file.", "Napaka: Datoteke ni bilo mogoče odpreti."},
        {"a LaTeX export that cannot be saved", [&] { trigger("actionExport_current_tree_as_Latex_formulas", missing); },
         "Error: Could not save file.", "Napaka: Datoteke ni bilo mogoče shraniti."},
        {"an elevation model that cannot be opened", [&] { trigger("actionLoad_DEM_terrain_model", missing); },
         "Error: Could not open DEM terrain file.",
         "Napaka: Datoteke z digitalnim modelom reliefa ni bilo mogoče odpreti."},
        {"an elevation model that cannot be read", [&] { trigger("actionLoad_DEM_terrain_model", garbage); },
         "Error: Error reading DEM terrain file.",
         "Napaka: Datoteke z digitalnim modelom reliefa ni bilo mogoče prebrati."},
        {"tree 2.x parameters", [&] { trigger("actionImport_tree_2_x_parameters", temp.filePath("old.tree")); },
         "Information: Not yet implemented.", "Obvestilo: Še ni izdelano."},
        {"no list of OpenGL extensions", [&] { window->oglWidget->checkExtensions(nullptr); },
         "OpenGL Extensions: Could not query for supported OpenGL extensions, extensions will not be supported.",
         "Razširitve OpenGL: Ni bilo mogoče poizvedeti, katere razširitve OpenGL so podprte, zato razširitve ne bodo "
         "podprte."},
        {"a first view without compiled vertex arrays",
         [&] {
             gui::OglWidget::firstWidget = true;
             window->oglWidget->checkExtensions("GL_ARB_multitexture");
             window->oglWidget->checkExtensions("GL_ARB_multitexture GL_EXT_compiled_vertex_array");
         },
         "OpenGL Extensions: Compiled vertex array is not supported with this driver, using failover.",
         "Razširitve OpenGL: Ta gonilnik ne podpira prevedenih tabel oglišč, uporabljen bo nadomestni način."},
        // Last: the missing bark texture stays the selected tree's.
        {"a bark texture that cannot be opened", [&] { trigger("actionLoad_bark_texture", missing); },
         "Error: Could not open bark texture file.", "Napaka: Datoteke s teksturo lubja ni bilo mogoče odpreti."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto [english, slovenian] = inEnglishThenSlovenian([&] {
            messages.clear();
            testing::internal::CaptureStderr(); // the libraries' own lines
            row.show();
            testing::internal::GetCapturedStderr();
            return messages;
        });
        EXPECT_EQ(english, std::vector<std::string>{row.english});
        EXPECT_EQ(slovenian, std::vector<std::string>{row.slovenian});
    }
}
