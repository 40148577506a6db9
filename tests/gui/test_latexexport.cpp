// "Export current tree as Latex formulas" in the real window: the text of
// the default tree byte for byte, the number formats and curve conversions,
// the Slovenian export (in a process of its own, since the system locale is
// read once per process), and pdflatex compiling both.
#include "ecosystem/render/ecosystemrender.h"
#include "vilgo/vilgo.h"
#include "mainwindow_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Plays two parts: its presence makes a process register the Slovenian export test, and its value
// is the directory that test writes to. A normal run leaves it unset.
const char* const childOutputVariable = "GORVANI_LATEX_EXPORT_DIR";

// The export of the default parameter set, without a translation.
const char* const defaultTreeText = R"TEX(%\documentclass[slovene,a4paper,12pt,twoside]{report}
%\usepackage[slovene]{babel}
%\selectlanguage{slovene}
%\usepackage[utf8]{inputenc}
%\inputencoding{utf8}
%\begin{document}
To model the tree we have chosen following scalar parameters: 
$S=1000$, $L_0=5$, $k_d=0.01$, $\alpha_p=85$, $k_c=0.3$, $l_l=0.1$, $\rho_l=5$, 
$l_{type}=\textit{Spiral}$, $w_g=1.5$, ${\bf w}=[0\;\;1\;\;0]^T$, $k_f=1$  and $l_{LOD}=0$.

Branch distribution $k_s^{g,w}$ is determined for all orders ($g,w$),
where $g \in [0,15]$, $w \in [0,50]$ ($g,w$ are nonnegative whole numbers),
with equation \ref{eqn:porazdelitevZilGW}. Values $k_s^{g}$ in $k_s^{w}$
are calculated from both graphs, that are given with polylines $k_s^g=\left\lbrace\right.(0,\;\;0.75)$,
$(15,\;\;0.9)\left.\right\rbrace $ and $k_s^w=\left\lbrace\right.(0,\;\;1)$,
$(50,\;\;1)\left.\right\rbrace $.

Branching angle between dividing subbranches, $\alpha^{g,w}$ , is determined for all orders
$(g,w)$ using equation \ref{eqn:kotVejitveGW}. Needed parameters
in mentioned equation $\alpha^g$ in $\alpha^w$ are defined using two graphs,
given as polylines $\alpha^g=\left\lbrace\right.(0,\;\;45^\circ)$,
$(15,\;\;45^\circ)\left.\right\rbrace $ and $\alpha^w=\left\lbrace\right.(0,\;\;1)$,
$(50,\;\;1)\left.\right\rbrace $.

Minimum relative branch length, $m^{g,w}$, is determined for all orders
 $(g,w)$ using equation \ref{eqn:minCharacteristicLengthGW}, substituting
$m^g=\left\lbrace\right.(0,\;\;1)$,
$(7.5,\;\;0.45)$,
$(15,\;\;1)\left.\right\rbrace $ and $m^w=\left\lbrace\right.(0,\;\;1)$,
$(50,\;\;1)\left.\right\rbrace $.

Maximum relative branch length, $M^{g,w}$, is determined for all orders
$(g,w)$ using equation \ref{eqn:maxCharacteristicLengthGW}, substituting
$M^g=\left\lbrace\right.(0,\;\;1)$,
$(15,\;\;1)\left.\right\rbrace $ and $M^w =\left\lbrace\right.(0,\;\;1)$,
$(50,\;\;1)\left.\right\rbrace $.

Branch length scaling factor, $k_l^{g,w}$, is determined for all orders
$(g,w)$ using equation \ref{eqn:lengthScalingGW}, substituting
$k_l^g=\left\lbrace\right.(0,\;\;1)$,
$(15,\;\;1)\left.\right\rbrace $ and $k_l^w=\left\lbrace\right.(0,\;\;1)$,
$(50,\;\;1)\left.\right\rbrace $.

Gravimorphism impact, $\alpha_m^{g,w}$, is determined for all orders
$(g,w)$ using equation \ref{eqn:gravimorphismGW}, substituting
$\alpha_m^g=\left\lbrace\right.(0,\;\;0^\circ)$,
$(15,\;\;0^\circ)\left.\right\rbrace $ and $\alpha_m^w=\left\lbrace\right.(0,\;\;1)$,
$(50,\;\;1)\left.\right\rbrace $.

