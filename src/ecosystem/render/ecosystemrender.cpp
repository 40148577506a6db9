#include "ecosystem/render/ecosystemrender.h"

#include "ecosystem/render/camera.h"
#include "ecosystem/render/gltexture.h"
#include "ecosystem/render/levelofdetail.h"
#include "ecosystem/render/objectculling.h"
#include "ecosystem/render/sky.h"
#include "ecosystem/render/terrain.h"
#include "ecosystem/render/terrainmarkings.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "ecosystem/sporocilo.h"
#include "vilgo/vilgo.h"

#include <QCoreApplication>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLWidget>

#include <GL/glu.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace ecosystem {
namespace render {

// The frame counter and its clock are shared by all instances, so frames of two models add up in
// one rate.
int EcosystemRender::frames = 0;
int EcosystemRender::comulative = 0;
QElapsedTimer EcosystemRender::timer;

namespace {

// Entry k fills look k, and renderVisiblePlants picks the look by a plant's tip, so reordering the
// list changes which tree a species is drawn as. The paths are relative to the working directory.
const char* const treeFiles[6] = {
    "bin/zbirka-4/grm5.tree.xml",
    "bin/zbirka-4/Vrba Zalujka (Salix Babylonica).tree.xml",
    "bin/zbirka-4/javorVelikZgorajGost.tree.xml",
    "bin/zbirka-4/smrekaMini.tree.xml",
    "bin/zbirka-4/manjseDefault100_vecjiListi.tree.xml",
    "", // the default tree of tree edit mode
};
// Must equal the length of treeFiles, which initModelObjects walks with it.
const int nrLooks = 6;
const int selectedAtStart = 5;

QString imageName(const std::string& name)
{
    // Backslashes are turned round so that names written with Windows separators open as well:
    // "a\b.png" becomes "a/b.png".
    return QFile::decodeName(name.c_str()).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

// The context is the one passed in, else the widget's, else the current one. The order of the body
// matters: initModelObjects creates the terrainData that camera, markings, sky and terrain take,
// and initAllTextures comes last because prepareContext hands names to sky and terrain.
EcosystemRender::EcosystemRender(QOpenGLContext* qglContext, QOpenGLWidget* qGLWidget_)
    : QObject(nullptr), singleRender(false), displayTerrainNormals(false),
      displayTerrainInclination(false), displayTerrainMoisture(false), displayTerrainSunniness(false),
      displayTerrainWindiness(false), displayLandMarkings(false), camera(nullptr), terrain(nullptr),
      terrainMarkings(nullptr), sky(nullptr), terrainData(nullptr), ecosystemSimulation(nullptr),
      izbranoVilgo(nullptr), indexIzbranegaVilgesa(selectedAtStart), qGLWidget(qGLWidget_),
      simulationStepsPerRenderedFrame(1), lightingEnabled(true), wireframe(false), showFPS(true),
      showNeighborHood(false), doNotDrawTrees(false), doNotRefreshDisplay(false),
      simulationStepsUntilRender(1), displaySun(false), displaySky(true), autoSaveSimulationStepNr(-1),
      filenameDetail(":/gui/textures/detail.png"), filenameSky1(":/gui/textures/sky_n.png"),
      filenameSky2(":/gui/textures/sky_s.png"), filenameSky3(":/gui/textures/sky_e.png"),
      filenameSky4(":/gui/textures/sky_w.png"), filenameSky5(":/gui/textures/sky_u.png"),
      filenameSky6(":/gui/textures/sky_d.png"), checkingForGlErrors(false), skyImageVersion(1),
      terrainImageVersion(1)
{
    if (!qglContext && qGLWidget)
        qglContext = qGLWidget->context();
    if (!qglContext)
        qglContext = QOpenGLContext::currentContext();
    initModelObjects();
    camera = new Camera(this, terrainData);
    terrainMarkings = new TerrainMarkings(terrainData);
    sky = new Sky(terrainData->dimen);
    terrain = new Terrain(qglContext, terrainData);
    initAllTextures(qGLWidget);
}

// The camera is a QObject child and is deleted by the base class. izbranoVilgo points into
// izglediVilgesnihVrst and goes with that list, so it must not be deleted on its own.
EcosystemRender::~EcosystemRender()
{
    delete terrain;
    delete sky;
    delete terrainData;
    delete terrainMarkings;
    // The textures can only be deleted where a context of their group is
    // current; the others go with their contexts.
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (TextureSet* set = textureSetOf(current)) {
        glDeleteTextures(GLsizei(set->tree.size()), set->tree.data());
        glDeleteTextures(6, set->skyNames);
        glDeleteTextures(1, &set->terrainName);
        glDeleteTextures(1, &set->detailName);
    }
    for (vilgo::Vilgo* look : izglediVilgesnihVrst)
        delete look;
    delete ecosystemSimulation;
}

void EcosystemRender::initModelObjects()
{
    terrainData = new ecosystem::data::CTerrainData();
    ecosystemSimulation = new ecosystem::CEcosystemSimulation();
    // The simulation works on the same terrain object that is drawn, so edits made through
    // terrainData concern both.
    ecosystemSimulation->setTerrainData(*terrainData);
    for (int k = 0; k < nrLooks; ++k) {
        vilgo::Vilgo* look = new vilgo::Vilgo();
        look->createKvadraticnePloskve();
        look->pdPrepared.loadParameters(treeFiles[k]); // a missing file keeps the defaults
        izglediVilgesnihVrst.push_back(look);
    }
    // Look k has its bark at 2 * k and its leaf at 2 * k + 1; the texture names in a TextureSet
    // use the same layout.
    treeImages.assign(2 * nrLooks, QImage());
    // Starts at 1 while a fresh TextureSet holds 0, so the first prepareContext binds every look.
    treeImageVersion.assign(nrLooks, 1);
    indexIzbranegaVilgesa = selectedAtStart;
    izbranoVilgo = izglediVilgesnihVrst[indexIzbranegaVilgesa];
    if (!terrainData->isDataReady())
        terrainData->buildTerrainData();
}

// ---------------------------------------------------------------------------
// Textures

EcosystemRender::TextureSet* EcosystemRender::textureSetOf(QOpenGLContext* context)
{
    if (!context)
        return nullptr;
    // Contexts of one share group see the same textures, so the group is the key. The returned
    // pointer leads into the vector and is invalid once a set is added or removed.
    for (TextureSet& set : textureSets)
        if (set.group == context->shareGroup())
            return &set;
    return nullptr;
}

// Runs while a context is being destroyed. Its records must go, or a later context allocated at
// the same address would be taken for one already prepared. No GL call is made: the texture names
// are simply forgotten together with the last context of their group.
void EcosystemRender::forgetContext(QOpenGLContext* context)
{
    QOpenGLContextGroup* group = context->shareGroup();
    contextArrays.erase(std::remove_if(contextArrays.begin(), contextArrays.end(),
                                       [context](const ContextArrays& a) { return a.context == context; }),
                        contextArrays.end());
    // The group's textures live on while another of its contexts does.
    for (QOpenGLContext* other : group->shares())
        if (other != context)
            return;
    textureSets.erase(std::remove_if(textureSets.begin(), textureSets.end(),
                                     [group](const TextureSet& s) { return s.group == group; }),
                      textureSets.end());
}

// Finds a context to bind textures in, preferring the current one; otherwise the widget's is made
// current and stays so. With null the caller's prepareContext does nothing, and the raised
// versions wait for the next frame.
QOpenGLContext* EcosystemRender::bindingContext()
{
    if (QOpenGLContext* current = QOpenGLContext::currentContext())
        return current;
    if (qGLWidget && qGLWidget->context()) {
        qGLWidget->makeCurrent();
        return QOpenGLContext::currentContext();
    }
    return nullptr;
}

// Brings one context, which must be current, up to date with the images. Every frame passes
// through here, but only parts whose stored version differs from the model's are bound again. Null
// is accepted and ignored.
void EcosystemRender::prepareContext(QOpenGLContext* context)
{
    if (!context)
        return;
    TextureSet* set = textureSetOf(context);
    if (!set) {
        TextureSet fresh;
        fresh.group = context->shareGroup();
        fresh.tree.assign(2 * izglediVilgesnihVrst.size(), 0);
        fresh.treeVersion.assign(izglediVilgesnihVrst.size(), 0);
        textureSets.push_back(fresh);
        // Taken after push_back, since growing the vector may move its elements.
        set = &textureSets.back();
    }
    auto arrays = std::find_if(contextArrays.begin(), contextArrays.end(),
                               [context](const ContextArrays& a) { return a.context == context; });
    // Recorded per context and not per group, so that each context gets its own terrain set-up
    // even where the textures are shared.
    if (arrays == contextArrays.end()) {
        ContextArrays fresh;
        fresh.context = context;
        contextArrays.push_back(fresh);
        arrays = contextArrays.end() - 1;
        // Connected only when the context is first seen, hence once. With this as receiver the
        // connection ends with the model, so the captured pointer is not used after it.
        connect(context, &QOpenGLContext::aboutToBeDestroyed, this,
                [this, context] { forgetContext(context); });
    }

    // name is a reference into the set, so the new texture replaces the old one there.
    auto rebind = [context](GLuint& name, const QImage& image) {
        deleteTexture(context, name);
        name = bindTexture(context, image, GL_RGBA8);
    };
    for (size_t k = 0; k < izglediVilgesnihVrst.size(); ++k) {
        vilgo::Vilgo* look = izglediVilgesnihVrst[k];
        // Reloading look 2 raises its version from 1 to 2; a set still at 1 then rebinds that bark
        // and leaf and leaves the other looks alone.
        if (set->treeVersion[k] != treeImageVersion[k]) {
            set->treeVersion[k] = treeImageVersion[k];
            rebind(set->tree[2 * k], treeImages[2 * k]);
            rebind(set->tree[2 * k + 1], treeImages[2 * k + 1]);
            // The new names have to be in place before reloadIdTextures is called.
            look->pogled.textureNames[0] = set->tree[2 * k];
            look->pogled.textureNames[1] = set->tree[2 * k + 1];
            look->reloadIdTextures(true, true);
        }
        // Repeated even when nothing was rebound: a look has one pair of names but is drawn in
        // every group, and may still hold those of another group.
        look->pogled.textureNames[0] = set->tree[2 * k];
        look->pogled.textureNames[1] = set->tree[2 * k + 1];
    }
    if (set->skyVersion != skyImageVersion) {
        set->skyVersion = skyImageVersion;
        for (int f = 0; f < 6; ++f)
            rebind(set->skyNames[f], skyImages[f]);
    }
    // The one Sky object also serves all groups, so it is given this group's names at each call.
    sky->setTextureNames(set->skyNames[0], set->skyNames[1], set->skyNames[2], set->skyNames[3],
                         set->skyNames[4], set->skyNames[5]);
    if (set->terrainVersion != terrainImageVersion) {
        set->terrainVersion = terrainImageVersion;
        // Terrain without a texture passes a null image. The detail image shares the terrain's
        // version and is bound again with it.
        rebind(set->terrainName, terrainData->ortofotoTexture ? *terrainData->ortofotoTexture : QImage());
        rebind(set->detailName, detailImage);
    }
    terrain->setTextureNames(set->terrainName, set->detailName);
    // Compared apart from the textures: a second context of the group finds the textures ready but
    // still needs this set-up, and new heights make every context repeat it.
    if (arrays->terrainVersion != terrainImageVersion) {
        arrays->terrainVersion = terrainImageVersion;
        terrain->initGLContexMultitextureAndArrays();
    }
}

// Makes the near-white background of a picture fully transparent, in place. A null pointer or null
// image is left alone.
void EcosystemRender::makeTransparent(QImage* image)
{
    if (!image || image->isNull())
        return;
    // Without an alpha channel the transparency written below would be lost.
    if (!image->hasAlphaChannel())
        *image = image->convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < image->width(); ++x)
        for (int y = 0; y < image->height(); ++y) {
            const QRgb p = image->pixel(x, y);
            // All three channels must exceed 200: (201, 201, 201) is cleared, (200, 255, 255)
            // stays.
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200)
                image->setPixel(x, y, qRgba(255, 255, 255, 0));
        }
}

// Reads both pictures of izbranoVilgo and replaces them only if both can be read; otherwise a
// message is shown and the former textures stay. The leaf is not tried when the bark fails.
void EcosystemRender::reloadCurrentTreeTextures()
{
    QImage bark(imageName(izbranoVilgo->pdPrepared.barkTextureFileName));
    QImage leaf;
    if (!bark.isNull())
        leaf = QImage(imageName(izbranoVilgo->pdPrepared.leafTextureFileName));
    if (bark.isNull() || leaf.isNull()) {
        // The same text for both images.
        pokaziSporocilo(QCoreApplication::translate("ecosystem::render::EcosystemRender", "Error"),
                        QCoreApplication::translate("ecosystem::render::EcosystemRender",
                                                    "Could not open bark texture file."));
        return;
    }
    makeTransparent(&bark);
    makeTransparent(&leaf);
    // Found by pointer and not through indexIzbranegaVilgesa, because reloadAllTreeTextures
    // changes izbranoVilgo alone.
    const size_t k = size_t(std::find(izglediVilgesnihVrst.begin(), izglediVilgesnihVrst.end(), izbranoVilgo)
                            - izglediVilgesnihVrst.begin());
    if (k >= izglediVilgesnihVrst.size())
        return;
    treeImages[2 * k] = bark;
    treeImages[2 * k + 1] = leaf;
    // Only the context at hand is served here; other share groups notice the new number at their
    // next frame.
    ++treeImageVersion[k];
    prepareContext(bindingContext());
}

// Selects each look in turn because the reload works on izbranoVilgo, then restores the selection.
// Looks whose pictures cannot be read each show a message of their own.
void EcosystemRender::reloadAllTreeTextures()
{
    vilgo::Vilgo* selected = izbranoVilgo;
    for (vilgo::Vilgo* look : izglediVilgesnihVrst) {
        izbranoVilgo = look;
        reloadCurrentTreeTextures();
    }
    izbranoVilgo = selected;
}

void EcosystemRender::sendSkyTexturesToSkyRender()
{
    const QString* names[6] = {&filenameSky1, &filenameSky2, &filenameSky3,
                               &filenameSky4, &filenameSky5, &filenameSky6};
    for (int f = 0; f < 6; ++f)
        skyImages[f] = QImage(*names[f]); // an image that cannot be read draws untextured
    // One number covers all six sides, so changing a single picture binds the whole sky again.
    ++skyImageVersion;
    prepareContext(bindingContext());
}

// Loads all pictures and binds them if a context can be had. Without one they stay in memory, and
// the first render does the binding.
void EcosystemRender::initAllTextures(QOpenGLWidget* w)
{
    reloadAllTreeTextures();
    sendSkyTexturesToSkyRender();
    detailImage = QImage(filenameDetail);
    ++terrainImageVersion;
    QOpenGLContext* context = nullptr;
    // A widget may not have its context yet, so that is tested as well as the widget.
    if (w && w->context()) {
        w->makeCurrent();
        context = w->context();
    } else {
        context = QOpenGLContext::currentContext();
    }
    prepareContext(context);
}

void EcosystemRender::reloadDMR(const std::string& fileName)
{
    terrainData->reloadDMR(fileName.c_str());
    ++terrainImageVersion; // new heights and texture, set up at the next frame
}

// ---------------------------------------------------------------------------
// Plain operations and slots

vilgo::Vilgo* EcosystemRender::getIzbranoVilgo()
{
    return izbranoVilgo;
}

Camera* EcosystemRender::getCurrentCamera()
{
    return camera;
}

ecosystem::data::CTerrainData* EcosystemRender::getTerrainData() const
{
    return terrainData;
}

bool EcosystemRender::isSimulationRedyAndRunning()
{
    return ecosystemSimulation->simulationRunning;
}

bool EcosystemRender::isSingleRender()
{
    return singleRender;
}

ecosystem::statistics::CEntitiesStatistics* EcosystemRender::getEntitiesStatistics()
{
    return ecosystemSimulation->getEntitiesStatistics();
}

// Like the three setters below, stores the bound as given and rebuilds the index list at once, so
// setting all four bounds rebuilds it four times.
void EcosystemRender::setLupaMinX(int val)
{
    terrainData->lupaXmin = val;
    terrainData->buildNonwaterIndexes();
}

void EcosystemRender::setLupaMaxX(int val)
{
    terrainData->lupaXmax = val;
    terrainData->buildNonwaterIndexes();
}

void EcosystemRender::setLupaMinY(int val)
{
    terrainData->lupaYmin = val;
    terrainData->buildNonwaterIndexes();
}

void EcosystemRender::setLupaMaxY(int val)
{
    terrainData->lupaYmax = val;
    terrainData->buildNonwaterIndexes();
}

int EcosystemRender::getLupaMinX()
{
    return terrainData->lupaXmin;
}

int EcosystemRender::getLupaMaxX()
{
    return terrainData->lupaXmax;
}

int EcosystemRender::getLupaMinY()
{
    return terrainData->lupaYmin;
}

int EcosystemRender::getLupaMaxY()
{
    return terrainData->lupaYmax;
}

// Changes between tree edit and ecosystem drawing. renderVisiblePlants leaves growth, orbit and
// wireframe of the last plant in a look, so they are reset here to show the whole tree in edit
// mode.
void EcosystemRender::toggleSingleRender()
{
    singleRender = !singleRender;
    izbranoVilgo->pogled.animateGrow = false;
    izbranoVilgo->pogled.orbit = 0.0;
    izbranoVilgo->pogled.wireframe = false;
}

// Like the other plain display toggles, emits nothing; the change shows at the next frame.
void EcosystemRender::toggleLightingEnabled()
{
    lightingEnabled = !lightingEnabled;
}

void EcosystemRender::simulateNextStepAndUpdateGL()
{
    const int before = ecosystemSimulation->simulationStepNr;
    ecosystemSimulation->simulateNextStep();
    // At the last step the simulation runs none: nothing changed, so
    // nothing is logged, shown or saved again.
    if (ecosystemSimulation->simulationStepNr == before)
        return;
    std::cout << ecosystemSimulation->getEntitiesStatistics()->getLogText() << std::endl;
    emit nrPlantsLivingChanged();
    emit modelDataChanged();
    updateAutoSave();
}

void EcosystemRender::toggleShowFPS()
{
    showFPS = !showFPS;
}

void EcosystemRender::toggleWireframe()
{
    wireframe = !wireframe;
    // The terrain has a switch of its own, flipped together with the flag that plants take over.
    terrain->toggleWireframe();
}

void EcosystemRender::toggleShowNeighborHood()
{
    showNeighborHood = !showNeighborHood;
}

void EcosystemRender::toggleDoNotDrawTrees()
{
    doNotDrawTrees = !doNotDrawTrees;
}

// While this is set, render returns before drawing, though it may still emit stopTreeAnimation.
void EcosystemRender::toggleDoNotRefreshDisplay()
{
    doNotRefreshDisplay = !doNotRefreshDisplay;
}

void EcosystemRender::toggleDisplayTerrainNormals()
{
    displayTerrainNormals = !displayTerrainNormals;
}

void EcosystemRender::toggleDisplayTerrainInclination()
{
    displayTerrainInclination = !displayTerrainInclination;
}

void EcosystemRender::toggleDisplayTerrainMoisture()
{
    displayTerrainMoisture = !displayTerrainMoisture;
}

void EcosystemRender::toggleDisplayTerrainSunniness()
{
    displayTerrainSunniness = !displayTerrainSunniness;
}

void EcosystemRender::toggleDisplayTerrainWindiness()
{
    displayTerrainWindiness = !displayTerrainWindiness;
}

void EcosystemRender::toggleDisplayLandMarkings()
{
    displayLandMarkings = !displayLandMarkings;
}

void EcosystemRender::toggleDisplaySun()
{
    displaySun = !displaySun;
}

void EcosystemRender::toggleDisplaySky()
{
    displaySky = !displaySky;
}

void EcosystemRender::selectNextTreeSpecies()
{
    vilgo::Vilgo* old = izbranoVilgo;
    ++indexIzbranegaVilgesa;
    // Wraps after the last look: at the start the index is 5, the next is 6 and becomes 0.
    if (indexIzbranegaVilgesa >= int(izglediVilgesnihVrst.size()) || indexIzbranegaVilgesa < 0)
        indexIzbranegaVilgesa = 0;
    izbranoVilgo = izglediVilgesnihVrst[indexIzbranegaVilgesa];
    // Orbit and sway move on to the new look. With a single look old and new are the same, and
    // clearing the old flags would switch its animation off.
    if (izbranoVilgo != old) {
        izbranoVilgo->pogled.animateOrbitAround = old->pogled.animateOrbitAround;
        izbranoVilgo->pogled.animateWindSway = old->pogled.animateWindSway;
        old->pogled.animateOrbitAround = false;
        old->pogled.animateWindSway = false;
    }
    emit modelDataChanged();
}

void EcosystemRender::actionEnlarge_leave_size()
{
    // Unbounded, a held key would make the size infinite, which no tree file
    // can hold; a larger size from elsewhere is left as it is.
    float& size = izbranoVilgo->pdPrepared.listSize;
    if (size < vilgo::MAX_LEAF_SIZE)
        size = std::min(size * 1.1f, vilgo::MAX_LEAF_SIZE);
    emit modelDataChanged();
}

void EcosystemRender::actionReduce_leave_size()
{
    // Nearly undoes one enlargement: 1.1 * 0.91 = 1.001.
    izbranoVilgo->pdPrepared.listSize *= 0.91f;
    --simulationStepsUntilRender;
    if (simulationStepsUntilRender < 1) {
        simulationStepsUntilRender = simulationStepsPerRenderedFrame;
        emit modelDataChanged();
    }
}

void EcosystemRender::actionGrow_tree()
{
    izbranoVilgo->pogled.animateGrow = !izbranoVilgo->pogled.animateGrow;
    // Growth starts from age 0 again on each call, whether it is being switched on or off.
    izbranoVilgo->pogled.starostVilgesa = 0.0;
    emit modelDataChanged();
    // Sent also when the animation was switched off; render then emits stopTreeAnimation if no
    // other one is active.
    emit startTreeAnimation();
}

void EcosystemRender::actionSpin_tree()
{
    izbranoVilgo->pogled.animateOrbitAround = !izbranoVilgo->pogled.animateOrbitAround;
    emit modelDataChanged();
    emit startTreeAnimation();
}

void EcosystemRender::actionSway_tree_in_wind()
{
    izbranoVilgo->pogled.animateWindSway = !izbranoVilgo->pogled.animateWindSway;
    emit modelDataChanged();
    emit startTreeAnimation();
}

void EcosystemRender::actionRender_less_often_skip_more_frames()
{
    ++simulationStepsPerRenderedFrame;
}

void EcosystemRender::actionRender_more_often_skip_less_frames()
{
    // The value stays at 1 or more: 3 becomes 2, 1 stays 1.
    simulationStepsPerRenderedFrame = std::max(1, simulationStepsPerRenderedFrame - 1);
}

void EcosystemRender::checkGlError(const char* message)
{
    if (!checkingForGlErrors)
        return;
    // GL may hold several error flags and returns one per call, so they are read until none is
    // left. Reading also clears them.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        std::cout << message << ": ";
        switch (error) {
        case GL_INVALID_ENUM: std::cout << "GL_INVALID_ENUM" << std::endl; break;
        case GL_INVALID_VALUE: std::cout << "GL_INVALID_VALUE" << std::endl; break;
        case GL_INVALID_OPERATION: std::cout << "GL_INVALID_OPERATION" << std::endl; break;
        case GL_STACK_OVERFLOW: std::cout << "GL_STACK_OVERFLOW" << std::endl; break;
        case GL_OUT_OF_MEMORY: std::cout << "GL_OUT_OF_MEMORY" << std::endl; break;
        default: break;
        }
    }
}

