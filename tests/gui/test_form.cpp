// The main window's form: every action with its text, key, check mark and
// icon, the menus and tool bars that hold them, the window itself, and the
// Slovenian translation of the form.
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// No stands for an action that cannot be checked at all, while Off and On are checkable actions
// that start cleared or set. The two checkable values let one column drive both the isCheckable()
// and the isChecked() test.
enum Check { No, Off, On };

// One row is the full expectation for one action. The table feeds the parameterised test, the
// completeness test and the translation test, so a new action needs a row here as well as an entry
// in menuTable.
struct ActionRow {
    // The object name that findChild looks up. It also becomes the last part of the test's name,
    // so it must be unique and hold only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // The untranslated text with its "&" mnemonic marker. The translation test takes an action
    // that still has exactly this text as untranslated.
    const char* text;
    // Key name in Qt's portable spelling, which depends on neither platform nor language. It must
    // give exactly one key press, so an empty string is not allowed.
    const char* key;
    Check check;
    const char* icon; // file under ":/gui/icons/icons/", or empty
};

// Every action, in menu order (the two submenus follow the Navigation menu).
const ActionRow actionTable[] = {
    {"actionLoad_parameters", "L&oad tree parameters", "Ctrl+O", No, "fileopen.png"},
    {"actionSave_parameters", "&Save tree parameters", "Ctrl+S", No, "filesave.png"},
    {"actionImport_tree_2_x_parameters", "&Import tree 2.x parameters", "Ctrl+I", No, ""},
    {"actionExport_current_tree_geometry_as_vertices", "Export current tree geometry as &vertices",
     "Ctrl+V", No, ""},
    {"actionExport_current_tree_as_Latex_formulas", "Export current tree as Latex formulas",
     "Ctrl+T", No, ""},
    {"actionLoad_DEM_terrain_model", "Load DEM terrain model", "Ctrl+Alt+D", No, ""},
    {"actionSet_sky_textures", "Set sky textures", "Ctrl+Alt+T", No, ""},
    {"actionExport_window_image", "Export &window image", "Ctrl+W", No, ""},
    {"actionExport_custom_resolution_image", "&Export custom resolution image", "Ctrl+E", No, ""},
    {"actionAnimation_rendering_mode_Sequence_export",
     "Ani&mation rendering mode (sequence export)", "Ctrl+Alt+M", Off, ""},
    {"actionQuit", "&Quit", "Ctrl+Q", No, ""},
    {"actionSelect_next_tree_parameters_tree_edit_mode",
     "Select &next tree parameters (tree edit mode)", "Ctrl+Space", No, ""},
    {"actionEnlarge_leave_size", "&Enlarge leave size", "Q", No, ""},
    {"actionReduce_leave_size", "&Reduce leave size", "A", No, ""},
    {"actionLoad_bark_texture", "Load &bark texture", "Ctrl+Alt+B", No, ""},
    {"actionLoadleaf_texture", "Load lea&f texture", "Ctrl+Alt+L", No, ""},
    {"actionDesign_strand_distribution", "Design &strand distribution", "Ctrl+D", No,
     "strands.png"},
    {"actionDesign_branching_angles", "Design &branching angles", "Ctrl+B", No, "angles.png"},
    {"actionDesign_branch_absolute_minimal_length", "Design branch absolute minimal &length",
     "Ctrl+L", No, ""},
    {"actionDesign_branch_absolute_maximal_length", "Design branch absolute maximal length",
     "Ctrl+Shift+L", No, ""},
    {"actionDesign_branch_lenght_scaling", "Design branch lenght s&caling", "Ctrl+C", No,
     "scaling.png"},
    {"actionDesign_gravimorphism_impact_distribution", "Design &gravimorphism impact distribution",
     "Ctrl+G", No, "gravimorphism.png"},
    {"actionAdvanced_tree_properties", "&Advanced tree &properties", "Ctrl+A", No,
     "treescalars.png"},
    {"actionShow_ecosystem", "Show &ecosystem", "Space", On, "ecosystem.png"},
    {"actionAdd_view", "&Add view", "Shift+Esc", No, ""},
    {"actionShow_frame_rate", "Show frame &rate", "Ctrl+F", On, ""},
    {"actionLighting_enabled", "&Lighting enabled", "S", On, ""},
    {"actionDisplay_background_sky", "Display &background sky", "Ctrl+K", On, ""},
    {"actionRender_wireframe", "Render &wireframe", "W", Off, ""},
    {"actionDisplay_leaves", "Display lea&ves", "L", On, ""},
    {"actionColour_uppon", "Colour &uppon tree branches", "C", Off, ""},
    {"actionHigh_quality_rendering_more_polygons", "&High quality tree rendering (more polygons)",
     "Ctrl+H", Off, ""},
    {"actionDo_not_draw_trees_ecosystem_mode", "Do not draw &trees (ecosystem mode)", "Ctrl+R", Off,
     ""},
    {"actionDo_not_refresh_display_only_run_simulation_ecosystem_mode",
     "Do not refresh &display, only run simulation (ecosystem mode)", "Ctrl+Shift+R", Off, ""},
    {"actionShow_ecologic_neighborhood_ecosystem_mode",
     "Show ecologic neighb&orhood (ecosystem mode)", "Ctrl+N", Off, ""},
    {"actionDisplay_terrain_land_markings_S_N_E_W",
     "Display terrain l&and markings (South, North, East, West)", "Ctrl+M", Off, ""},
    {"actionDisplay_terrain_normals", "Display terrain &normals", "Ctrl+1", Off, ""},
    {"actionDisplay_terrain_inclination", "Display terrain &inclination", "Ctrl+2", Off, ""},
    {"actionDisplay_terrain_moisture", "Display terrain &moisture", "Ctrl+3", Off,
     "moistureness.png"},
    {"actionDisplay_terrain_sunniness", "Display terrain &sunniness", "Ctrl+4", Off,
     "sunniness.png"},
    {"actionDisplay_terrain_windiness", "Display terrain &windiness", "Ctrl+5", Off,
     "windiness.png"},
    {"actionDisplay_sun", "Display sun", "Ctrl+Shift+S", Off, ""},
    {"action_Navigation_panel", "&Navigation panel", "Ctrl+Alt+N", No, "navigate.png"},
    {"actionSwitch_to_next_predefined_camera", "Switch to next predefined camera (ecosystem mode)",
     "Ctrl+0", No, ""},
    {"actionSave_camera_as_predefined", "Save camera as predefined", "Ctrl+Shift+0", No, ""},
    {"actionReset_camera_view", "Reset camera position and rotation", "Esc", No, ""},
    {"actionKeep_camera_position_above_terrain_surface_ecosystem_mode",
     "Keep camera position above terrain surface (ecosystem mode)", "Ctrl+8", On, ""},
    {"actionForce_camera_position_at_terrain_surface_ecosystem_mode",
     "Force camera position at terrain surface (ecosystem mode)", "Ctrl+9", Off, ""},
    {"actionMove_up", "Move up", ",", No, ""},
    {"actionMove_down", "Move down", ".", No, ""},
    {"actionMove_left", "Move left", "Del", No, ""},
    {"actionMove_right", "Move right", "PgDown", No, ""},
    {"actionMove_forward", "Move forward", "Up", No, ""},
    {"actionMove_backward", "Move backward", "Down", No, ""},
    {"actionRotate_left", "Rotate left", "Left", No, ""},
    {"actionRotate_right", "Rotate right", "Right", No, ""},
    {"actionRotate_up", "Rotate up", "Home", No, ""},
    {"actionRotate_down", "Rotate down", "End", No, ""},
    {"actionRotate_in", "Rotate in", "Ins", No, ""},
    {"actionRotate_out", "Rotate out", "PgUp", No, ""},
    {"actionMove_up_more", "Move up more", "Ctrl+,", No, ""},
    {"actionMove_down_more", "Move down more", "Ctrl+.", No, ""},
    {"actionMove_left_more", "Move left more", "Ctrl+Del", No, ""},
    {"actionMove_right_more", "Move right more", "Ctrl+PgDown", No, ""},
    {"actionMove_forward_more", "Move forward more", "Ctrl+Up", No, ""},
    {"actionMove_backward_more", "Move backward more", "Ctrl+Down", No, ""},
    {"actionMove_up_less", "Move up less", "Alt+,", No, ""},
    {"actionMove_down_less", "Move down less", "Alt+.", No, ""},
    {"actionMove_left_less", "Move left less", "Alt+Del", No, ""},
    {"actionMove_right_less", "Move right less", "Alt+PgDown", No, ""},
    {"actionMove_forward_less", "Move forward less", "Alt+Up", No, ""},
    {"actionMove_backward_less", "Move backward less", "Alt+Down", No, ""},
    {"actionGrow_tree", "G&row tree", "R", Off, "grow.png"},
    {"actionSpin_tree", "&Spin tree", "O", Off, ""},
    {"actionSway_tree_in_wind", "Sway tree in &wind", "Y", Off, "wind.png"},
    {"actionRun_simulation", "&Run simulation", "F5", Off, "play.png"},
    {"actionLoad_simulation", "Load simulation", "Ctrl+Alt+Shift+L", No, "fileopenecosystem.png"},
    {"actionSave_simulation", "Save simulation", "Ctrl+Alt+Shift+S", No, "filesaveecosystem.png"},
    {"actionAutosave_simulation", "Autosave simulation", "Ctrl+Alt+V", Off, ""},
    {"actionSet_plant_area", "Set plant area", "Ctrl+Alt+A", No, "area.png"},
    {"actionEdit_random_generator_seeds", "Edit random generator seeds", "Ctrl+Alt+R", No, ""},
    {"actionCompute_more_simulation_steps_per_one_rendered_frame",
     "Compute &more simulation steps per one rendered frame", "+", No, ""},
    {"actionCompute_less_simulation_steps_per_one_rendered_frame",
     "Compute &less simulation steps per one rendered frame", "-", No, ""},
    {"actionShow_statistics", "Show &statistics", "F6", No, "stats.png"},
    {"actionUsage", "Usage", "Shift+F1", No, ""},
    {"actionAbout", "&About", "F1", No, ""},
};

