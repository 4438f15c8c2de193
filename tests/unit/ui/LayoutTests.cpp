/*
 * Checks where layout groups and scroll views put their children, with expected positions worked
 * out by hand from sizes, padding and spacing. Each layout test builds a small tree, runs a frame
 * so that the layout takes effect, and compares rectangles through R and TopLeftInParent. The
 * scroll tests share ListScene, a 400 high viewport whose content hangs from its top edge, so that
 * the content's anchored y is the distance scrolled.
 */
#include <gtest/gtest.h>

#include "unit/ui/UITestScene.h"
#include "vosk/engine/ui/ContentSizeFitter.h"
#include "vosk/engine/ui/FontMetrics.h"
#include "vosk/engine/ui/LayoutElement.h"
#include "vosk/engine/ui/LayoutGroup.h"
#include "vosk/engine/ui/RectMask2D.h"
#include "vosk/engine/ui/ScrollRect.h"
#include "vosk/engine/ui/Text.h"

using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Tests::UITestScene;

namespace {
// Both overloads dereference the result directly, so the object must have a RectTransform.
RectTransform& R(GameObject* object) { return *RectTransform::Of(*object); }
RectTransform& R(Component* component) { return *RectTransform::Of(component->gameObject()); }

// The child's rectangle in its parent's space, pivot-independent: min x, max y.
glm::vec2 TopLeftInParent(RectTransform& child) {
    const UIRect r = child.Rect();
    const glm::vec2 local = glm::vec2(child.transform().LocalPosition());
    return {local.x + r.x, local.y + r.y + r.height};
}
}  // namespace

// A list that grows with its lines: each line as tall as its wrapped text.
TEST(Layout, AColumnStacksItsLinesAndGrowsToHoldThem) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    GameObject* list = ui.AddRect("list", canvas->transform(), {0, 0}, {400, 0});
    R(list).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // With anchor and pivot on the top edge the list grows downwards, and y is 0 at its top in its
    // own space. That is why the lines below have negative y values.
    R(list).SetPivot({0.5f, 1.0f});
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->padding = {10, 10, 20, 20};
    column->spacing = 5;
    column->childForceExpandHeight = false;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Text* first = ui.AddRect("first", list->transform(), {0, 0}, {0, 0})->AddComponent<Text>();
    first->text = "one line";
    first->fontSize = 30;
    Text* second = ui.AddRect("second", list->transform(), {0, 0}, {0, 0})->AddComponent<Text>();
    second->text = "a line long enough to wrap at this width";
    second->fontSize = 30;
    ui.Frame();

    const float line = FontMetrics::LineHeight(30);
    EXPECT_FLOAT_EQ(R(first).Size().x, 380.0f);
    EXPECT_FLOAT_EQ(R(first).Size().y, line);
    const float wrapped = static_cast<float>(second->Lines().size());
    // Makes sure the text really wraps; with a single line the height checks would say nothing
    // about wrapping.
    EXPECT_GE(wrapped, 2.0f);
    EXPECT_FLOAT_EQ(R(second).Size().y, wrapped * line);
    EXPECT_FLOAT_EQ(R(list).Size().y, 20 + line + 5 + wrapped * line + 20);
    // The list spans x from -200 to 200, so 10 of padding puts the left edge at -190, and 20 at
    // the top gives -20.
    EXPECT_EQ(TopLeftInParent(R(first)), glm::vec2(-190, -20));
    EXPECT_NEAR(TopLeftInParent(R(second)).y, -20 - line - 5, 1e-3f);
}