bool EcosystemRender::loadSimulation(const std::string& fileName)
{
    const bool loaded = ecosystemSimulation->loadSimulation(fileName);
    // Sent whether or not loading succeeded, so that the display shows the count as it now is.
    emit nrPlantsLivingChanged();
    return loaded;
}

bool EcosystemRender::saveSimulation(const std::string& fileName)
{
    return ecosystemSimulation->saveSimulation(fileName);
}

std::vector<std::uint64_t> EcosystemRender::getRandomGeneratorSeeds()
{
    return ecosystemSimulation->getRandomGeneratorSeeds();
}

void EcosystemRender::setRandomGeneratorSeeds(const std::vector<std::uint64_t>& seeds)
{
    ecosystemSimulation->setRandomGeneratorSeeds(seeds);
}

void EcosystemRender::setAutosave(int nrSteps)
{
    autoSaveSimulationStepNr = nrSteps;
}

void EcosystemRender::updateAutoSave()
{
    // A period of 0 saves nothing, like a negative one.
    if (autoSaveSimulationStepNr <= 0)
        return;
    const int step = ecosystemSimulation->simulationStepNr;
    // A period of 50 writes 50.sim, 100.sim and so on, into the working directory.
    if (step % autoSaveSimulationStepNr == 0)
        saveSimulation(std::to_string(step) + ".sim");
}

