/*
 * Builds the battlefield as a tree of objects under one root and registers one such builder per
 * map model. Registration stores a callback for each model that has a layout; the tree is made
 * when that callback runs, with sizes, colours and positions read from the layout record. BuildMap
 * works in dependency order: the finish lines come before the wall, which takes their colliders
 * and transforms, and the wall before the ground's colouring, which takes the wall's object. The
 * parts are then gathered in one field record and handed to the MapView on the root.
 */
#include "content/MapTemplate.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/TemplateNames.h"
#include "content/TemplateParts.h"
#include "core/Components/TriggerForwarder.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "features/Map/ColoredGround.h"
#include "features/Map/HighlightedGroundView.h"
#include "features/Map/MapLayout.h"
#include "features/Map/MapModel.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "features/Unit/UnitSpawnerView.h"
#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/Rigidbody.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/TextRenderer.h"

namespace Vosk::Content::Runtime {

using namespace Vosk::Engine;
using Maps::Runtime::MapLayout;

namespace {

// The finish lines' sensors reach well above the ground so the wall's sensor always meets them.
constexpr float FINISH_LINE_SENSOR_HEIGHT = 4.0f;
// Flat things on the ground are lifted a little so they never fight with it for the same depth.
constexpr float ABOVE_GROUND = 0.01f;
// The land around the lane lies a little below it, for the same reason.
constexpr float BELOW_GROUND = -0.02f;

// The string itself is not set here, so whoever receives the returned pointer has to fill it in.
TextRenderer* AddText(Scene& scene, const std::string& name, GameObject* parent, const glm::vec3& localPosition,
                      float size, const glm::vec4& color) {
    auto* text = Child(scene, name, parent, localPosition)->AddComponent<TextRenderer>();
    text->fontSize = size;
    text->color = color;
    text->facing = TextFacing::Camera;
    return text;
}

// Object and renderer travel together because BuildMap later adds components to the ground that
// need this same renderer.
struct Ground {
    GameObject* object;
    MeshRenderer* renderer;
};

// One material holds the base colour, both team colours and the highlight, so the colouring and
// highlighting components can work on the same renderer instead of on stacked planes.
Ground BuildGround(Scene& scene, GameObject* map, const MapLayout& layout) {
    GameObject* ground = Child(scene, "Ground", map, glm::vec3(0.0f));
    auto material = MakeMaterial("Ground", layout.GroundColor());
    material->SetColor("_PlayerColor", layout.PlayerGroundColor());
    material->SetColor("_EnemyColor", layout.EnemyGroundColor());
    material->SetColor("_Color", layout.HighlightColor());
    // The highlighted area starts as a zero vector, before any view has set one.
    material->SetVector("_HighlightedArea", glm::vec4(0.0f));
    auto* renderer = AddMesh(ground, MeshKind::Plane, {layout.LaneWidth(), 1.0f, layout.LaneLength()}, material);
    return {ground, renderer};
}

// The wall's view needs both the sensor and the position of each line, hence the pair. Both
// pointers refer to scene objects, so this small record may go away once the map is built.
struct FinishLine {
    GameObject* object;
    BoxCollider* collider;
};

// The line object stays at ground level, and the sensor and the stripe are placed relative to it.
// The z position is the only thing besides the name that differs between the two lines.
FinishLine BuildFinishLine(Scene& scene, GameObject* map, const MapLayout& layout, const std::string& name, float z) {
    GameObject* line = Child(scene, name, map, {0.0f, 0.0f, z});
    // The box is centred at half its height so that it stands on the ground: with a height of 4
    // the centre is at 2 and the sensor spans 0 to 4.
    auto* collider = line->AddComponent<BoxCollider>(
        glm::vec3(0.0f, FINISH_LINE_SENSOR_HEIGHT * 0.5f, 0.0f),
        glm::vec3(layout.LaneWidth(), FINISH_LINE_SENSOR_HEIGHT, layout.FinishLineDepth()));
    collider->isTrigger = true;
    // The stripe is a child of its own, so lifting it does not shift the sensor or the line's
    // transform, which the wall's view receives.
    AddMesh(Child(scene, name + "Stripe", line, {0.0f, ABOVE_GROUND, 0.0f}), MeshKind::Plane,
            {layout.LaneWidth(), 1.0f, layout.FinishLineDepth()}, MakeMaterial("Unlit", layout.FinishLineColor()));
    return {line, collider};
}

// The wall has two boxes of the same size: a solid one on the wall itself and a trigger on a
// child. As children, the mesh, the sensor and the text move along with the wall.
Maps::Runtime::WallView* BuildWall(Scene& scene, GameObject* map, const MapLayout& layout, const FinishLine& player,
                                   const FinishLine& enemy) {
    GameObject* wall = Child(scene, "Wall", map, layout.WallPosition());
    auto* collider = wall->AddComponent<BoxCollider>(glm::vec3(0.0f), layout.WallSize());
    // A kinematic body is moved by code and not by the forces of what runs into it.
    wall->AddComponent<Rigidbody>()->isKinematic = true;
    auto* renderer = AddMesh(Child(scene, "WallMesh", wall, glm::vec3(0.0f)), MeshKind::Box, layout.WallSize(),
                             MakeMaterial("Lit", glm::vec4(1.0f)));
    GameObject* sensor = Child(scene, "WallSensor", wall, glm::vec3(0.0f));
    sensor->AddComponent<BoxCollider>(glm::vec3(0.0f), layout.WallSize())->isTrigger = true;
    // The forwarder sits on the sensor's own object, beside the trigger collider whose contacts it
    // passes on.
    sensor->AddComponent<Core::Runtime::TriggerForwarder>();
    auto* text = AddText(scene, "TotalPushPowerText", wall, layout.PushTextOffset(), layout.PushTextSize(),
                         glm::vec4(1.0f));

    auto* view = wall->AddComponent<Maps::Runtime::WallView>();
    // The values are matched by position. The two colliders and the two transforms have the same
    // types, so swapping player and enemy would still compile and exchange the finish lines.
    view->SetTemplateFields({collider, renderer, text, player.collider, enemy.collider, &player.object->transform(),
                             &enemy.object->transform()});
    return view;
}

// Names carry side, row and column: column 2 of the player's first row is "PlayerCell_0_2". A
// cell's x comes from the layout and its z from the row object, so moving the row moves its cells.
Gates::Runtime::GridRowView* BuildRow(Scene& scene, GameObject* grid, const MapLayout& layout, const std::string& side,
                                      std::size_t rowIndex, float z) {
    const std::string row = std::to_string(rowIndex);
    GameObject* rowObject = Child(scene, side + "Row_" + row, grid, {0.0f, 0.0f, z});
    std::vector<Transform*> cells;
    // One material serves the whole row, so changing it recolours every cell of that row.
    const auto material = MakeMaterial("Unlit", layout.CellColor());
    for (std::size_t i = 0; i < layout.CellsX().size(); ++i) {
        GameObject* cell = Child(scene, side + "Cell_" + row + "_" + std::to_string(i), rowObject,
                                 {layout.CellsX()[i], ABOVE_GROUND, 0.0f});
        AddMesh(cell, MeshKind::Plane, glm::vec3(layout.CellSize(), 1.0f, layout.CellSize()), material);
        // Cells are stored in the order of the layout's x list, so an index into one is an index
        // into the other.
        cells.push_back(&cell->transform());
    }
    auto* view = rowObject->AddComponent<Gates::Runtime::GridRowView>();
    view->SetCells(std::move(cells));
    return view;
}

// Row order follows the layout's lists. Each side counts from 0 on its own, and the sides may have
// different numbers of rows; an empty list gives a side without rows.
Gates::Runtime::GridView* BuildGrid(Scene& scene, GameObject* map, const MapLayout& layout) {
    GameObject* grid = Child(scene, "Grid", map, glm::vec3(0.0f));
    std::vector<Gates::Runtime::GridRowView*> playerRows;
    std::vector<Gates::Runtime::GridRowView*> enemyRows;
    for (std::size_t i = 0; i < layout.PlayerRowsZ().size(); ++i)
        playerRows.push_back(BuildRow(scene, grid, layout, "Player", i, layout.PlayerRowsZ()[i]));
    for (std::size_t i = 0; i < layout.EnemyRowsZ().size(); ++i)
        enemyRows.push_back(BuildRow(scene, grid, layout, "Enemy", i, layout.EnemyRowsZ()[i]));
    auto* view = grid->AddComponent<Gates::Runtime::GridView>();
    view->SetRows(std::move(playerRows), std::move(enemyRows));
    return view;
}

// Every environment of the layout is built at the map's origin and none is switched off here. The
// result keeps the layout's order.
std::vector<GameObject*> BuildEnvironments(Scene& scene, GameObject* map, const MapLayout& layout) {
    std::vector<GameObject*> environments;
    for (const auto& environment : layout.Environments()) {
        GameObject* root = Child(scene, "Environment_" + environment._name, map, glm::vec3(0.0f));
        // A floor needs both a width and a depth above zero, so a size of 0 in either leaves it
        // out; the props are still built. The size's y is the depth along z.
        if (environment._floorSize.x > 0.0f && environment._floorSize.y > 0.0f) {
            AddMesh(Child(scene, "Floor", root, {0.0f, BELOW_GROUND, 0.0f}), MeshKind::Plane,
                    {environment._floorSize.x, 1.0f, environment._floorSize.y},
                    MakeMaterial("Lit", environment._floorColor));
        }
        const auto material = MakeMaterial("Lit", environment._propColor);
        for (std::size_t i = 0; i < environment._propPositions.size(); ++i) {
            AddMesh(Child(scene, "Prop_" + std::to_string(i), root, environment._propPositions[i]),
                    environment._propMesh, environment._propSize, material);
        }
        environments.push_back(root);
    }
    return environments;
}

// The cannons belong to the battle; without its templates the lane simply has none.
GameObject* PlaceCannon(GameObject* map, const char* templateName, const glm::vec3& position, float turnDegrees) {
    // Checked each time a map is built, so the cannon templates may be registered after the map's,
    // as long as they exist before the first build.
    if (!Templates::Exists(templateName)) return nullptr;
    const glm::quat rotation = glm::angleAxis(glm::radians(turnDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    // The layout gives the position relative to the map, so it is converted to world space before
    // the instance is made.
    return Templates::Instantiate(templateName, map->transform().TransformPoint(position), rotation, &map->transform());
}

// Passes a missing cannon on as null, so the map's view can receive a null spawner.
Units::Runtime::UnitSpawnerView* SpawnerViewOf(GameObject* cannon) {
    return cannon ? cannon->GetComponent<Units::Runtime::UnitSpawnerView>() : nullptr;
}

}  // namespace

// A model without a layout is logged and skipped, and the remaining models are still registered.
void RegisterMapTemplates(const std::vector<Maps::Runtime::MapModel*>& models) {
    for (const Maps::Runtime::MapModel* model : models) {
        if (!model->Layout()) {
            Log::Error("Map " + model->AssetName() + " has no layout; template " + model->Template() + " not made");
            continue;
        }
        const MapLayout* layout = model->Layout();
        // The callback keeps the layout's address rather than a copy, so each build reads the
        // record as it is at that moment.
        Templates::Register(
            model->Template(), [layout](Scene& scene) { return BuildMap(scene, *layout); },
            Core::Runtime::MadeFrom(*layout));
    }
}

GameObject* BuildMap(Scene& scene, const MapLayout& layout) {
    GameObject* map = scene.CreateGameObject("Map");
    const Ground ground = BuildGround(scene, map, layout);
    // The two lines lie mirrored about the map's centre: a layout value of 10 puts the player's at
    // z = 10 and the enemy's at z = -10.
    const FinishLine playerLine = BuildFinishLine(scene, map, layout, "PlayerFinishLine", layout.FinishLineZ());
    const FinishLine enemyLine = BuildFinishLine(scene, map, layout, "EnemyFinishLine", -layout.FinishLineZ());
    Maps::Runtime::WallView* wall = BuildWall(scene, map, layout, playerLine, enemyLine);
    ground.object->AddComponent<Maps::Runtime::ColoredGround>()->SetTemplateFields(&wall->gameObject(),
                                                                                    ground.renderer);
    auto* highlight = Child(scene, "HighlightedGround", ground.object, glm::vec3(0.0f))
                          ->AddComponent<Maps::Runtime::HighlightedGroundView>();
    highlight->SetRenderer(ground.renderer);

    Maps::Runtime::MapView::TemplateFields fields;
    fields.wallView = wall;
    fields.gridView = BuildGrid(scene, map, layout);
    fields.highlightedGroundView = highlight;
    fields.environments = BuildEnvironments(scene, map, layout);
    fields.evalPlayerText = AddText(scene, "EvalPlayerText", map, layout.EvalPlayerTextPosition(),
                                    layout.EvalTextSize(), layout.EvalPlayerTextColor());
    fields.evalEnemyText = AddText(scene, "EvalEnemyText", map, layout.EvalEnemyTextPosition(),
                                   layout.EvalTextSize(), layout.EvalEnemyTextColor());
    // A turn of 0 degrees leaves this cannon facing along +z; the enemy's 180 degrees about the y
    // axis point it back along -z, towards this one.
    fields.unitSpawnerView = SpawnerViewOf(PlaceCannon(map, PFB_UNIT_SPAWNER_PLAYER, layout.PlayerCannonPosition(), 0.0f));
    fields.enemyUnitSpawnerView =
        SpawnerViewOf(PlaceCannon(map, PFB_UNIT_SPAWNER_ENEMY, layout.EnemyCannonPosition(), 180.0f));
    // Added last, when every field has its value; the record is moved because it is not used
    // again.
    map->AddComponent<Maps::Runtime::MapView>()->SetTemplateFields(std::move(fields));
    return map;
}

}  // namespace Vosk::Content::Runtime
