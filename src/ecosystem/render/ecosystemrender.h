#ifndef ECOSYSTEM_RENDER_ECOSYSTEMRENDER_H
#define ECOSYSTEM_RENDER_ECOSYSTEMRENDER_H

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QString>

#include <GL/gl.h>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class QOpenGLContext;
class QOpenGLContextGroup;
class QOpenGLWidget;

namespace vilgo {
class Vilgo;
}

namespace ecosystem {
class CEcosystemSimulation;

namespace data {
class CTerrainData;
}
namespace statistics {
class CEntitiesStatistics;
}

namespace render {

class Camera;
class Sky;
class Terrain;
class TerrainMarkings;

// The model object: owns the terrain, the simulation, the six tree looks
// (look k draws the plants of species k; look 5 is the default tree of tree
// edit mode), the camera, the terrain drawer, the overlays and the sky box.
// It draws one frame on request, runs simulation steps and the autosave,
// and carries the display switches of the View menu.
//
// Textures: the model keeps the images of every texture and binds them in
// each group of sharing GL contexts that it draws in, the first time it
// draws there and again whenever an image changes (a reloaded tree or sky
// texture, a reloaded elevation model). So every view draws every texture
// correctly, whether the views share their contexts or not, and also views
// added later. The names bound for the context that is drawn in are written
// into the tree looks, the sky box and the terrain drawer before each frame.
//
// The model can be made without a view: with a null view it works in the
// context that is current when it is made and drawn.
class EcosystemRender : public QObject
{
    Q_OBJECT

public:
    // The context of the creating view and the view itself; both may be
    // null when a context is current (tests, benchmarks).
    EcosystemRender(QOpenGLContext* qglContext, QOpenGLWidget* qGLWidget);
    ~EcosystemRender() override;

    EcosystemRender(const EcosystemRender&) = delete;
    EcosystemRender& operator=(const EcosystemRender&) = delete;

    vilgo::Vilgo* getIzbranoVilgo();
    Camera* getCurrentCamera();
    ecosystem::data::CTerrainData* getTerrainData() const;
    bool isSimulationRedyAndRunning();
    bool isSingleRender();
    ecosystem::statistics::CEntitiesStatistics* getEntitiesStatistics();

    // Reads another elevation model; the drawn terrain and its texture
    // follow from the next frame on, in every view.
    void reloadDMR(const std::string& fileName);

    void render();
    int renderVisiblePlants();
    void setLightPosition();

    // Pixels whose red, green and blue all exceed 200 become transparent
    // white. An image without an alpha channel is converted to one first.
    static void makeTransparent(QImage* image);
    void initModelObjects();

    // One counted frame of the frame-rate print: ms is the time since the
    // previous counted frame, or negative at the first one. Once more than
    // a second has been summed, the rate is printed (when showFPS) and the
    // counters restart.
    static void countFrameRate(int& frames, int& comulative, qint64 ms, bool showFPS, std::ostream& out);

    bool singleRender;
    bool displayTerrainNormals;
    bool displayTerrainInclination;
    bool displayTerrainMoisture;
    bool displayTerrainSunniness;
    bool displayTerrainWindiness;
    bool displayLandMarkings;
    Camera* camera;
    Terrain* terrain;
    TerrainMarkings* terrainMarkings;
    Sky* sky;
    ecosystem::data::CTerrainData* terrainData;
    ecosystem::CEcosystemSimulation* ecosystemSimulation;
    std::vector<vilgo::Vilgo*> izglediVilgesnihVrst;
    vilgo::Vilgo* izbranoVilgo;
    int indexIzbranegaVilgesa;
    QOpenGLWidget* qGLWidget;
    int simulationStepsPerRenderedFrame;
    bool lightingEnabled;
    bool wireframe;
    bool showFPS;
    bool showNeighborHood;
    bool doNotDrawTrees;
    bool doNotRefreshDisplay;
    int simulationStepsUntilRender;
    bool displaySun;
    bool displaySky;
    // Autosave period in simulation steps; 0 or a negative value: off.
    int autoSaveSimulationStepNr;
    QString filenameDetail;
    QString filenameSky1;
    QString filenameSky2;
    QString filenameSky3;
    QString filenameSky4;
    QString filenameSky5;
    QString filenameSky6;
    bool checkingForGlErrors;

