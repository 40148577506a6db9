#ifndef GUI_FILEHANDLER_H
#define GUI_FILEHANDLER_H

#include <QObject>
#include <QString>

#include <string>

class QImage;
class QTextStream;
class QWidget;

namespace ecosystem {
namespace render {
class EcosystemRender;
}
}

namespace vilgo {
class Krivulja;
class ParametriVilgesa;
}

namespace gui {

class OglWidget;

namespace actionhandling {

// Carries out the menu commands that read or write files: it asks for a
// file name, hands it to the selected tree (parameter files, texture names,
// geometry export) or to the model (elevation model, simulation files,
// autosave, sky textures), or writes images of the first view and the LaTeX
// text of the tree's parameters itself. It also writes the numbered frames
// of the sequence export, under the names last chosen for the window image
// and for the geometry export.
//
// File names are used exactly as chosen (no extension is added) and reach
// the libraries as the file system's own bytes, so any name the dialog
// returns opens that very file. Images are always PNG data, whatever the
// name's extension, and like the LaTeX text they are written beside the
// target and put in its place only once complete: a failed write keeps the
// existing file.
class FileHandler : public QObject
{
    Q_OBJECT

public:
    // No Qt parent: the main window deletes it. parentWindow is the parent
    // of every file dialog and of the two dialogs; qglWidget the first view,
    // which every image comes from.
    FileHandler(QWidget* parentWindow, ecosystem::render::EcosystemRender* model, OglWidget* qglWidget);
    ~FileHandler() override;

    QString lastFileNameVertex; // base of the geometry frames; empty until exported
    QString lastFileNameImage;  // base of the image frames; empty until exported
    QWidget* parentWindow;      // not owned
    ecosystem::render::EcosystemRender* model; // not owned
    OglWidget* qglWidget;       // not owned

signals:
    void reloadCurrentTreeTextures();
    // Asks every view for a repaint at once, as a window system does when a
    // closing dialog uncovers the views: it follows the arming of the
    // geometry export, which the next frame of the selected tree writes.
    void forceRepaint();

public slots:
    void actionSet_sky_textures();
    void actionLoad_DEM_terrain_model();
    void actionLoad_parameters();
    void actionSave_parameters();
    void actionImport_tree_2_x_parameters();
    void actionExport_window_image();
    void actionExport_custom_resolution_image();
    void actionExport_current_tree_geometry_as_vertices();
    void grabAnimationFrame(int frameNr);
    void grabGeometryFrame(int frameNr);
    void resetLastNames();
    void actionLoad_bark_texture();
    void actionLoadleaf_texture();
    void actionExport_current_tree_as_Latex_formulas();
    void actionSave_simulation();
    void actionLoad_simulation();
    // Follows the check mark of the action that sent the trigger: set, the
    // simulation is saved every 30 steps; cleared, autosave is off.
    void actionAutosave_simulation();

private:
    // The LaTeX text of the selected tree's prepared parameters.
    void exportTreeAsLatexFormulas(QTextStream& f);
    // One design curve as a set of points in the quantity's real units.
    void shraniParameterKotLatex(QTextStream& f, const vilgo::Krivulja& pk, bool isG, int paramType);
    // The G and the W curve of one parameter type, each after its symbol,
    // joined by " and ", with a full stop and the line end.
    void writeCurvePair(QTextStream& f, const char* gSymbol, const vilgo::Krivulja& g, const char* wSymbol,
                        const vilgo::Krivulja& w, int paramType);
    // The value of a G curve point in the real unit of the parameter type.
    float getRealParameterMeaning(float value, int paramType);
    // Four significant digits; a decimal comma when the system locale is
    // Slovenian (asked at every number).
    QString replacePoint(float value);

    // The common course of a file command: a modal open or save dialog with
    // the translated caption and filter; empty when the user cancelled.
    QString askOpenName(const char* caption, const char* filter);
    QString askSaveName(const char* caption, const char* filter);
    // "First run simulation please." until the simulation's first step.
    bool simulationReady();
    // Asks for an image and makes it the selected tree's bark or leaf
    // texture (member of its prepared set), unless the tree file cannot
    // hold its name.
    void chooseTexture(std::string vilgo::ParametriVilgesa::*textureName);
    void showError(const QString& text);
};

// The name as the file system's bytes, for the libraries that take names as
// 8-bit strings.
std::string fileSystemName(const QString& name);

// Writes the image as PNG data (quality -1: the default) under the name,
// through a file beside it that replaces the target only once complete.
// Returns whether the file was written.
bool writePng(const QImage& image, const QString& fileName, int quality = -1);

// The name of one frame of a sequence: the base exactly as given, the frame
// number with at least five digits, and the extension (".png", ".crs").
QString frameFileName(const QString& base, int frameNr, const char* extension);

} // namespace actionhandling
} // namespace gui

#endif
