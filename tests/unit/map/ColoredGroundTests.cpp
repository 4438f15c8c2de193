/*
 * Checks that a scene update copies the wall's z position into the ground's material.
 */
#include <gtest/gtest.h>

#include "features/Map/ColoredGround.h"
#include "unit/map/MapFixture.h"
#include "vosk/engine/Material.h"

using Vosk::Maps::Runtime::ColoredGround;
using Vosk::Tests::MapFixture;

TEST(ColoredGround, TellsTheGroundWhereTheWallStandsEveryFrame) {
    MapFixture f;
    auto* ground = f.map->transform().Find("Ground")->gameObject().GetComponent<ColoredGround>();
    f.wall->transform().SetPosition({0.0f, 1.0f, -3.5f});
    f.scene.Update();
    EXPECT_FLOAT_EQ(ground->Material()->GetFloat(ColoredGround::WallPositionZ()), -3.5f);
    f.wall->transform().SetPosition({0.0f, 1.0f, 2.0f});
    // The second, different position shows that the value is refreshed with each update and not
    // set just once.
    f.scene.Update();
    EXPECT_FLOAT_EQ(ground->Material()->GetFloat(ColoredGround::WallPositionZ()), 2.0f);
}