// The rows are position dependent: the first seven are the menu bar's menus and are read by index,
// so a submenu's row must come after them. A submenu appears twice, as an entry of its parent and
// as a row of its own.
struct MenuRow {
    const char* name;
    const char* title;
    std::vector<std::string> entries; // action or submenu names, "-" for a separator
};

// The menu bar's menus from left to right, then the two submenus.
const std::vector<MenuRow> menuTable = {
    {"menuFile",
     "&File",
     {"actionLoad_parameters", "actionSave_parameters", "actionImport_tree_2_x_parameters",
      "actionExport_current_tree_geometry_as_vertices",
      "actionExport_current_tree_as_Latex_formulas", "-", "actionLoad_DEM_terrain_model",
      "actionSet_sky_textures", "-", "actionExport_window_image",
      "actionExport_custom_resolution_image", "actionAnimation_rendering_mode_Sequence_export", "-",
      "actionQuit"}},
    {"menu_Properties",
     "&Edit",
     {"actionSelect_next_tree_parameters_tree_edit_mode", "-", "actionEnlarge_leave_size",
      "actionReduce_leave_size", "actionLoad_bark_texture", "actionLoadleaf_texture", "-",
      "actionDesign_strand_distribution", "actionDesign_branching_angles",
      "actionDesign_branch_absolute_minimal_length", "actionDesign_branch_absolute_maximal_length",
      "actionDesign_branch_lenght_scaling", "actionDesign_gravimorphism_impact_distribution", "-",
      "actionAdvanced_tree_properties"}},
    {"menu_View",
     "&View",
     {"actionShow_ecosystem",
      "actionAdd_view",
      "-",
      "actionShow_frame_rate",
      "actionLighting_enabled",
      "actionDisplay_background_sky",
      "actionRender_wireframe",
      "-",
      "actionDisplay_leaves",
      "actionColour_uppon",
      "actionHigh_quality_rendering_more_polygons",
      "-",
      "actionDo_not_draw_trees_ecosystem_mode",
      "actionDo_not_refresh_display_only_run_simulation_ecosystem_mode",
      "-",
      "actionShow_ecologic_neighborhood_ecosystem_mode",
      "actionDisplay_terrain_land_markings_S_N_E_W",
      "-",
      "actionDisplay_terrain_normals",
      "actionDisplay_terrain_inclination",
      "actionDisplay_terrain_moisture",
      "actionDisplay_terrain_sunniness",
      "actionDisplay_terrain_windiness",
      "actionDisplay_sun"}},
    {"menuNavigation",
     "&Navigation",
     {"-",
      "action_Navigation_panel",
      "actionSwitch_to_next_predefined_camera",
      "actionSave_camera_as_predefined",
      "actionReset_camera_view",
      "actionKeep_camera_position_above_terrain_surface_ecosystem_mode",
      "actionForce_camera_position_at_terrain_surface_ecosystem_mode",
      "-",
      "actionMove_up",
      "actionMove_down",
      "actionMove_left",
      "actionMove_right",
      "actionMove_forward",
      "actionMove_backward",
      "actionRotate_left",
      "actionRotate_right",
      "actionRotate_up",
      "actionRotate_down",
      "actionRotate_in",
      "actionRotate_out",
      "-",
      "menuMove_faster",
      "menuMove_slower"}},
    {"menuAnimation",
     "Tree &animation",
     {"actionGrow_tree", "actionSpin_tree", "actionSway_tree_in_wind"}},
    {"menu_Simulation",
     "&Ecosystem simulation",
     {"actionRun_simulation", "actionLoad_simulation", "actionSave_simulation",
      "actionAutosave_simulation", "actionSet_plant_area", "actionEdit_random_generator_seeds",
      "actionCompute_more_simulation_steps_per_one_rendered_frame",
      "actionCompute_less_simulation_steps_per_one_rendered_frame", "-", "actionShow_statistics"}},
    {"menu_Help", "&Help", {"actionUsage", "-", "actionAbout"}},
    {"menuMove_faster",
     "Move faster",
     {"actionMove_up_more", "actionMove_down_more", "actionMove_left_more", "actionMove_right_more",
      "actionMove_forward_more", "actionMove_backward_more"}},
    {"menuMove_slower",
     "Move slower",
     {"actionMove_up_less", "actionMove_down_less", "actionMove_left_less", "actionMove_right_less",
      "actionMove_forward_less", "actionMove_backward_less"}},
};