// The arguments follow the order of skyImages, which for the default files is n, s, e, w, u, d.
// All six pictures are read again, even if one name changed.
void EcosystemRender::reloadSkyTextures(QString filenameSky1_, QString filenameSky2_, QString filenameSky3_,
                                        QString filenameSky4_, QString filenameSky5_, QString filenameSky6_)
{
    filenameSky1 = filenameSky1_;
    filenameSky2 = filenameSky2_;
    filenameSky3 = filenameSky3_;
    filenameSky4 = filenameSky4_;
    filenameSky5 = filenameSky5_;
    filenameSky6 = filenameSky6_;
    sendSkyTexturesToSkyRender();
    emit modelDataChanged();
}

void EcosystemRender::getSkyTextureFileNames(QString& filenameSky1_, QString& filenameSky2_,
                                             QString& filenameSky3_, QString& filenameSky4_,
                                             QString& filenameSky5_, QString& filenameSky6_)
{
    filenameSky1_ = filenameSky1;
    filenameSky2_ = filenameSky2;
    filenameSky3_ = filenameSky3;
    filenameSky4_ = filenameSky4;
    filenameSky5_ = filenameSky5;
    filenameSky6_ = filenameSky6;
}

// ---------------------------------------------------------------------------
// Frame

namespace {

// The part of a look's view that drawing a plant sets.
struct LookAnimation
{
    bool wireframe, animateWindSway, animateGrow, animateOrbitAround;
    double orbit;
    double starostVilgesa;
};

std::vector<LookAnimation> lookAnimations(const std::vector<vilgo::Vilgo*>& looks)
{
    std::vector<LookAnimation> result;
    result.reserve(looks.size());
    for (const vilgo::Vilgo* look : looks) {
        const vilgo::Pogled& p = look->pogled;
        result.push_back({p.wireframe, p.animateWindSway, p.animateGrow, p.animateOrbitAround, p.orbit,
                          p.starostVilgesa});
    }
    return result;
}

void restoreLookAnimations(const std::vector<LookAnimation>& saved, const std::vector<vilgo::Vilgo*>& looks)
{
    for (std::size_t i = 0; i < looks.size() && i < saved.size(); ++i) {
        vilgo::Pogled& p = looks[i]->pogled;
        p.wireframe = saved[i].wireframe;
        p.animateWindSway = saved[i].animateWindSway;
        p.animateGrow = saved[i].animateGrow;
        p.animateOrbitAround = saved[i].animateOrbitAround;
        p.orbit = saved[i].orbit;
        p.starostVilgesa = saved[i].starostVilgesa;
    }
}

} // namespace

