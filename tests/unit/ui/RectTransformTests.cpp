/*
 * Checks how anchors, pivot, anchored position and size delta become a rectangle on screen, and
 * what stays fixed when a parent, a transform or the screen changes. The first tests use a bare
 * Scene with a 400 × 200 parent around the origin, so expected values can be worked out from its
 * edges at ±200 and ±100. The last two use UITestScene, where a root canvas adds its scale and
 * needs a layout pass or a frame before its rectangles can be read.
 */
#include <gtest/gtest.h>

#include "unit/ui/UITestScene.h"
#include "vosk/engine/ui/RectTransform.h"

using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Tests::UITestScene;

namespace {

void ExpectRect(const UIRect& actual, const UIRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A 400 × 200 parent centred on the origin, not scaled: world = its own space.
RectTransform* Parent(Scene& scene) {
    auto* parent = scene.CreateGameObject("parent")->AddComponent<RectTransform>();
    parent->SetSizeDelta({400.0f, 200.0f});
    return parent;
}

struct PlacementCase {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UIRect expected;
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class Placement : public ::testing::TestWithParam<PlacementCase> {};

}  // namespace

// The size is the anchors' span of the parent plus sizeDelta. The pivot then sits at
// anchoredPosition from the anchors, and the rectangle's lower left corner is the pivot minus its
// share of the size.
TEST_P(Placement, AnchorsPivotPositionAndSizeGiveTheRectangle) {
    const PlacementCase& c = GetParam();
    Scene scene;
    RectTransform* parent = Parent(scene);
    auto* child = scene.CreateGameObject("child", &parent->transform())->AddComponent<RectTransform>();
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(child->ScreenRect(), c.expected);
}

// For topBar the anchors span the full width at the top edge, y = 100. The size is 400 + 0 by 0 +
// 80, and the pivot on the upper edge sits at 100 - 10 = 90, so the rectangle starts at y = 90 -
// 80 = 10. For rightEdge the right side is at 200 - 8 = 192 and the left at 192 - 60 = 132.
INSTANTIATE_TEST_SUITE_P(
    RectTransform, Placement,
    ::testing::Values(
        PlacementCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5, 100, 50}},
        PlacementCase{"bottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {-195, -95, 100, 50}},
        PlacementCase{"stretchedWithMargin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}},
        PlacementCase{"topBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}, {-200, 10, 400, 80}},
        PlacementCase{"rightEdge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {60, 40}, {132, -20, 60, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    Scene scene;
    RectTransform* parent = Parent(scene);
    auto* corner = scene.CreateGameObject("corner", &parent->transform())->AddComponent<RectTransform>();
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({-10, -10});
    parent->SetSizeDelta({600.0f, 300.0f});
    // The parent's upper right corner is now (300, 150). Ten units in from it is (290, 140), and
    // the 50 × 50 size hangs down and left from there.
    ExpectRect(corner->ScreenRect(), {240, 90, 50, 50});
    EXPECT_EQ(corner->AnchoredPosition(), glm::vec2(-10, -10));
}

// Views move UI objects through their Transform (a card flying in, a knob
// sliding); that place must stick, also when the parent resizes later.
TEST(RectTransform, APlaceSetThroughTheTransformIsKept) {
    Scene scene;
    RectTransform* parent = Parent(scene);
    auto* child = scene.CreateGameObject("child", &parent->transform())->AddComponent<RectTransform>();
    child->SetAnchors({0, 0}, {0, 0});
    child->SetSizeDelta({20, 20});
    child->transform().SetPosition({30.0f, 40.0f, 0.0f});
    // The place is world space and the anchor is the parent's lower left corner, (-200, -100): 30
    // + 200 = 230 and 40 + 100 = 140.
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(230, 140));
    parent->SetSizeDelta({600.0f, 300.0f});
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(230, 140));
    // The corner moved to (-300, -150) and the child went with it; the last 10 is half its size,
    // as its pivot is in the middle.
    ExpectRect(child->ScreenRect(), {-300 + 230 - 10, -150 + 140 - 10, 20, 20});
}

TEST(RectTransform, AnObjectPutUnderAParentKeepsItsAnchoredPosition) {
    Scene scene;
    RectTransform* parent = Parent(scene);
    auto* child = scene.CreateGameObject("loose")->AddComponent<RectTransform>();
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({15, 25});
    // With false the object keeps its local layout values and not its world place, so it lands at
    // (-200 + 15, -100 + 25).
    child->transform().SetParent(&parent->transform(), false);
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(15, 25));
    EXPECT_EQ(glm::vec2(child->transform().Position()), glm::vec2(-185, -75));
}

TEST(RectTransform, ARootCanvasScalesTheReferenceResolutionToTheScreen) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    GameObject* full = ui.AddRect("full", canvas->transform(), {0, 0}, {0, 0});
    RectTransform::Of(*full)->Stretch();
    GameObject* button = ui.AddRect("button", canvas->transform(), {0, -480}, {200, 100});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    // The canvas keeps its size in reference units; only the scale factor takes up the smaller
    // screen.
    EXPECT_EQ(RectTransform::Of(canvas->gameObject())->Size(), glm::vec2(1080, 1920));
    ExpectRect(RectTransform::Of(*full)->ScreenRect(), {0, 0, 540, 960});
    // The centre is (270, 480 - 480 × 0.5) = (270, 240) in pixels and the size 100 × 50, which
    // puts the lower left corner at (220, 215).
    ExpectRect(RectTransform::Of(*button)->ScreenRect(), {220, 215, 100, 50});

    // Now one unit is one pixel. The screen size outlives this test's scene, but UITestScene's
    // constructor sets it anew.
    Screen::SetSize(1080, 1920);
    Canvas::ForceUpdateCanvases();
    ExpectRect(RectTransform::Of(*full)->ScreenRect(), {0, 0, 1080, 1920});
    ExpectRect(RectTransform::Of(*button)->ScreenRect(), {440, 430, 200, 100});
}

TEST(RectTransform, DimensionChangesAreReportedOncePerChange) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    GameObject* panel = ui.AddRect("panel", canvas->transform(), {0, 0}, {0, 0});
    RectTransform::Of(*panel)->Stretch();
    // Lets the first layout happen before the handler is attached, so that it is not counted as a
    // change.
    ui.Frame();
    int changes = 0;
    RectTransform::Of(*panel)->OnDimensionsChanged() += [&] { ++changes; };
    ui.Frame();
    ui.Frame();
    EXPECT_EQ(changes, 0);
    // Another height for the same width changes the canvas's shape and, through the stretched
    // anchors, the panel's size. The second frame shows that a settled layout does not report
    // again.
    Screen::SetSize(540, 1170);
    ui.Frame();
    ui.Frame();
    EXPECT_EQ(changes, 1);
}