// Tool bar entries from first to last. An action listed here must have an icon in actionTable and
// an entry in some menu. A separator would not pass, since the tool bar test asks both of each
// entry.
const std::vector<std::string> leftToolBar = {"actionLoad_parameters",
                                              "actionSave_parameters",
                                              "actionDesign_strand_distribution",
                                              "actionDesign_branching_angles",
                                              "actionDesign_branch_lenght_scaling",
                                              "actionDesign_gravimorphism_impact_distribution",
                                              "actionAdvanced_tree_properties",
                                              "actionGrow_tree",
                                              "actionSway_tree_in_wind"};
// The first entry matters beyond its order: the tool bar test triggers it and then looks at the
// first entry of menu_View, so both must be actionShow_ecosystem.
const std::vector<std::string> topToolBar = {"actionShow_ecosystem",
                                             "actionDisplay_terrain_moisture",
                                             "actionDisplay_terrain_sunniness",
                                             "actionDisplay_terrain_windiness",
                                             "action_Navigation_panel",
                                             "actionSet_plant_area",
                                             "actionShow_statistics",
                                             "actionLoad_simulation",
                                             "actionSave_simulation",
                                             "actionRun_simulation"};

// The ":/" prefix makes Qt read from the compiled-in resources instead of the disk. The closing
// slash is needed because file names are appended directly.
const char* const iconFolder = ":/gui/icons/icons/";

