/*
 * Checks the cells of the map's grid: which side a cell belongs to, how the template lays cells
 * out in rows, and how the marker of a taken cell is created and shown. Side tests build a single
 * cell on a bare object, the others use the grid of the test map.
 */
#include <gtest/gtest.h>

#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "unit/map/MapFixture.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"

using Vosk::Gates::Runtime::GridCell;
using Vosk::Tests::MapFixture;

namespace {
struct NameCase {
    const char* name;
    bool isPlayer;
};
class CellSide : public testing::TestWithParam<NameCase> {};
}  // namespace

TEST_P(CellSide, OnlyTheExactWordPlayerMakesAPlayerCell) {
    Vosk::Engine::Scene scene;
    // The scene is declared first, so the object behind the cell's transform outlives the cell.
    GridCell cell(&scene.CreateGameObject(GetParam().name)->transform());
    EXPECT_EQ(cell.IsPlayer(), GetParam().isPlayer);
    EXPECT_TRUE(cell.IsBuildable());
    EXPECT_FALSE(cell.IsTaken());
    EXPECT_EQ(cell.TakenMarker(), nullptr);
}

// The word may stand anywhere in the name but its case must match, so "Cell (Player)" counts while
// "playerCell", "PLAYER" and an empty name don't.
INSTANTIATE_TEST_SUITE_P(GridCell, CellSide,
                         testing::Values(NameCase{"PlayerCell_2_1", true}, NameCase{"Cell (Player)", true},
                                         NameCase{"EnemyCell_2_1", false}, NameCase{"playerCell", false},
                                         NameCase{"PLAYER", false}, NameCase{"", false}));

TEST(GridCell, TheTemplateGivesEachRowItsCellsInOrder) {
    MapFixture f;
    const auto& grid = *f.map->GridView();
    ASSERT_EQ(grid.PlayerRows().size(), 2u);
    ASSERT_EQ(grid.EnemyRows().size(), 2u);
    const auto& cells = grid.PlayerRows()[1]->GridCells();
    ASSERT_EQ(cells.size(), 3u);
    // Names end in row and column, both counted from 0, so the third cell of the second row is
    // 1_2.
    EXPECT_EQ(cells[2].Transform()->gameObject().Name(), "PlayerCell_1_2");
    EXPECT_FLOAT_EQ(cells[2].Position().x, 2.0f);
    EXPECT_FLOAT_EQ(cells[2].Position().z, -7.0f);
    EXPECT_TRUE(cells[2].IsPlayer());
    EXPECT_FALSE(grid.EnemyRows()[0]->GridCells()[0].IsPlayer());
}

TEST(GridCell, FreeingANeverTakenCellMakesAHiddenMarker) {
    MapFixture f;
    GridCell& cell = f.map->GridView()->PlayerRows()[0]->GridCells()[1];
    // Any first call creates the marker, even one that frees the cell; until then the pointer is
    // null.
    cell.SetIsTaken(false);
    ASSERT_NE(cell.TakenMarker(), nullptr);
    EXPECT_FALSE(cell.TakenMarker()->ActiveSelf());
    EXPECT_EQ(cell.TakenMarker()->transform().Parent(), cell.Transform());
}

TEST(GridCell, TheMarkerIsMadeOnceAndKeepsItsSidesColour) {
    MapFixture f;
    GridCell& player = f.map->GridView()->PlayerRows()[0]->GridCells()[0];
    GridCell& enemy = f.map->GridView()->EnemyRows()[0]->GridCells()[0];
    player.SetIsTaken(true);
    Vosk::Engine::GameObject* marker = player.TakenMarker();
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_EQ(marker->transform().LocalScale(), glm::vec3(0.8f));
    EXPECT_EQ(marker->transform().LocalPosition(), glm::vec3(0.0f, 0.05f, 0.0f));
    // Comparing pointers after freeing and taking again shows that the marker is reused, not
    // created anew.
    player.SetIsTaken(false);
    player.SetIsTaken(true);
    EXPECT_EQ(player.TakenMarker(), marker);
    const auto colour = [](const GridCell& cell) {
        return cell.TakenMarker()->GetComponent<Vosk::Engine::MeshRenderer>()->material()->MainColor();
    };
    // Blue at half opacity marks the player's side, and red the enemy's.
    EXPECT_EQ(colour(player), glm::vec4(0, 0, 1, 0.5f));
    enemy.SetIsTaken(true);
    EXPECT_EQ(colour(enemy), glm::vec4(1, 0, 0, 0.5f));
}