    // The frame-rate counters, shared by all models and views.
    static int frames;
    static int comulative;
    static QElapsedTimer timer;

signals:
    void modelDataChanged();
    void startTreeAnimation();
    void stopTreeAnimation();
    void nrPlantsLivingChanged();
    void nrPlantsRenderedChanged();

public slots:
    void setLupaMinX(int val);
    void setLupaMaxX(int val);
    void setLupaMinY(int val);
    void setLupaMaxY(int val);
    int getLupaMinX();
    int getLupaMaxX();
    int getLupaMinY();
    int getLupaMaxY();
    void reloadCurrentTreeTextures();
    void reloadAllTreeTextures();
    void initAllTextures(QOpenGLWidget* qGLWidget);
    void toggleSingleRender();
    void toggleLightingEnabled();
    void simulateNextStepAndUpdateGL();
    void toggleShowFPS();
    void toggleWireframe();
    void toggleShowNeighborHood();
    void toggleDoNotDrawTrees();
    void toggleDoNotRefreshDisplay();
    void toggleDisplayTerrainNormals();
    void toggleDisplayTerrainInclination();
    void toggleDisplayTerrainMoisture();
    void toggleDisplayTerrainSunniness();
    void toggleDisplayTerrainWindiness();
    void toggleDisplayLandMarkings();
    void toggleDisplaySun();
    void selectNextTreeSpecies();
    void actionEnlarge_leave_size();
    void actionReduce_leave_size();
    void actionGrow_tree();
    void actionSpin_tree();
    void actionSway_tree_in_wind();
    void actionRender_less_often_skip_more_frames();
    void actionRender_more_often_skip_less_frames();
    void checkGlError(const char* message);
    bool loadSimulation(const std::string& fileName);
    bool saveSimulation(const std::string& fileName);
    std::vector<std::uint64_t> getRandomGeneratorSeeds();
    void setRandomGeneratorSeeds(const std::vector<std::uint64_t>& seeds);
    void toggleDisplaySky();
    void setAutosave(int nrSteps);
    void updateAutoSave();
    void reloadSkyTextures(QString filenameSky1, QString filenameSky2, QString filenameSky3,
                           QString filenameSky4, QString filenameSky5, QString filenameSky6);
    void sendSkyTexturesToSkyRender();
    void getSkyTextureFileNames(QString& filenameSky1, QString& filenameSky2, QString& filenameSky3,
                                QString& filenameSky4, QString& filenameSky5, QString& filenameSky6);

private:
    // The textures of one group of sharing contexts, with the versions of
    // the images they were made from.
    struct TextureSet
    {
        QOpenGLContextGroup* group = nullptr;
        std::vector<GLuint> tree;          // 2 per look: bark, leaf
        std::vector<unsigned> treeVersion; // per look
        GLuint skyNames[6] = {0, 0, 0, 0, 0, 0};
        unsigned skyVersion = 0;
        GLuint terrainName = 0;
        GLuint detailName = 0;
        unsigned terrainVersion = 0;
    };
    // A context the terrain's arrays were set up in.
    struct ContextArrays
    {
        QOpenGLContext* context = nullptr;
        unsigned terrainVersion = 0;
    };

    // Brings the textures of the context's group and the terrain's arrays
    // in the context up to date, and hands the names to the drawers.
    void prepareContext(QOpenGLContext* context);
    // The context to bind in outside a frame: the current one, else the
    // creating view's; null when there is none.
    QOpenGLContext* bindingContext();
    TextureSet* textureSetOf(QOpenGLContext* context);
    void forgetContext(QOpenGLContext* context);

    std::vector<QImage> treeImages;         // 2 per look
    std::vector<unsigned> treeImageVersion; // per look
    QImage skyImages[6];
    unsigned skyImageVersion;
    QImage detailImage;
    unsigned terrainImageVersion;
    std::vector<TextureSet> textureSets;
    std::vector<ContextArrays> contextArrays;
};

} // namespace render
} // namespace ecosystem

#endif