// Converts to UTF-8, so that texts compare directly with the tables' literals and GoogleTest
// prints them readably when a check fails.
std::string str(const QString& s)
{
    return s.toStdString();
}

// What a menu or tool bar holds, as names: "-" for a separator and the
// object name of the submenu for a submenu's entry.
std::vector<std::string> entryNames(const QList<QAction*>& actions)
{
    // The order of the actions is kept, so comparing the result with a table row checks order as
    // well as content. For menu_Help it gives "actionUsage", "-", "actionAbout".
    std::vector<std::string> names;
    for (QAction* a : actions) {
        if (a->isSeparator())
            names.push_back("-");
        else if (a->menu())
            names.push_back(str(a->menu()->objectName()));
        else
            names.push_back(str(a->objectName()));
    }
    return names;
}

// Brings an icon to a form that can be compared with a loaded file. The pixel format is fixed
// because a pixmap and an image file may store the same picture in different formats. Callers pass
// the file's own size so that no scaling alters the pixels.
QImage asImage(const QIcon& icon, const QSize& size)
{
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// GoogleTest finds this function through the argument's namespace, so it must stay in the same
// namespace as ActionRow. Without it, a failing parameter would be printed as raw bytes instead of
// the action's name.
void PrintTo(const ActionRow& row, std::ostream* os)
{
    *os << row.name;
}

// GoogleTest builds a new fixture for each test, so a check mark flipped, a widget replaced or a
// window closed in one test does not reach the next. The window is a widget, so a QApplication
// must exist before a fixture is made.
class Form : public ::testing::Test
{
protected:
    // Creates the actions, menus and bars below the window and gives them the object names that
    // the lookups by name rely on.
    void SetUp() override { ui.setupUi(&window); }

    // Searches the whole tree below the window and gives null when no action has the name.
    QAction* action(const char* name) { return window.findChild<QAction*>(name); }

    // Owns the widgets and actions of the form through Qt's parent and child relation.
    QMainWindow window;
    // Holds plain pointers to objects that belong to the window, so they are valid only as long as
    // the window lives.
    Ui::MainWindow ui;
};

// Joins the form fixture with a table row, so each row is tested on a form of its own and a
// failure names the one action concerned.
class FormAction : public Form, public ::testing::WithParamInterface<ActionRow>
{
};

} // namespace

