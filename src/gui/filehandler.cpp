/*
 * Carries out the file commands: each asks for a name, treats an empty one as a cancel, hands the
 * work to the model, the selected tree or the GL widget, and reports a failure in a message box.
 * Tree commands work on the prepared parameter set of the selected tree. The window image and
 * vertex exports also remember their names, which grabAnimationFrame() and grabGeometryFrame() use
 * as the base of numbered frames until resetLastNames() clears them. Images and LaTeX text are
 * built in memory first and then written whole. The LaTeX export turns the 0..1 curve points into
 * the units a reader expects.
 */
#include "gui/filehandler.h"

#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/oglwidget.h"
#include "gui/pixmapexportdialog.h"
#include "gui/skytextures.h"
#include "gui/userprompts.h"
#include "vilgo/parametrivilgesa.h"
#include "vilgo/safefile.h"
#include "vilgo/vilgo.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QTextStream>

#include <iostream>

using ecosystem::render::EcosystemRender;

namespace gui {
namespace actionhandling {

namespace {

// These strings are only marked for translation here; askOpenName and askSaveName look them up
// with tr(). The context given must therefore stay the full name of the class, or the lookup finds
// nothing.
const char* const treeFilter = QT_TRANSLATE_NOOP("gui::actionhandling::FileHandler",
                                                 "Tree version 3.x parameters (*.tree.xml)");
const char* const imageFilter = QT_TRANSLATE_NOOP("gui::actionhandling::FileHandler",
                                                  "Images (*.png *.xpm *.jpg *.bmp)");
const char* const simulationFilter = QT_TRANSLATE_NOOP("gui::actionhandling::FileHandler",
                                                       "Simulation files (*.sim)");
const char* const openCaption = QT_TRANSLATE_NOOP("gui::actionhandling::FileHandler", "Choose a file to open");
const char* const saveCaption = QT_TRANSLATE_NOOP("gui::actionhandling::FileHandler",
                                                  "Choose a filename to save under");
const char* const exportCaption = QT_TRANSLATE_NOOP("gui::actionhandling::FileHandler",
                                                    "Choose a filename to export under");

// Handed to the model's setAutosave while the menu action is checked; -1 is handed over when it is
// not.
const int autosavePeriod = 30;

// Replaces the file with the bytes only once all of them are on disk; a
// failed write leaves the old file as it was.
bool writeWhole(const QString& fileName, const QByteArray& bytes)
{
    return vilgo::writeFileSafely(fileSystemName(fileName), bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

// The model and the vilgo functions take file names as std::string, so each name passes through
// here to get the byte encoding that Qt uses for the file system. Texture names are stored in the
// parameter set in this form too.
std::string fileSystemName(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

// Returns false for a null image, for a failed encoding and for a failed write, so callers need a
// single test. In the first two cases the file is not touched.
bool writePng(const QImage& image, const QString& fileName, int quality)
{
    if (image.isNull())
        return false;
    // Encoded in memory first: a write error inside the PNG encoder would
    // abandon (and leak) its buffers; the file then gets the bytes whole.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named explicitly, since a memory buffer has no file suffix from which the
    // writer could derive it.
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(quality);
    if (!writer.write(image))
        return false;
    return writeWhole(fileName, png);
}

// Frame 42 on the base "oak.png" gives "oak.png00042.png": the base is kept whole, with any suffix
// it has. Five digits are a minimum, so frame 123456 keeps all six. The number is formatted before
// it is joined to the base, so a percent sign in the user's file name is not taken for a place
// marker.
QString frameFileName(const QString& base, int frameNr, const char* extension)
{
    return base + QStringLiteral("%1").arg(frameNr, 5, 10, QLatin1Char('0')) + QLatin1String(extension);
}

// The handler has no QObject parent, so whoever creates it must also delete it. The model and the
// GL widget are used later without a null test and must outlive it.
FileHandler::FileHandler(QWidget* parentWindow, EcosystemRender* model, OglWidget* qglWidget)
    : QObject(nullptr), parentWindow(parentWindow), model(model), qglWidget(qglWidget)
{
}

FileHandler::~FileHandler() = default;

// ---------------------------------------------------------------------------
// The common course

QString FileHandler::askOpenName(const char* caption, const char* filter)
{
    // The starting directory is empty: the dialog's own default.
    return askOpenFileName(parentWindow, tr(caption), QString(), tr(filter));
}

// Caption and filter come in untranslated and are translated here. Callers take an empty result as
// a cancel and leave without writing.
QString FileHandler::askSaveName(const char* caption, const char* filter)
{
    return askSaveFileName(parentWindow, tr(caption), QString(), tr(filter));
}

void FileHandler::showError(const QString& text)
{
    ecosystem::pokaziSporocilo(tr("Error"), text);
}

// Shows the message itself when the answer is false, so a caller just returns.
bool FileHandler::simulationReady()
{
    // The simulation makes its species in its first step, and a simulation
    // file is read into the species that exist.
    if (model->isSimulationRedyAndRunning())
        return true;
    showError(tr("First run simulation please."));
    return false;
}

// ---------------------------------------------------------------------------
// Tree files and textures

void FileHandler::actionLoad_parameters()
{
    const QString name = askOpenName(openCaption, treeFilter);
    if (name.isEmpty())
        return;
    // A file that is read but refused (short or malformed) changes nothing
    // and is reported like one that cannot be opened.
    bool refused = false;
    // The flag is read only after the call has returned, as || evaluates its left side first.
    // Either a false result or a set flag leads to the one message.
    if (!model->getIzbranoVilgo()->pdPrepared.loadParameters(fileSystemName(name), &refused) || refused)
        showError(tr("Could not open file."));
    // Sent after a failure as well as after a success. The texture names belong to the parameter
    // set, so a newly loaded tree may need other images.
    emit reloadCurrentTreeTextures();
}

void FileHandler::actionSave_parameters()
{
    const QString name = askSaveName(saveCaption, treeFilter);
    if (name.isEmpty())
        return;
    // A set that the file could not give back is refused before anything
    // is opened.
    bool refused = false;
    // The flag picks the message: a refused set reads "Could not save file.", any other failure
    // "Could not open file."
    if (!model->getIzbranoVilgo()->pdPrepared.saveParameters(fileSystemName(name), &refused))
        showError(refused ? tr("Could not save file.") : tr("Could not open file."));
}

void FileHandler::actionImport_tree_2_x_parameters()
{
    const QString name = askOpenName(QT_TR_NOOP("Choose a file to import"),
                                     QT_TR_NOOP("Tree version 2.x parameters (*.tree)"));
    if (name.isEmpty())
        return;
    ecosystem::pokaziSporocilo(tr("Information"), tr("Not yet implemented."));
}

// The shared course of the bark and leaf commands: the member pointer says which name of the
// parameter set receives the choice. The name is stored and the reload requested only after the
// check has passed, so a refused name leaves the old texture in place.
void FileHandler::chooseTexture(std::string vilgo::ParametriVilgesa::*textureName)
{
    const QString name = askOpenName(openCaption, imageFilter);
    if (name.isEmpty())
        return;
    const std::string bytes = fileSystemName(name);
    // The tree file keeps each name on a line of its own: a name it cannot
    // hold is refused here, with the message of a texture that cannot be
    // read, rather than when the tree is saved.
    if (!vilgo::treeFileCanHoldTextureName(bytes)) {
        // Translated in the context of the class named here; a plain tr() would look the text up
        // under FileHandler.
        showError(QCoreApplication::translate("ecosystem::render::EcosystemRender",
                                              "Could not open bark texture file."));
        return;
    }
    model->getIzbranoVilgo()->pdPrepared.*textureName = bytes;
    emit reloadCurrentTreeTextures();
}

void FileHandler::actionLoad_bark_texture()
{
    chooseTexture(&vilgo::ParametriVilgesa::barkTextureFileName);
}

void FileHandler::actionLoadleaf_texture()
{
    chooseTexture(&vilgo::ParametriVilgesa::leafTextureFileName);
}

// ---------------------------------------------------------------------------
// Terrain, sky and simulation

void FileHandler::actionLoad_DEM_terrain_model()
{
    const QString name = askOpenName(openCaption, QT_TR_NOOP("DEM model (*.dmr)"));
    if (name.isEmpty())
        return;
    model->reloadDMR(fileSystemName(name)); // the reader reports its own failures
}

void FileHandler::actionSet_sky_textures()
{
    SkyTextures dialog(parentWindow, model);
    runDialog(dialog);
}

void FileHandler::actionLoad_simulation()
{
    // Asked before the file dialog opens, so that the user does not choose a name in vain.
    if (!simulationReady())
        return;
    const QString name = askOpenName(QT_TR_NOOP("Choose a simulation file to open"), simulationFilter);
    if (name.isEmpty())
        return;
    if (!model->loadSimulation(fileSystemName(name)))
        showError(tr("Could not open file."));
}

void FileHandler::actionSave_simulation()
{
    if (!simulationReady())
        return;
    const QString name = askSaveName(saveCaption, simulationFilter);
    if (name.isEmpty())
        return;
    if (!model->saveSimulation(fileSystemName(name)))
        showError(tr("Could not save file."));
}

void FileHandler::actionAutosave_simulation()
{
    // The checked state is read from the action that sent the signal. Called directly, or by a
    // sender that is not a QAction, the slot changes nothing.
    const QAction* action = qobject_cast<const QAction*>(sender());
    if (!action)
        return;
    model->setAutosave(action->isChecked() ? autosavePeriod : -1);
}

// ---------------------------------------------------------------------------
// Images, geometry and sequences

void FileHandler::actionExport_window_image()
{
    const QString name = askSaveName(exportCaption, imageFilter);
    if (name.isEmpty())
        return;
    // Written with the default quality of writePng; the custom resolution export passes the one
    // from its dialog instead.
    if (!writePng(qglWidget->grabFrameBuffer(true), name))
        showError(tr("Could not save file."));
    lastFileNameImage = name; // the base of image frames, written or not
}

void FileHandler::actionExport_custom_resolution_image()
{
    const QString name = askSaveName(exportCaption, imageFilter);
    if (name.isEmpty())
        return;
    // The dialog lives on the stack until the end of the method, so its size and quality fields
    // can still be read after it has been accepted. Cancelling it leaves the chosen file
    // untouched.
    PixmapExportDialog dialog(parentWindow);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    // This export does not set lastFileNameImage, so a running series of image frames keeps its
    // base.
    const QImage image = qglWidget->renderPixmap(dialog.sbWidth->value(), dialog.sbHeight->value());
    if (!writePng(image, name, dialog.sliderQuality->value()))
        showError(tr("Could not save file."));
}

void FileHandler::actionExport_current_tree_geometry_as_vertices()
{
    const QString name = askSaveName(exportCaption, QT_TR_NOOP("Tree geometry vertices (*.crs)"));
    if (name.isEmpty())
        return;
    // This only marks the tree; the geometry is written when the tree is drawn, which is why a
    // repaint is requested below.
    model->getIzbranoVilgo()->markSerializingToFile(fileSystemName(name));
    lastFileNameVertex = name;
    // In tree edit mode the file is on disk before the user can do anything
    // else; in ecosystem mode it is written when the selected tree is drawn
    // next (a plant of its species, or tree edit mode shown again).
    emit forceRepaint();
}

void FileHandler::grabAnimationFrame(int frameNr)
{
    // Without an earlier window image export there is no base name, and frames are skipped
    // silently.
    if (lastFileNameImage.isEmpty())
        return;
    const QString name = frameFileName(lastFileNameImage, frameNr, ".png");
    // A failure goes to the error stream, so a sequence is not held up by a message box for each
    // frame.
    if (!writePng(qglWidget->grabFrameBuffer(true), name))
        std::cerr << "Could not write frame " << QFile::encodeName(name).constData() << std::endl;
}

void FileHandler::grabGeometryFrame(int frameNr)
{
    if (lastFileNameVertex.isEmpty())
        return;
    // Marks whichever tree is selected at this moment. Unlike the menu export it asks for no
    // repaint, so the file depends on the tree being drawn afterwards.
    model->getIzbranoVilgo()->markSerializingToFile(
        fileSystemName(frameFileName(lastFileNameVertex, frameNr, ".crs")));
}

void FileHandler::resetLastNames()
{
    // With both names empty the two frame methods do nothing until the next export sets a base.
    lastFileNameImage.clear();
    lastFileNameVertex.clear();
}

// ---------------------------------------------------------------------------
// LaTeX export

void FileHandler::actionExport_current_tree_as_Latex_formulas()
{
    const QString name = askSaveName(exportCaption, QT_TR_NOOP("Latex files (*.tex)"));
    if (name.isEmpty())
        return;
    QByteArray text;
    QTextStream f(&text, QIODevice::WriteOnly);
    exportTreeAsLatexFormulas(f);
    // QTextStream holds text back in its own buffer; without the flush the end of the document
    // could be missing from the byte array.
    f.flush();
    if (!writeWhole(name, text))
        showError(tr("Could not save file."));
}

QString FileHandler::replacePoint(float value)
{
    // Four significant digits: 137.508 becomes "137.5", and 15000 switches to the exponent form
    // "1.5e+04". QString::number writes a point in any locale, so the replacement below can rely
    // on finding one; on a Slovenian system the result is "137,5".
    QString text = QString::number(double(value), 'g', 4);
    if (QLocale::system().name() == QLatin1String("sl_SI"))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// Converts the height of a G curve point, 0 to 1, into the quantity that the curve stands for. The
// type code is the one that exportTreeAsLatexFormulas passes for each curve pair; an unknown code
// returns the value unchanged.
float FileHandler::getRealParameterMeaning(float value, int paramType)
{
    switch (paramType) {
    case 0: { // share of the strands, 0.5 to 1
        // A height of 0.4 means a share of 0.7; results outside 0.5 to 1 are cut to the nearer
        // end.
        const float v = 0.5f * value + 0.5f;
        if (v >= 1.0f)
            return 1.0f;
        return v > 0.5f ? v : 0.5f;
    }
    case 1: { // branching angle in degrees
        // A height of 0.25 means 45 degrees.
        const float a = 180.0f * value;
        return a >= 180.0f ? 180.0f : a;
    }
    case 2:
    case 3:
    case 4: // lengths and scaling: a factor
        // A height of 0.15 means a factor of 1.5. No limit is applied here.
        return 10.0f * value;
    case 5: { // gravimorphism in degrees, -180 to 180
        // The middle height 0.5 means 0 degrees and 0.75 means 90, so the lower half of the pane
        // gives negative angles.
        const float b = 360.0f * value - 180.0f;
        if (b >= 180.0f)
            return 180.0f;
        return b > -180.0f ? b : -180.0f;
    }
    default:
        return value;
    }
}

// Writes one polyline as a list of points. The caller must have opened math mode with the symbol
// in front of the equals sign; the final dollar sign here closes it. An empty curve gives a pair
// of braces with nothing between them.
void FileHandler::shraniParameterKotLatex(QTextStream& f, const vilgo::Krivulja& pk, bool isG, int paramType)
{
    // The opening brace is paired at once with an invisible right delimiter, and the closing one
    // below with an invisible left one. LaTeX wants each pair complete within one formula, and the
    // list is split into several.
    f << "=\\left\\lbrace\\right.";
    const std::vector<vilgo::Tocka2D>& points = pk.kontrolneTocke;
    for (size_t i = 0; i < points.size(); ++i) {
        // The horizontal axis is stretched to the orders: x = 0.2 is order 3 on a G curve and
        // order 10 on a W curve.
        const float x = float((isG ? 15.0f : 50.0f) * points[i].x);
        // A W height is a plain factor from 0 to 2 for each type code, so 0.5 reads as 1. That is
        // also why only G points can get a degree sign.
        const float y = isG ? getRealParameterMeaning(float(points[i].y), paramType) : 2.0f * float(points[i].y);
        f << "(" << replacePoint(x) << ",\\;\\;" << replacePoint(y);
        if (isG && (paramType == 1 || paramType == 5))
            f << "^\\circ";
        f << ")";
        // Math mode is closed after each point but the last and opened again on the next line,
        // which lets LaTeX break a long list between points.
        if (i + 1 < points.size())
            f << "$," << Qt::endl << "$";
    }
    f << "\\left.\\right\\rbrace $";
}

// Each symbol must bring its own opening dollar sign, which shraniParameterKotLatex closes. The
// type code affects the G curve alone.
void FileHandler::writeCurvePair(QTextStream& f, const char* gSymbol, const vilgo::Krivulja& g, const char* wSymbol,
                                 const vilgo::Krivulja& w, int paramType)
{
    f << gSymbol;
    shraniParameterKotLatex(f, g, true, paramType);
    f << tr(" and ") << wSymbol;
    shraniParameterKotLatex(f, w, false, paramType);
    f << "." << Qt::endl;
}

void FileHandler::exportTreeAsLatexFormulas(QTextStream& f)
{
    // Read by reference from the prepared set, so the text shows the edited values even if the
    // tree has not yet been drawn with them.
    const vilgo::ParametriVilgesa& p = model->getIzbranoVilgo()->pdPrepared;
    const char* const leafTypes[] = {"Spiral", "Stacked", "Staggered", "Bunched", "Coniferous"};
    // A leaf type outside 0 to 4 gives an empty name instead of a read past the table.
    const char* leafType = (p.tipListov >= 0 && p.tipListov < 5) ? leafTypes[p.tipListov] : "";
    const QString forAllOrders = tr(", is determined for all orders");

    // The preamble and the document end are written as LaTeX comments, so the result can be
    // included in a larger document. The \ref labels used below are not defined here and have to
    // come from that document.
    f << "%\\documentclass[slovene,a4paper,12pt,twoside]{report}" << Qt::endl;
    f << "%\\usepackage[slovene]{babel}" << Qt::endl;
    f << "%\\selectlanguage{slovene}" << Qt::endl;
    f << "%\\usepackage[utf8]{inputenc}" << Qt::endl;
    f << "%\\inputencoding{utf8}" << Qt::endl;
    f << "%\\begin{document}" << Qt::endl;
    f << tr("To model the tree we have chosen following scalar parameters: ") << Qt::endl;
    f << "$S=" << replacePoint(float(p.stVsehZil)) << "$, "
      << "$L_0=" << replacePoint(float(p.dolzinaDebla)) << "$, "
      << "$k_d=" << replacePoint(p.sirinaSteblaNaZilo) << "$, "
      << "$\\alpha_p=" << replacePoint(float(p.phyllotaxisAngle)) << "$, "
      << "$k_c=" << replacePoint(float(p.graviCentralizem)) << "$, "
      << "$l_l=" << replacePoint(p.listSize) << "$, "
      << "$\\rho_l=" << replacePoint(float(p.gostotaListov)) << "$, " << Qt::endl;
    // Leaf type and wind speed come from the tree; the wind direction, k_f and l_LOD are fixed
    // text and read the same for each tree.
    f << "$l_{type}=\\textit{" << leafType << "}$, "
      << "$w_g=" << replacePoint(float(p.windSpeed)) << "$, "
      << "${\\bf w}=" << "[0\\;\\;1\\;\\;0]^T" << "$, "
      << "$k_f=" << "1" << "$ " << tr(" and ") << "$l_{LOD}=" << "0" << "$." << Qt::endl;
    f << Qt::endl;

    f << tr("Branch distribution") << " $k_s^{g,w}$ " << tr("is determined for all orders") << " ($g,w$),"
      << Qt::endl;
    f << tr("where") << " $g \\in [0,15]$, $w \\in [0,50]$ ($g,w$ " << tr("are nonnegative whole numbers),")
      << Qt::endl;
    f << tr("with equation \\ref{eqn:porazdelitevZilGW}. Values") << " $k_s^{g}$" << " in " << "$k_s^{w}$"
      << Qt::endl;
    f << tr("are calculated from both graphs, that are given with polylines");
    // The last argument chooses the conversion in getRealParameterMeaning and has to match the
    // curve pair: 0 here writes the G heights as shares from 0.5 to 1.
    writeCurvePair(f, " $k_s^g", p.verjetnostiVejitveG, "$k_s^w", p.verjetnostiVejitveW, 0);
    f << Qt::endl;

    f << tr("Branching angle between dividing subbranches,") << " $\\alpha^{g,w}$ " << forAllOrders << Qt::endl;
    f << "$(g,w)$ " << tr("using equation \\ref{eqn:kotVejitveGW}. Needed parameters") << Qt::endl;
    // Both symbols closed in math mode: the text between them is prose.
    f << tr("in mentioned equation") << " $\\alpha^g$" << " in " << "$\\alpha^w$ "
      << tr("are defined using two graphs,") << Qt::endl;
    f << tr("given as polylines");
    // Type 1 writes the G heights as degrees, with a degree sign after each.
    writeCurvePair(f, " $\\alpha^g", p.kotVejitveG, "$\\alpha^w", p.kotVejitveW, 1);
    f << Qt::endl;

    f << tr("Minimum relative branch length,") << " $m^{g,w}$" << forAllOrders << Qt::endl;
    f << " $(g,w)$" << tr(" using equation \\ref{eqn:minCharacteristicLengthGW}, substituting") << Qt::endl;
    // Types 2, 3 and 4, used here and in the next two sections, share the same conversion to a
    // factor of ten times the height.
    writeCurvePair(f, "$m^g", p.minCharacteristicLengthG, "$m^w", p.minCharacteristicLengthW, 2);
    f << Qt::endl;

    f << tr("Maximum relative branch length,") << " $M^{g,w}$" << forAllOrders << Qt::endl;
    f << "$(g,w)$ " << tr("using equation \\ref{eqn:maxCharacteristicLengthGW}, substituting") << Qt::endl;
    writeCurvePair(f, "$M^g", p.maxCharacteristicLengthG, "$M^w ", p.maxCharacteristicLengthW, 3);
    f << Qt::endl;

    f << tr("Branch length scaling factor,") << " $k_l^{g,w}$" << forAllOrders << Qt::endl;
    f << "$(g,w)$ " << tr("using equation \\ref{eqn:lengthScalingGW}, substituting") << Qt::endl;
    writeCurvePair(f, "$k_l^g", p.lengthScalingG, "$k_l^w", p.lengthScalingW, 4);
    f << Qt::endl;

    f << tr("Gravimorphism impact,") << " $\\alpha_m^{g,w}$" << forAllOrders << Qt::endl;
    f << "$(g,w)$ " << tr("using equation \\ref{eqn:gravimorphismGW}, substituting") << Qt::endl;
    // Type 5 gives signed degrees, so a flat G curve at half height is printed as 0 throughout.
    writeCurvePair(f, "$\\alpha_m^g", p.gravimorphismImpactG, "$\\alpha_m^w", p.gravimorphismImpactW, 5);
    f << Qt::endl;
    f << "%\\end{document}" << Qt::endl;
}

} // namespace actionhandling
} // namespace gui
