/*
 * Prepares the drop, meteor and tornado views for tests on a small map with round numbers. The
 * constructor fills the settings from JSON, registers the templates built from them and passes
 * settings, wall and highlighted ground to the views' static setup, so this must happen before a
 * view is created. Tests then move the wall or step time through the helpers.
 */
#pragma once
#include "content/MagicTemplates.h"
#include "features/Magic/Views/DropMagicView.h"
#include "features/Magic/Views/DropMagicViewSettings.h"
#include "features/Magic/Views/MagicViewLook.h"
#include "features/Magic/Views/MeteorView.h"
#include "features/Magic/Views/MeteorViewSettings.h"
#include "features/Magic/Views/TornadoView.h"
#include "features/Magic/Views/TornadoViewSettings.h"
#include "support/RecordFromJson.h"
#include "unit/map/MapFixture.h"
#include "vosk/engine/Time.h"

namespace Vosk::Tests {

// The three magic views on the test lane (wall at z 0): x from -5 to 5, the own side from
// z -10, the other side up to z 10, a margin of 2 past the wall for the drop view.
struct MagicViewFixture : MapFixture {
    MagicViewFixture() {
        ReadRecord(drop, R"({"_template": "PFB_TestDrop", "_sqrRange": 4, "_rangeCircleVertexCount": 12,
            "_rangeCircleYPosition": 0.1, "_minX": -5, "_maxX": 5, "_minZ": -10, "_maxZ": 10, "_wallOffset": 2,
            "_insideColor": [0, 1, 0, 1], "_outsideColor": [1, 0, 0, 1]})");
        // The meteor and tornado records give no lower z, because their area begins at the wall
        // itself; only the drop view has a full z range and an offset.
        ReadRecord(meteor, R"({"_template": "PFB_TestMeteor", "_sqrRange": 6.25, "_dropDuration": 1,
            "_rangeCircleVertexCount": 16, "_minX": -5, "_maxX": 5, "_maxZ": 10,
            "_insideColor": [1, 0.5, 0, 1], "_outsideColor": [1, 0, 0, 1]})");
        ReadRecord(tornado, R"({"_template": "PFB_TestTornado", "_sqrRange": 4, "_speed": 2,
            "_rangeCircleVertexCount": 16, "_minX": -5, "_maxX": 5, "_maxZ": 10,
            "_insideColor": [0, 0, 1, 1], "_outsideColor": [1, 0, 0, 1]})");
        Content::Runtime::RegisterMagicTemplates(drop, meteor, tornado, look);
        // The views get the addresses of this fixture's records, so a test can still change a
        // record before it creates a view.
        Magic::Runtime::DropMagicView::InitStatic(&drop);
        Magic::Runtime::MeteorView::InitStatic(&meteor);
        Magic::Runtime::TornadoView::InitStatic(&tornado);
        Engine::Transform* wallTransform = &wall->transform();
        Maps::Runtime::HighlightedGroundView* highlight = map->HighlightedGroundView();
        Magic::Runtime::DropMagicView::Init(wallTransform, highlight);
        Magic::Runtime::MeteorView::Init(wallTransform, highlight);
        Magic::Runtime::TornadoView::SetWallTransform(wallTransform);
        Magic::Runtime::TornadoView::SetHighlightedGroundView(highlight);
    }

    // Only z changes. A view's rectangle takes the new wall position at its next SetPosition, not
    // here.
    void MoveWallTo(float z) { wall->transform().SetPosition({0.0f, 1.0f, z}); }
    // One frame of the scene and the timers.
    void Frame(float dt = 1.0f / 60.0f) {
        // The delta is set before the scene and the routines run, so both use the same step. The
        // tick service isn't run here.
        Engine::Time::Advance(dt);
        scene.Update();
        Core::Runtime::VoskRoutineRunner::Tick(Engine::Time::DeltaTime());
    }
    // The time that passes is count times dt, so 4 frames of 0.25 make one second.
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    Magic::Runtime::DropMagicViewSettings drop;
    Magic::Runtime::MeteorViewSettings meteor;
    Magic::Runtime::TornadoViewSettings tornado;
    Magic::Runtime::MagicViewLook look;
};

}  // namespace Vosk::Tests