TEST_P(FormAction, HasItsTextKeyCheckMarkAndIcon)
{
    const ActionRow& row = GetParam();
    // Asks for all matches, not just the first, so that a second action with the same name is
    // noticed too.
    const QList<QAction*> found = window.findChildren<QAction*>(row.name);
    // Must stop the test here, because front() on an empty list is undefined.
    ASSERT_EQ(found.size(), 1);
    QAction* a = found.front();
    // The completeness test collects only the window's direct children, so an action with another
    // parent would escape it.
    EXPECT_EQ(a->parent(), &window);
    EXPECT_EQ(str(a->text()), row.text);

    const QKeySequence key(QString::fromUtf8(row.key), QKeySequence::PortableText);
    // count() is the number of key presses in the sequence: "Ctrl+O" gives 1, an empty name gives
    // 0, and a sequence of two presses gives 2. Checking this first keeps a bad table entry from
    // looking like a fault of the form.
    ASSERT_EQ(key.count(), 1) << "the key name " << row.key << " does not parse";
    EXPECT_EQ(a->shortcut(), key) << str(a->shortcut().toString());
    // With this context the key works whenever the window is active, whichever child has the
    // focus. The test with the focused view depends on it.
    EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut);

    // Together the two checks tell the three values apart: No expects false and false, Off expects
    // true and false, On expects true and true.
    EXPECT_EQ(a->isCheckable(), row.check != No);
    EXPECT_EQ(a->isChecked(), row.check == On);

    // Looks at the first character only, so an empty name takes the other branch, where the action
    // must have no icon.
    if (*row.icon) {
        const QImage file(QString(iconFolder) + row.icon);
        // A file missing from the resources gives a null image. Stopping here tells that case from
        // an action that shows the wrong picture.
        ASSERT_FALSE(file.isNull()) << row.icon << " is not in the resources";
        ASSERT_FALSE(a->icon().isNull());
        // Compares pixels, not names, since an icon does not tell which file it came from. Both
        // sides are converted to the same format first.
        EXPECT_EQ(asImage(a->icon(), file.size()), file.convertToFormat(QImage::Format_ARGB32));
    } else {
        EXPECT_TRUE(a->icon().isNull());
    }
}

// ValuesIn copies the rows, and each copy becomes a separate test.
INSTANTIATE_TEST_SUITE_P(Table, FormAction, ::testing::ValuesIn(actionTable),
                         [](const ::testing::TestParamInfo<ActionRow>& info) {
                             // Names the test after its action instead of its index, for example
                             // Table/FormAction.HasItsTextKeyCheckMarkAndIcon/actionQuit. One
                             // action can then be picked with a test filter.
                             return std::string(info.param.name);
                         });

