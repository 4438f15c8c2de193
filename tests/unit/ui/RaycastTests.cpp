/*
 * Checks which UI objects a screen point hits and in what order they are reported. A test builds
 * canvases and images through UITestScene, then HitsAt lays them out, casts the point through the
 * event system and turns the results into names, frontmost first. The last test moves the pointer
 * and runs whole frames instead. Sizes are in canvas units but points are in pixels, so a size
 * must be halved before it is compared with a point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "unit/ui/UITestScene.h"
#include "vosk/engine/ui/CanvasGroup.h"
#include "vosk/engine/ui/RectMask2D.h"

using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Tests::SCREEN_CENTRE;
using Vosk::Tests::UITestScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
std::vector<std::string> HitsAt(UITestScene& ui, const glm::vec2& point) {
    // The callers run no frame of their own, so this is what brings rectangles they have just
    // changed to their screen places before the cast.
    Canvas::ForceUpdateCanvases();
    std::vector<RaycastResult> results;
    ui.system->RaycastAll(point, results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results) names.push_back(r.gameObject->Name());
    return names;
}
}  // namespace

TEST(Raycast, WhatDrawsLaterIsHitFirst) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* back = ui.AddImage("back", canvas->transform(), {0, 0}, {400, 400});
    ui.AddImage("front", canvas->transform(), {0, 0}, {200, 200});
    ui.AddImage("child", back->transform(), {0, 0}, {100, 100});
    // back is drawn first, then its child, then its later sibling front; hits come in the reverse
    // of that order. A child therefore lies behind its parent's later siblings.
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE), ElementsAre("front", "child", "back"));
}

TEST(Raycast, HigherCanvasOrdersAreHitFirstWhateverTheirAge) {
    UITestScene ui;
    Canvas* top = ui.AddCanvas("top", 10);
    Canvas* bottom = ui.AddCanvas("bottom", 0);
    ui.AddImage("onTop", top->transform(), {0, 0}, {100, 100});
    ui.AddImage("below", bottom->transform(), {0, 0}, {100, 100});
    // top was made first, so age alone would put it behind; its order of 10 against 0 decides.
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE), ElementsAre("onTop", "below"));
}

// The tutorial lifts a button above its dimming overlay by giving it a canvas
// of its own with a high order; without a raycaster of its own it is not hit.
TEST(Raycast, ANestedCanvasWithItsOwnOrderNeedsARaycaster) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* target = ui.AddImage("target", canvas->transform(), {0, 0}, {100, 100});
    ui.AddImage("overlay", canvas->transform(), {0, 0}, {1080, 1920});
    auto* lifted = target->gameObject().AddComponent<Canvas>();
    lifted->SetOverrideSorting(true);
    lifted->SetSortingOrder(10000);
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE), ElementsAre("overlay"));
    target->gameObject().AddComponent<GraphicRaycaster>();
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE), ElementsAre("target", "overlay"));
    lifted->SetOverrideSorting(false);
    // Without the override, target falls back to its place in the hierarchy, where the later
    // overlay covers it. It is still listed once, although it keeps its own raycaster inside a
    // canvas that has one too.
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE), ElementsAre("overlay", "target"));
}

TEST(Raycast, WhatIsHiddenOrLetThroughIsNotHit) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    ui.AddImage("base", canvas->transform(), {0, 0}, {600, 600});
    ui.AddImage("passThrough", canvas->transform(), {0, 0}, {100, 100})->raycastTarget = false;
    ui.AddImage("disabled", canvas->transform(), {0, 0}, {100, 100})->SetEnabled(false);
    ui.AddImage("inactive", canvas->transform(), {0, 0}, {100, 100})->gameObject().SetActive(false);
    Image* group = ui.AddImage("inLetThroughGroup", canvas->transform(), {0, 0}, {100, 100});
    group->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Image* faded = ui.AddImage("inFadedGroup", canvas->transform(), {0, 0}, {100, 100});
    faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.0f;
    // An alpha of 0 does not stop hits, whereas blocksRaycasts = false does. inFadedGroup was
    // added last, so it comes before base.
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE), ElementsAre("inFadedGroup", "base"));
    ui.AddCanvas("unhittable", 5, false);
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE), ElementsAre("inFadedGroup", "base"));
}

TEST(Raycast, AMaskCutsWhereItsChildrenCanBeHit) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    GameObject* viewport = ui.AddRect("viewport", canvas->transform(), {0, 0}, {200, 200});
    viewport->AddComponent<RectMask2D>();
    ui.AddImage("row", viewport->transform(), {0, 0}, {200, 1000});
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE), ElementsAre("row"));
    // The row reaches 250 pixels up from the centre, so 120 would hit it if it were not cut; the
    // viewport's 200 units reach only 50 pixels.
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE + glm::vec2(0, 120)), IsEmpty());
}

TEST(Raycast, ARotatedRectangleIsHitOnlyWhereItIs) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* bar = ui.AddImage("bar", canvas->transform(), {0, 0}, {400, 40});
    bar->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // The bar is 200 × 20 pixels and the quarter turn stands it upright: 90 up is within its reach
    // of 100, 90 to the right is past its reach of 10. Testing the unturned rectangle would swap
    // the two answers.
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE + glm::vec2(0, 90)), ElementsAre("bar"));
    EXPECT_THAT(HitsAt(ui, SCREEN_CENTRE + glm::vec2(90, 0)), IsEmpty());
}

TEST(Raycast, ThePointerKnowsWhenItIsOverTheUI) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    ui.AddImage("button", canvas->transform(), {0, 0}, {100, 100});
    Input::Move(SCREEN_CENTRE);
    // The event system takes in the moved pointer during a frame, so each Move needs one before
    // the pointer is asked about.
    ui.Frame();
    EXPECT_TRUE(ui.system->IsPointerOverGameObject());
    EXPECT_EQ(ui.system->Pointer().pointerCurrentRaycast.Layer(), UI_LAYER);
    // The button covers x 245 to 295 and y 455 to 505 in pixels, far from this corner.
    Input::Move({10.0f, 10.0f});
    ui.Frame();
    EXPECT_FALSE(ui.system->IsPointerOverGameObject());
}