void EcosystemRender::countFrameRate(int& frames_, int& comulative_, qint64 ms, bool show, std::ostream& out)
{
    // A negative time marks a frame without a predecessor: it counts as a frame but adds no time.
    if (ms >= 0)
        comulative_ += int(ms);
    ++frames_;
    // Reports once more than a second has gathered. With frames of 50 ms the 20th reaches 1000,
    // which is not enough; the 21st gives 1000 / 1050 * 21 = 20 fps.
    if (comulative_ > 1000) {
        if (show)
            out << float(1000.0 / comulative_ * frames_) << "fps" << std::endl;
        // Reset even when nothing is shown, so that the first rate after switching the display on
        // covers a recent stretch.
        frames_ = 0;
        comulative_ = 0;
    }
}

void EcosystemRender::render()
{
    const vilgo::Pogled& selected = izbranoVilgo->pogled;
    if (!selected.animateGrow && !selected.animateOrbitAround && !selected.animateWindSway)
        emit stopTreeAnimation();
    if (doNotRefreshDisplay)
        return;

    qint64 ms = -1;
    if (timer.isValid())
        ms = timer.restart();
    else
        timer.start();
    countFrameRate(frames, comulative, ms, showFPS, std::cout);

    if (lightingEnabled)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    checkGlError("Zacetek renderiranja");
    prepareContext(QOpenGLContext::currentContext());

    if (singleRender) {
        izbranoVilgo->drawSingleTreeCentered(camera->dol_pomik, camera->levo_pomik, camera->z_pomik,
                                             camera->x_zasuk, camera->y_zasuk);
    } else {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        checkGlError("Identity model");
        camera->setupEcosystemCamera();
        checkGlError("Camera set");
        setLightPosition();
        checkGlError("Lights set");
        if (displaySky) {
            sky->render();
            checkGlError("Sky konec");
        }
        terrain->render();
        if (!terrainData->isDataReady())
            terrainData->buildTerrainData();
        if (displayTerrainNormals)
            terrainMarkings->renderNormals();
        if (displayTerrainInclination)
            terrainMarkings->renderInclination();
        if (displayTerrainMoisture)
            terrainMarkings->renderMoisture();
        if (displayTerrainSunniness)
            terrainMarkings->renderSunniness();
        if (displayTerrainWindiness)
            terrainMarkings->renderWindiness();
        if (displayLandMarkings)
            terrainMarkings->renderLandMarkings();
        if (displaySun)
            terrainMarkings->renderSun();
        // Each plant sets its look's animation for its own drawing; the looks
        // get theirs back after the frame, so that a species tree shown in
        // tree edit mode later is the one it was, not the last plant drawn.
        const std::vector<LookAnimation> looks = lookAnimations(izglediVilgesnihVrst);
        renderVisiblePlants();
        restoreLookAnimations(looks, izglediVilgesnihVrst);
    }
    checkGlError("Vse zrenderirano");
}