// Works from the form back to the table, the opposite direction of the parameterised test, and so
// finds an action that the table does not list.
TEST_F(Form, HasExactlyTheActionsOfTheTableWithDistinctKeys)
{
    std::set<std::string> expected;
    for (const ActionRow& row : actionTable)
        expected.insert(row.name);
    // A set drops duplicates, so a repeated name makes the size smaller than the number of rows.
    // The number has to change whenever a row is added or removed.
    EXPECT_EQ(expected.size(), 86u);

    std::set<std::string> actions;
    std::map<QString, std::string> owners; // key -> action
    // Restricting the search to direct children leaves out actions that belong to menus and bars,
    // such as separators and the entries that open submenus. Those have no row in the table.
    for (QAction* a : window.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        const std::string name = str(a->objectName());
        actions.insert(name);
        const QString key = a->shortcut().toString(QKeySequence::PortableText);
        EXPECT_FALSE(key.isEmpty()) << name;
        // emplace does not overwrite: for a key already taken, fresh is false and the iterator
        // points to the first owner, so the message can name both actions. Qt triggers neither of
        // two enabled actions that share a key in the same window, which would leave both dead.
        const auto [it, fresh] = owners.emplace(key, name);
        EXPECT_TRUE(fresh) << name << " and " << it->second << " share " << str(key);
    }
    // Comparing whole sets reports missing and surplus actions alike.
    EXPECT_EQ(actions, expected);
}

// The key names that are easy to get wrong in a form: single punctuation keys
// and the short names of the editing keys.
TEST_F(Form, KeyNamesGiveTheIntendedKeys)
{
    // The expected keys are given as key codes, not as text. The table test parses its key names
    // with the same class that the form uses, so a name misread in the same way on both sides
    // would go unnoticed there.
    const struct {
        const char* action;
        QKeyCombination key;
    } cases[] = {
        {"actionCompute_more_simulation_steps_per_one_rendered_frame", Qt::Key_Plus},
        {"actionCompute_less_simulation_steps_per_one_rendered_frame", Qt::Key_Minus},
        {"actionMove_up", Qt::Key_Comma},
        {"actionMove_down", Qt::Key_Period},
        {"actionMove_up_more", Qt::CTRL | Qt::Key_Comma},
        {"actionMove_down_less", Qt::ALT | Qt::Key_Period},
        {"actionMove_left", Qt::Key_Delete},
        {"actionMove_right", Qt::Key_PageDown},
        {"actionRotate_out", Qt::Key_PageUp},
        {"actionRotate_in", Qt::Key_Insert},
        {"actionReset_camera_view", Qt::Key_Escape},
        {"actionAdd_view", Qt::SHIFT | Qt::Key_Escape},
        {"actionShow_ecosystem", Qt::Key_Space},
        {"actionSelect_next_tree_parameters_tree_edit_mode", Qt::CTRL | Qt::Key_Space},
        {"actionSave_camera_as_predefined", Qt::CTRL | Qt::SHIFT | Qt::Key_0},
        {"actionLoad_simulation", Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_L},
    };
    for (const auto& c : cases) {
        QAction* a = action(c.action);
        ASSERT_NE(a, nullptr) << c.action;
        EXPECT_EQ(a->shortcut(), QKeySequence(c.key)) << c.action;
    }
}

TEST_F(Form, MenusHoldTheirEntriesInOrder)
{
    std::vector<std::string> bar;
    // Takes rows 0 to 6, the menus of the bar, and leaves out the two submenus at the end of
    // menuTable.
    for (std::size_t i = 0; i < 7; ++i)
        bar.push_back(menuTable[i].name);
    EXPECT_EQ(entryNames(ui.menubar->actions()), bar);
    // menuBar() creates an empty bar when the window has none, so a test for null would prove
    // nothing. Comparing the pointers does.
    EXPECT_EQ(window.menuBar(), ui.menubar);

    for (const MenuRow& row : menuTable) {
        SCOPED_TRACE(row.name);
        // The search has to be recursive, because the two submenus are children of menuNavigation
        // and not of the window.
        QMenu* menu = window.findChild<QMenu*>(row.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(str(menu->title()), row.title);
        EXPECT_EQ(entryNames(menu->actions()), row.entries);
    }
    EXPECT_EQ(ui.menuMove_faster->parent(), ui.menuNavigation);
    EXPECT_EQ(ui.menuMove_slower->parent(), ui.menuNavigation);
}

TEST_F(Form, ToolBarsShareTheMenuActions)
{
    struct {
        QToolBar* bar;
        const char* name;
        Qt::Orientation orientation;
        Qt::ToolBarArea area;
        // A reference is enough here, because the lists are constants at namespace scope and
        // outlive the test.
        const std::vector<std::string>& entries;
    } bars[] = {
        {ui.toolBar, "toolBar", Qt::Vertical, Qt::LeftToolBarArea, leftToolBar},
        {ui.toolBar_2, "toolBar_2", Qt::Horizontal, Qt::TopToolBarArea, topToolBar},
    };
    for (const auto& b : bars) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(str(b.bar->objectName()), b.name);
        EXPECT_EQ(b.bar->orientation(), b.orientation);
        EXPECT_EQ(window.toolBarArea(b.bar), b.area);
        EXPECT_EQ(entryNames(b.bar->actions()), b.entries);
        for (QAction* a : b.bar->actions()) {
            bool inMenu = false;
            // An action knows the objects it was added to. The cast gives null for a tool bar, so
            // only a menu sets the flag.
            for (QObject* o : a->associatedObjects())
                inMenu = inMenu || qobject_cast<QMenu*>(o);
            EXPECT_TRUE(inMenu) << str(a->objectName()) << " is in no menu";
            // The bars hold actions that are meant to be seen as pictures, so one without an icon
            // would stand out as a text button.
            EXPECT_FALSE(a->icon().isNull()) << str(a->objectName());
        }
    }

    // One object in two places: a trigger from the tool bar flips the mark
    // that the menu shows.
    ASSERT_TRUE(ui.actionShow_ecosystem->isChecked());
    // Both first entries are actionShow_ecosystem, which starts checked, so one trigger must leave
    // it unchecked. Had the menu an action of its own, its mark would still be set.
    ui.toolBar_2->actions().front()->trigger();
    EXPECT_FALSE(ui.menu_View->actions().front()->isChecked());
}