%\end{document}
)TEX";

// A file that cannot be opened and an empty one both give an empty array, so an export that was
// not written shows up as a failed comparison rather than as an error here.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Empty parts are kept, so an index is the file's line number less one, and a final newline adds
// an empty last element. An unreadable file still gives one empty string, which is why callers
// check the size before they index.
std::vector<std::string> linesOf(const QString& path)
{
    std::vector<std::string> lines;
    for (const QString& line : QString::fromUtf8(readAll(path)).split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

// Scalars and curves that show the number formats and every conversion.
void setEdgeCases(vilgo::ParametriVilgesa& p)
{
    // The expected text fits four significant digits: 100000 becomes 1e+05 and 137.508 becomes
    // 137.5, while the default 1000 stays as it is.
    p.stVsehZil = 100000;
    p.dolzinaDebla = 12.5;
    p.phyllotaxisAngle = 137.508;
    p.tipListov = 7;
    // Points are stored in the range 0 to 1 and converted on export. For G curves x is multiplied
    // by 15 and for W curves by 50; here y becomes 0.5 + y/2, so (0, 0) is written as (0, 0.5) and
    // (1, 1) as (15, 1).
    p.verjetnostiVejitveG.kontrolneTocke = {{0, 0}, {1, 1}};
    // A list of one point has no separator to write. The angle is 180 times y, so this comes out
    // as 7.5 and 90 degrees.
    p.kotVejitveG.kontrolneTocke = {{0.5, 0.5}};
    // With no points the export must still write the opening and closing braces.
    p.kotVejitveW.kontrolneTocke = {};
    p.lengthScalingG.kontrolneTocke = {{0, 0.25}};
    // Here y becomes 360y - 180, so the three points cover both ends and the zero in the middle.
    p.gravimorphismImpactG.kontrolneTocke = {{0, 0}, {0.5, 0.5}, {1, 1}};
    p.gravimorphismImpactW.kontrolneTocke = {{1, 1}};
}

class LatexTest : public AnsweredWindowTest
{
protected:
    void SetUp() override
    {
        AnsweredWindowTest::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no export is attempted
        // without a directory to hold it.
        ASSERT_TRUE(temp.isValid());
    }
    // Returns a reference into the live model, so a change made through it appears in the next
    // export.
    vilgo::ParametriVilgesa& prepared() { return window->currentModel->getIzbranoVilgo()->pdPrepared; }
    // Exports the selected tree under the name in the temporary directory.
    QString exportAs(const QString& name)
    {
        const QString path = temp.filePath(name);
        trigger("actionExport_current_tree_as_Latex_formulas", path);
        return path;
    }

    // Removed with its contents when the fixture is destroyed, so the exports, the pdflatex output
    // and the child process's files last as long as the test and no longer.
    QTemporaryDir temp;
};

// Compiles a document that inputs the export; returns the failure, or an
// empty string when pdflatex ended with 0 and its log holds no error line.
std::string compileWithPdflatex(const QString& exportFile)
{
    const QFileInfo info(exportFile);
    const QString dir = info.absolutePath();
    // The prefix keeps the driver from overwriting the export: default.tex is compiled through
    // driver-default.tex, and the log and PDF take the driver's name.
    const QString driver = "driver-" + info.completeBaseName();
    QFile doc(dir + "/" + driver + ".tex");
    if (!doc.open(QIODevice::WriteOnly))
        return "cannot write the driver";
    // The export's own preamble is commented out, so the driver supplies one. The labels behind
    // the export's \ref commands are defined nowhere, which LaTeX reports as warnings, not errors.
    doc.write("\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\\begin{document}\n\\input{"
              + QFile::encodeName(info.completeBaseName()) + "}\n\\end{document}\n");
    // Closing flushes the text to disk, which has to happen before pdflatex opens the file.
    doc.close();
    QProcess pdflatex;
    // The driver inputs the export by its bare name, which TeX looks up from the working
    // directory.
    pdflatex.setWorkingDirectory(dir);
    // Nonstop mode keeps pdflatex from waiting for an answer at the terminal, which would
    // otherwise hold the test until the timeout.
    pdflatex.start("pdflatex", {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", driver + ".tex"});
    // False covers both a program that could not be started and one still running after two
    // minutes; the error string tells them apart.
    if (!pdflatex.waitForFinished(120000))
        return "pdflatex did not run: " + pdflatex.errorString().toStdString();
    const QByteArray log = readAll(dir + "/" + driver + ".log");
    // TeX begins its error lines with an exclamation mark. Looking for them before the exit code
    // puts the actual error at the head of the failure text.
    for (const QByteArray& line : log.split('\n'))
        if (line.startsWith('!'))
            return "error in the log: " + line.toStdString() + "\n" + log.toStdString();
    if (pdflatex.exitStatus() != QProcess::NormalExit || pdflatex.exitCode() != 0)
        return "exit code " + std::to_string(pdflatex.exitCode()) + "\n" + log.toStdString();
    // An empty export gives a document without pages, for which pdflatex ends with 0 but writes no
    // PDF.
    if (!QFile::exists(dir + "/" + driver + ".pdf"))
        return "no PDF";
    return std::string();
}

// Run only inside the process started by the Slovenian test, whose system
// locale is sl_SI: installs the translation as the program does and writes
// the default and the edge-case exports into the given directory.
class SlovenianExport : public AnsweredWindowTest
{
    // The order matters: the translator goes in before the first export, and the default tree is
    // written before setEdgeCases overwrites its parameters.
    void TestBody() override
    {
        const QString dir = qEnvironmentVariable(childOutputVariable);
        // The translation's file name is built from this locale, so a wrong one is stopped here
        // instead of failing later as a puzzling load error.
        ASSERT_EQ(QLocale::system().name(), "sl_SI");
        QTranslator translator;
        ASSERT_TRUE(translator.load(":/gui/translations/lunask_" + QLocale::system().name()));
        QCoreApplication::installTranslator(&translator);
        trigger("actionExport_current_tree_as_Latex_formulas", dir + "/drevo.tex");
        setEdgeCases(window->currentModel->getIzbranoVilgo()->pdPrepared);
        trigger("actionExport_current_tree_as_Latex_formulas", dir + "/robni.tex");
        QCoreApplication::removeTranslator(&translator);
        EXPECT_TRUE(messages.empty());
    }
};

// The initializer runs before main, as googletest needs tests registered before RUN_ALL_TESTS. The
// class is written without TEST_F, so it is unknown to googletest unless this lambda registers it;
// the constant exists just to run the lambda.
const bool slovenianExportRegistered = [] {
    if (qEnvironmentVariableIsSet(childOutputVariable))
        testing::RegisterTest("SlovenianExport", "WritesBothExports", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> testing::Test* { return new SlovenianExport; });
    return true;
}();

} // namespace

TEST_F(LatexTest, DefaultTreeIsWrittenByteForByte)
{
    const QString path = exportAs("default.tex");
    EXPECT_EQ(readAll(path).toStdString(), defaultTreeText);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(compileWithPdflatex(path), "");
}

TEST_F(LatexTest, NumbersAndCurvesAreWrittenInTheirRealUnits)
{
    setEdgeCases(prepared());
    const std::vector<std::string> lines = linesOf(exportAs("edge.tex"));
    // The highest index read below is 44.
    ASSERT_GE(lines.size(), 45u);
    EXPECT_EQ(lines[7], "$S=1e+05$, $L_0=12.5$, $k_d=0.01$, $\\alpha_p=137.5$, $k_c=0.3$, $l_l=0.1$, $\\rho_l=5$, ");
    // A leaf type without a name leaves the braces empty.
    EXPECT_EQ(lines[8].substr(0, 31), "$l_{type}=\\textit{}$, $w_g=1.5$");
    // G shares from 0.5 to 1; one point without a separator; no points.
    EXPECT_EQ(lines[13], "are calculated from both graphs, that are given with polylines "
                         "$k_s^g=\\left\\lbrace\\right.(0,\\;\\;0.5)$,");
    EXPECT_EQ(lines[14], "$(15,\\;\\;1)\\left.\\right\\rbrace $ and $k_s^w=\\left\\lbrace\\right.(0,\\;\\;1)$,");
    // Each further point of a curve takes a line of its own, so shorter curves move the later text
    // up. These two curves fill one line instead of three, and so the length curve below stands at
    // index 37, not at 39 as in the default text.
    EXPECT_EQ(lines[20], "given as polylines $\\alpha^g=\\left\\lbrace\\right.(7.5,\\;\\;90^\\circ)\\left.\\right\\rbrace "
                         "$ and $\\alpha^w=\\left\\lbrace\\right.\\left.\\right\\rbrace $.");
    // Lengths are ten times y, without a degree mark.
    EXPECT_EQ(lines[37], "$k_l^g=\\left\\lbrace\\right.(0,\\;\\;2.5)\\left.\\right\\rbrace $ and "
                         "$k_l^w=\\left\\lbrace\\right.(0,\\;\\;1)$,");
    // Gravimorphism from -180 to 180 degrees; a W point (1, 1) is (50, 2).
    EXPECT_EQ(lines[42], "$\\alpha_m^g=\\left\\lbrace\\right.(0,\\;\\;-180^\\circ)$,");
    EXPECT_EQ(lines[43], "$(7.5,\\;\\;0^\\circ)$,");
    EXPECT_EQ(lines[44], "$(15,\\;\\;180^\\circ)\\left.\\right\\rbrace $ and "
                         "$\\alpha_m^w=\\left\\lbrace\\right.(50,\\;\\;2)\\left.\\right\\rbrace $.");
}

TEST_F(LatexTest, SlovenianExportHasDecimalCommasAndSlovenianProse)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, so the locale of the machine running the
    // test does not matter.
    env.insert("LC_ALL", "sl_SI.UTF-8");
    env.insert("LANG", "sl_SI.UTF-8");
    env.insert(childOutputVariable, temp.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test program again, filtered to the test that the variable makes it
    // register.
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SlovenianExport.*"});
    ASSERT_TRUE(child.waitForFinished(300000));
    const std::string output = child.readAll().toStdString();
    ASSERT_EQ(child.exitCode(), 0) << output;
    // The exit code is not enough: googletest also ends with 0 when the filter matches no test.
    ASSERT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;

    const QString defaultTree = temp.filePath("drevo.tex");
    std::vector<std::string> english;
    for (const QString& line : QString(defaultTreeText).split(QLatin1Char('\n')))
        english.push_back(line.toStdString());
    const std::vector<std::string> lines = linesOf(defaultTree);
    // The comparisons below go index by index, so the translation has to keep the line breaks of
    // the English text.
    ASSERT_EQ(lines.size(), english.size());
    // The commented frame stays; the prose is Slovenian; the formulas keep
    // their symbols with decimal commas.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i], english[i]);
    EXPECT_EQ(lines[49], english[49]);
    EXPECT_EQ(lines[6], "Za modeliranje drevesa smo izbrali naslednje skalarne parametre: ");
    EXPECT_EQ(lines[7], "$S=1000$, $L_0=5$, $k_d=0,01$, $\\alpha_p=85$, $k_c=0,3$, $l_l=0,1$, $\\rho_l=5$, ");
    EXPECT_EQ(lines[8], "$l_{type}=\\textit{Spiral}$, $w_g=1,5$, ${\\bf w}=[0\\;\\;1\\;\\;0]^T$, $k_f=1$  in "
                        "$l_{LOD}=0$.");
    EXPECT_EQ(lines[27], "$(7,5,\\;\\;0,45)$,");
    // These indices are prose lines. Qt falls back to the source text when a translation is not
    // found, so an untranslated sentence would equal the English line.
    for (int i : {10, 11, 12, 13, 17, 18, 19, 20, 24, 25, 31, 32, 37, 38, 43, 44})
        EXPECT_NE(lines[i], english[i]) << i;
    EXPECT_EQ(compileWithPdflatex(defaultTree), "");

    const std::vector<std::string> edge = linesOf(temp.filePath("robni.tex"));
    ASSERT_GE(edge.size(), 8u);
    EXPECT_EQ(edge[7].substr(0, 51), "$S=1e+05$, $L_0=12,5$, $k_d=0,01$, $\\alpha_p=137,5$");
}