void EcosystemRender::setLightPosition()
{
    if (singleRender)
        return;
    // The fourth value is w. With 0 the light is directional; otherwise GL divides by it, so
    // light1 stands at about (1.84, 1, 2.3).
    const GLfloat light0[4] = {4609, 0, 5750, 0};
    const GLfloat light1[4] = {4609, 2500, 5750, 2500};
    const GLfloat light2[4] = {4609, 1000, 5750, 715};
    glLightfv(GL_LIGHT0, GL_POSITION, light0);
    glLightfv(GL_LIGHT1, GL_POSITION, light1);
    glLightfv(GL_LIGHT2, GL_POSITION, light2);
}

// Draws the plants inside the view volume and returns their number. Needs the camera transform,
// and nothing else, on the modelview matrix. Plants in view are counted even when doNotDrawTrees
// leaves them undrawn.
int EcosystemRender::renderVisiblePlants()
{
    CObjectCulling culling;
    {
        vilgo::Matrika modelview, projection, combo;
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview.el);
        glGetFloatv(GL_PROJECTION_MATRIX, projection.el);
        // The modelview stack serves as a calculator for projection times modelview, which takes
        // world points to clip space. The push and pop around it keep the camera matrix for
        // drawing.
        glLoadMatrixf(projection.el);
        glMultMatrixf(modelview.el);
        glGetFloatv(GL_MODELVIEW_MATRIX, combo.el);
        glPopMatrix();
        culling.setMatrix(combo);
    }
    CLevelOfDetail lod;
    vilgo::Tocka eye(camera->x, camera->y, camera->z);
    lod.setCameraPosition(eye);

    const vilgo::Pogled& selected = izbranoVilgo->pogled;
    const int nrLooksNow = int(izglediVilgesnihVrst.size());
    // The test sphere stands 2.5 above the foot with radius 5, so a plant at height 100 is covered
    // from 97.5 to 107.5.
    const vilgo::Tocka crownLift(0.0f, 2.5f, 0.0f);
    const float cullingRadius = 5.0f;
    std::vector<int> counts;
    counts.reserve(ecosystemSimulation->rastlinskeVrste.size());
    int total = 0;
    for (simulationEntities::CVrstaRastlin& vrsta : ecosystemSimulation->rastlinskeVrste) {
        int count = 0;
        for (simulationEntities::CRastlina& plant : vrsta.ziviPrimerkiTeVrste) {
            if (!culling.containsSphere(plant.pozicija3D + crownLift, cullingRadius))
                continue;
            ++total;
            ++count;
            glPushMatrix();
            const int tip = plant.vrstaRastline ? plant.vrstaRastline->tip : vrsta.tip;
            // A type without a look of its own gets the last one: with six looks both -1 and 7
            // give index 5.
            vilgo::Vilgo* look = izglediVilgesnihVrst[tip >= 0 && tip < nrLooksNow ? tip : nrLooksNow - 1];
            glTranslatef(plant.pozicija3D.x, plant.pozicija3D.y, plant.pozicija3D.z);
            if (showNeighborHood) {
                // Without the depth test the disk shows through terrain that would otherwise hide
                // it.
                glDisable(GL_DEPTH_TEST);
                glPushMatrix();
                // gluDisk draws in the xy plane; the quarter turn lays the disk flat on the ground
                // plane.
                glRotatef(90, 1, 0, 0);
                glDisable(GL_TEXTURE_2D);
                glDisable(GL_LIGHTING);
                switch (tip) {
                case 0: glColor3ub(255, 0, 0); break;
                case 1: glColor3ub(0, 255, 0); break;
                case 2: glColor3ub(0, 0, 255); break;
                case 3: glColor3ub(255, 0, 255); break;
                case 4: glColor3ub(255, 255, 0); break;
                default: glColor3ub(255, 255, 255); break;
                }
                if (look->pogled.kvadraticnePloskve)
                    gluDisk(look->pogled.kvadraticnePloskve, 0, plant.trenutniRadij, 16, 1);
                // Puts lighting back as the user has it, not simply on, before the tree is drawn.
                if (lightingEnabled)
                    glEnable(GL_LIGHTING);
                else
                    glDisable(GL_LIGHTING);
                glEnable(GL_TEXTURE_2D);
                glPopMatrix();
                glEnable(GL_DEPTH_TEST);
            }
            if (!doNotDrawTrees) {
                // All plants of a type share one look, so its view state is overwritten for each
                // plant just before drawing. Wind and orbit come from the selected look, so one
                // switch moves the whole forest.
                vilgo::Pogled& p = look->pogled;
                p.wireframe = wireframe;
                p.animateWindSway = selected.animateWindSway;
                p.animateGrow = true;
                // Turns plants of the same look differently, yet the same in every frame: ids 1
                // and 2 give 17.19 and 34.38.
                p.orbit = plant.id * 17.19f;
                p.animateOrbitAround = selected.animateOrbitAround;
                // Size serves as the age of the drawn tree, capped at full growth: 0.4 stays 0.4,
                // 1.7 becomes 1.0.
                p.starostVilgesa = std::min(double(plant.trenutnaVelikost), 1.0);
                look->drawSingleTreeAwayLOD(lod.getLODcase(plant.pozicija3D));
            }
            glPopMatrix();
        }
        // Added also when it is 0, so that position k in counts always belongs to species k.
        counts.push_back(count);
    }
    ecosystemSimulation->getEntitiesStatistics()->addRenderedSpecies(counts);
    emit nrPlantsRenderedChanged();
    return total;
}

} // namespace render
} // namespace ecosystem