TEST_F(Form, WindowHasItsTitleIconSizeAndDockedView)
{
    EXPECT_EQ(str(window.objectName()), "MainWindow");
    EXPECT_EQ(str(window.windowTitle()), "Gorvani");
    // The window is not shown in this test, so this is the size set by the form and not one that a
    // window manager chose.
    EXPECT_EQ(window.size(), QSize(788, 671));
    const QImage icon(QString(iconFolder) + "lunask.png");
    // Also catches a missing file, since a null image has the size 0 by 0.
    ASSERT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(asImage(window.windowIcon(), icon.size()),
              icon.convertToFormat(QImage::Format_ARGB32));

    ASSERT_EQ(window.centralWidget(), ui.centralwidget);
    EXPECT_EQ(ui.centralwidget->layout(), ui.vboxLayout);
    EXPECT_EQ(ui.vboxLayout->spacing(), 0);
    EXPECT_EQ(ui.vboxLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    // Must stop on failure, because itemAt(0) gives null for an empty layout and the next check
    // follows that pointer.
    ASSERT_EQ(ui.vboxLayout->count(), 1);
    // The dock widget sits in the central widget's layout like any ordinary child, not in one of
    // the main window's dock areas.
    EXPECT_EQ(ui.vboxLayout->itemAt(0)->widget(), ui.dockWidget);

    EXPECT_EQ(ui.dockWidget->parent(), ui.centralwidget);
    EXPECT_TRUE(ui.dockWidget->windowTitle().isEmpty());
    EXPECT_EQ(ui.dockWidget->features(), QDockWidget::DockWidgetClosable |
                                             QDockWidget::DockWidgetMovable |
                                             QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(ui.dockWidget->widget(), ui.dockWidgetContents);
    EXPECT_EQ(ui.dockWidgetContents->layout(), ui.hboxLayout);
    EXPECT_EQ(ui.hboxLayout->spacing(), 6);
    EXPECT_EQ(ui.hboxLayout->contentsMargins(), QMargins(9, 9, 9, 9));
    // The layout inside the dock starts empty; the form itself puts no view there.
    EXPECT_EQ(ui.hboxLayout->count(), 0);

    // As with the menu bar, statusBar() would create a missing bar, hence the comparison of
    // pointers.
    EXPECT_EQ(window.statusBar(), ui.statusbar);
    EXPECT_TRUE(ui.statusbar->currentMessage().isEmpty());

    const QString force = "Force camera position at terrain surface (ecosystem mode)";
    // Qt derives both texts from the action's text when none is set. This action's text has no
    // mnemonic, so all three are the same string.
    EXPECT_EQ(ui.actionForce_camera_position_at_terrain_surface_ecosystem_mode->toolTip(), force);
    EXPECT_EQ(ui.actionForce_camera_position_at_terrain_surface_ecosystem_mode->iconText(), force);
}

// Keys typed into a child that has the focus (where the view will sit) reach
// the window's actions; Ctrl+Q closes the window.
TEST_F(Form, ShortcutsActFromTheFocusedViewAndQuitCloses)
{
    auto* view = new QWidget;
    view->setFocusPolicy(Qt::StrongFocus);
    // Takes the place of dockWidgetContents and makes the dock the owner of the new widget, so the
    // test does not delete it.
    ui.dockWidget->setWidget(view);
    window.show();
    window.activateWindow();
    // Window shortcuts work only in an active window, and activation may arrive some time after
    // the request. Without this wait, the key presses below could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->setFocus();
    // Runs the event loop until the focus has arrived or the time limit passes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }));

    // The spies must exist before the first key press, since they record only signals sent after
    // they were made.
    QSignalSpy more(ui.actionCompute_more_simulation_steps_per_one_rendered_frame,
                    &QAction::triggered);
    QSignalSpy left(ui.actionMove_left_less, &QAction::triggered);
    QTest::keyClick(view, Qt::Key_Space);
    QTest::keyClick(view, Qt::Key_Plus);
    // Del alone belongs to actionMove_left and Ctrl+Del to actionMove_left_more, so this also
    // shows that the modifier selects the right action.
    QTest::keyClick(view, Qt::Key_Delete, Qt::AltModifier);
    // The check mark serves as the evidence here: Space flips the action from its initial On to
    // off.
    EXPECT_FALSE(ui.actionShow_ecosystem->isChecked());
    EXPECT_EQ(more.count(), 1);
    EXPECT_EQ(left.count(), 1);

    // Has to come last, because the shortcuts need an active window. The test connects nothing
    // itself, so the link from actionQuit to closing the window comes from setupUi().
    QTest::keyClick(view, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Form, SlovenianTranslationChangesEveryTextButNotTheKeys)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(":/gui/translations/lunask_sl_SI.qm"));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The texts were set in SetUp(), before the translator was installed, so they have to be set
    // again to pass through it.
    ui.retranslateUi(&window);
    const QString file = ui.menuFile->title();
    const QString help = ui.menu_Help->title();
    // Names are collected instead of checked one by one, so a single failure message lists every
    // text concerned.
    std::vector<std::string> untranslated;
    std::vector<std::string> keysChanged;
    for (const ActionRow& row : actionTable) {
        QAction* a = action(row.name);
        if (str(a->text()) == row.text)
            untranslated.push_back(row.name);
        // Key names pass through the translator as well, so a translation could alter a shortcut
        // by accident. The next test shows that this really happens.
        if (a->shortcut() != QKeySequence(QString::fromUtf8(row.key), QKeySequence::PortableText))
            keysChanged.push_back(row.name);
    }
    for (const MenuRow& row : menuTable)
        if (str(window.findChild<QMenu*>(row.name)->title()) == row.title)
            untranslated.push_back(row.name);
    // The titles and lists have been gathered by now. The translator must go before the last
    // retranslateUi(), or the English texts would not return.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(file, QString::fromUtf8("&Datoteka"));
    EXPECT_EQ(help, QString::fromUtf8("Po&moč"));
    EXPECT_EQ(untranslated, std::vector<std::string>());
    EXPECT_EQ(keysChanged, std::vector<std::string>());

    // Without the translator the English texts come back.
    ui.retranslateUi(&window);
    EXPECT_EQ(ui.menuFile->title(), "&File");
}

// A translation that gives a key name another text changes the shortcut.
TEST_F(Form, TranslatedKeyNameChangesTheShortcut)
{
    class OneKey : public QTranslator
    {
    public:
        // A QTranslator that has loaded no file counts as empty; the override makes this one count
        // as filled although it has no data.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            // The context is the form's class name. Matching both it and the source text limits
            // the change to this one key name.
            if (QByteArray(context) == "MainWindow" && QByteArray(source) == "Ctrl+O")
                return "Ctrl+P";
            // A null string means "no translation", so Qt falls back to the source text and the
            // rest of the form stays English.
            return QString();
        }
    } translator;
    QCoreApplication::installTranslator(&translator);
    ui.retranslateUi(&window);
    const QKeySequence key = ui.actionLoad_parameters->shortcut();
    QCoreApplication::removeTranslator(&translator);
    // No row of actionTable uses Ctrl+P, so this key can only have come from the translator.
    EXPECT_EQ(key, QKeySequence(Qt::CTRL | Qt::Key_P));
}