TEST(Layout, ARowGivesSpareRoomToTheFlexibleAndAlignsTheRest) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    GameObject* row = ui.AddRect("row", canvas->transform(), {0, 0}, {1000, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 20;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = ChildAlignment::MiddleCenter;
    // A flexible width of -1 earns no share of the spare room, while 1 does. The returned pointer
    // belongs to the scene and is good as long as the object lives.
    auto addTab = [&](const char* name, float width, float flexible) {
        auto* element = ui.AddRect(name, row->transform(), {0, 0}, {0, 0})->AddComponent<LayoutElement>();
        element->preferredWidth = width;
        element->preferredHeight = 60;
        element->flexibleWidth = flexible;
        return &R(element);
    };
    RectTransform* a = addTab("a", 200, -1);
    RectTransform* b = addTab("b", 200, -1);
    ui.Frame();
    // No one flexible: the 420 wide block sits in the middle.
    EXPECT_EQ(TopLeftInParent(*a), glm::vec2(-210, 30));
    // The block starts at -210, and one tab of 200 plus the gap of 20 leads to 10. Vertically, 60
    // centred in 100 puts the top at 30.
    EXPECT_FLOAT_EQ(TopLeftInParent(*b).x, 10);

    RectTransform* c = addTab("c", 100, 1);
    ui.Frame();
    // Tabs and gaps now need 200 + 20 + 200 + 20 + 100 = 540, so the third takes the other 460 and
    // becomes 560 wide. The row is then full, and the first tab starts at its left edge, -500,
    // whatever the alignment.
    EXPECT_FLOAT_EQ(c->Size().x, 100 + (1000 - 540));
    EXPECT_FLOAT_EQ(TopLeftInParent(*a).x, -500);
    EXPECT_FLOAT_EQ(TopLeftInParent(*c).x, -500 + 440);
}

TEST(Layout, IgnoredAndInactiveChildrenKeepTheirPlace) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    GameObject* column = ui.AddRect("column", canvas->transform(), {0, 0}, {300, 600});
    column->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    GameObject* badge = ui.AddRect("badge", column->transform(), {100, 100}, {40, 40});
    badge->AddComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* hidden = ui.AddRect("hidden", column->transform(), {0, 0}, {10, 10});
    hidden->SetActive(false);
    auto* line = ui.AddRect("line", column->transform(), {0, 0}, {0, 0})->AddComponent<LayoutElement>();
    line->preferredHeight = 50;
    ui.Frame();
    EXPECT_EQ(R(badge).AnchoredPosition(), glm::vec2(100, 100));
    EXPECT_EQ(R(hidden).Size(), glm::vec2(10, 10));
    // The line is the third child, yet it sits in the column's top left corner: neither the
    // ignored nor the inactive child takes up room before it.
    EXPECT_EQ(TopLeftInParent(R(line)), glm::vec2(-150, 300));
}

namespace {
struct ListScene {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* viewport = ui.AddImage("viewport", canvas->transform(), {0, 0}, {400, 400});
    GameObject* content = ui.AddRect("content", viewport->transform(), {0, 0}, {0, 100});
    ScrollRect* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    ListScene() {
        viewport->gameObject().AddComponent<RectMask2D>();
        // Anchors across the whole top edge make a size delta of zero width as wide as the
        // viewport. The position is set last because its meaning depends on the anchors and the
        // pivot.
        R(content).SetAnchors({0, 1}, {1, 1});
        R(content).SetPivot({0.5f, 1});
        R(content).SetAnchoredPosition({0, 0});
        scroll->content = &R(content);
        scroll->inertia = false;
    }
    float Offset() { return R(content).AnchoredPosition().y; }
};
}  // namespace

TEST(ScrollRect, ShortContentSitsAtTheTopAndCannotMove) {
    ListScene s;
    // The content is 100 high in a view of 400, so there is nothing to scroll. The frame pulls it
    // back to 0, which reads as the normalized position 1, the top.
    R(s.content).SetAnchoredPosition({0, -150});
    s.ui.Frame();
    EXPECT_FLOAT_EQ(s.Offset(), 0.0f);
    EXPECT_FLOAT_EQ(s.scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST(ScrollRect, LongContentScrollsWithinItsEnds) {
    ListScene s;
    R(s.content).SetSizeDelta({0, 1000});
    s.ui.Frame();
    s.scroll->SetVerticalNormalizedPosition(0.0f);
    // The range is 1000 - 400 = 600, with normalized 0 at the bottom and 0.5 at 300. The setter
    // works at once, without a frame; an offset of 900 set directly on the content is brought back
    // to 600 by the next frame.
    EXPECT_FLOAT_EQ(s.Offset(), 600.0f);
    s.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(s.Offset(), 300.0f);
    s.ui.Frame();
    R(s.content).SetAnchoredPosition({0, 900});
    s.ui.Frame();
    EXPECT_FLOAT_EQ(s.Offset(), 600.0f);
}

// The console's history: a line added this frame, and the list shows it.
TEST(ScrollRect, SentToTheBottomItStaysThereAfterTheListGrows) {
    ListScene s;
    R(s.content).SetSizeDelta({0, 1000});
    s.ui.Frame();
    R(s.content).SetSizeDelta({0, 1200});
    // No frame runs between the growth and this call, so the scroll view has to use the new
    // height: 1200 - 400 = 800, not the 600 of the frame before.
    s.scroll->SetVerticalNormalizedPosition(0.0f);
    s.ui.Frame();
    EXPECT_FLOAT_EQ(s.Offset(), 800.0f);
}
