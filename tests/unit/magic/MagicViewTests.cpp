/*
 * Checks the three player-dragged magic views: where each may be dropped, what the ground and the
 * range circle show, and what follows a drop. A test creates a view through its static Create,
 * moves it with SetPosition, which is also when the allowed area and the highlight are worked out,
 * and then reads the result or calls Drop. Meteor and tornado tests go on stepping frames to
 * follow the fall or the wandering. Where a view may disappear, it is held in a Ref that turns
 * false once the object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "features/Map/HighlightedGroundView.h"
#include "unit/magic/MagicViewFixture.h"
#include "vosk/engine/LineRenderer.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"

using Vosk::Cards::Runtime::CardType;
using Vosk::Magic::Runtime::DropMagicView;
using Vosk::Magic::Runtime::MeteorView;
using Vosk::Magic::Runtime::TornadoView;
using Vosk::Tests::MagicViewFixture;

namespace {

// Heal and Sniper are the same view class created with different card types, which is what gives
// them different rectangles.
enum class Kind { Heal, Sniper, Meteor, Tornado };

// Whether the player's point is allowed and which rectangle the ground shows, for one view.
struct Probe {
    bool inside;
    glm::vec4 area;
    bool shown;
};

// Creates a view for the player, moves it and reads its state without dropping it. SetPosition has
// to come before the reads, as the inside flag and the rectangle are updated there.
Probe ProbeAt(MagicViewFixture& f, Kind kind, glm::vec3 point) {
    switch (kind) {
        case Kind::Heal:
        case Kind::Sniper: {
            DropMagicView* view = DropMagicView::Create(true, kind == Kind::Heal ? CardType::DRAG_DROP : CardType::OFFENSIVE);
            view->SetPosition(point);
            return {view->IsInside(), view->DropArea(), f.map->HighlightedGroundView()->IsShown()};
        }
        case Kind::Meteor: {
            MeteorView* view = MeteorView::Create(true);
            view->SetPosition(point);
            return {view->IsInside(), view->DropArea(), f.map->HighlightedGroundView()->IsShown()};
        }
        case Kind::Tornado: {
            TornadoView* view = TornadoView::Create(true);
            view->SetPosition(point);
            return {view->IsInside(), view->DropArea(), f.map->HighlightedGroundView()->IsShown()};
        }
    }
    // Reached only for a value outside the enum; the empty result has a zero area and false flags.
    return {};
}

// Reads the rectangle back from the ground's material, so it shows what really reached the map and
// not just what the view reports.
glm::vec4 GroundArea(const MagicViewFixture& f) {
    return f.map->transform()
        .Find("Ground")
        ->gameObject()
        .GetComponent<Vosk::Engine::MeshRenderer>()
        ->material()
        ->GetVector(Vosk::Maps::Runtime::HighlightedGroundView::HighlightedArea());
}

}  // namespace

// Every bound is included; own-side cards reach 2 past the wall at z 0, cards against the
// other side start 2 before it, so both may be dropped in the band between.
TEST(MagicViewArea, EachViewAllowsItsRectangleWithItsBoundsAndHighlightsIt) {
    struct Case {
        Kind kind;
        glm::vec3 point;
        bool inside;
        glm::vec4 area;
    };
    // The order is lowest x, highest x, lowest z, highest z. With the wall at 0 and an offset of
    // 2, the own side ends at 0 + 2 = 2 and the offensive area starts at 0 - 2 = -2.
    const glm::vec4 own(-5, 5, -10, 2), offensive(-5, 5, -2, 10), beyond(-5, 5, 0, 10);
    const Case cases[] = {
        {Kind::Heal, {5, 0, 0}, true, own},           {Kind::Heal, {5.01f, 0, 0}, false, own},
        {Kind::Heal, {-5, 0, -10}, true, own},        {Kind::Heal, {0, 0, -10.01f}, false, own},
        {Kind::Heal, {0, 0, 2}, true, own},           {Kind::Heal, {0, 0, 2.01f}, false, own},
        {Kind::Heal, {0, 0, -2}, true, own},          {Kind::Sniper, {0, 0, -2}, true, offensive},
        {Kind::Sniper, {0, 0, 2}, true, offensive},   {Kind::Sniper, {0, 0, -2.01f}, false, offensive},
        {Kind::Sniper, {0, 0, 10}, true, offensive},  {Kind::Sniper, {0, 0, 10.01f}, false, offensive},
        {Kind::Sniper, {-6, 0, 5}, false, offensive}, {Kind::Meteor, {0, 0, 0}, true, beyond},
        {Kind::Meteor, {0, 0, -0.01f}, false, beyond}, {Kind::Meteor, {5, 0, 10}, true, beyond},
        {Kind::Tornado, {0, 0, 0}, true, beyond},     {Kind::Tornado, {0, 0, -0.01f}, false, beyond},
        {Kind::Tornado, {-5, 0, 10}, true, beyond},   {Kind::Tornado, {-5.01f, 0, 10}, false, beyond},
    };
    for (const Case& c : cases) {
        // Each case gets its own map, so a highlight left by an earlier view can't make a later
        // case pass.
        MagicViewFixture f;
        const Probe probe = ProbeAt(f, c.kind, c.point);
        const std::string label = "kind " + std::to_string(static_cast<int>(c.kind)) + " at " +
                                  std::to_string(c.point.x) + ", " + std::to_string(c.point.z);
        EXPECT_EQ(probe.inside, c.inside) << label;
        EXPECT_EQ(probe.area, c.area) << label;
        EXPECT_TRUE(probe.shown) << label;
        EXPECT_EQ(GroundArea(f), c.area) << label;
    }
}

TEST(MagicViewArea, TheRectangleAndTheHighlightFollowTheWallAtTheNextPositionUpdate) {
    MagicViewFixture f;
    DropMagicView* view = DropMagicView::Create(true, CardType::DRAG_DROP);
    // The own side ends at 0 + 2 = 2, so z 3 is outside.
    view->SetPosition({0, 0, 3});
    EXPECT_FALSE(view->IsInside());
    f.MoveWallTo(4.0f);
    EXPECT_FALSE(view->IsInside()) << "nothing changes until the finger moves";
    // The point is the same but the wall stands at 4, so the limit is now 4 + 2 = 6 and z 3 is
    // allowed.
    view->SetPosition({0, 0, 3});
    EXPECT_TRUE(view->IsInside());
    EXPECT_EQ(view->DropArea(), glm::vec4(-5, 5, -10, 6));
    EXPECT_EQ(GroundArea(f), glm::vec4(-5, 5, -10, 6));
}

TEST(MagicViewArea, TheCircleIsColouredByWhetherThePointIsAllowed) {
    MagicViewFixture f;
    DropMagicView* view = DropMagicView::Create(true, CardType::DRAG_DROP);
    auto* line = view->gameObject().GetComponent<Vosk::Engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // The fixture's record asks for 12 points; each lies at the root of the squared range, sqrt(4)
    // = 2, and at the height of 0.1.
    ASSERT_EQ(line->PositionCount(), 12);
    for (const glm::vec3& p : line->Positions()) {
        EXPECT_NEAR(std::hypot(p.x, p.z), 2.0f, 1e-5f);
        EXPECT_FLOAT_EQ(p.y, 0.1f);
    }
    EXPECT_FALSE(line->useWorldSpace) << "the circle travels with the view";
    // With the limit at 2 past the wall, z -4 is allowed and takes the inside colour, while z 6
    // below is too far and takes the outside one.
    view->SetPosition({0, 0, -4});
    EXPECT_EQ(line->material()->GetColor("_Color"), glm::vec4(0, 1, 0, 1));
    view->SetPosition({0, 0, 6});
    EXPECT_EQ(line->material()->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    // The first point lies on the x axis at (2, 0.1, 0) in the view's own space; adding the view's
    // position (0, 0, 6) gives the world point.
    EXPECT_EQ(line->WorldPositions()[0], glm::vec3(2.0f, 0.1f, 6.0f));
}

TEST(MagicViewArea, AViewMadeForTheOpponentIsAlwaysInsideWithNoCircleAndNoHighlight) {
    MagicViewFixture f;
    MeteorView* meteor = MeteorView::Create(false);
    // For the player this point would be refused, as a meteor's area starts at the wall; a view
    // for the opponent accepts it.
    meteor->SetPosition({0, 0, -9});
    EXPECT_TRUE(meteor->IsInside());
    EXPECT_FALSE(meteor->gameObject().GetComponent<Vosk::Engine::LineRenderer>()->Enabled());
    TornadoView* tornado = TornadoView::Create(false);
    tornado->SetPosition({0, 0, 9});
    EXPECT_TRUE(tornado->IsInside());
    EXPECT_FALSE(tornado->gameObject().GetComponent<Vosk::Engine::LineRenderer>()->Enabled());
    EXPECT_FALSE(f.map->HighlightedGroundView()->IsShown());
}

TEST(MagicViewDrop, ADropHidesTheHighlightRemovesTheViewAndAnswersWhetherItCounts) {
    for (const bool inside : {true, false}) {
        MagicViewFixture f;
        // Drop removes the view, so a plain pointer couldn't be checked afterwards; the Ref can be
        // asked whether its object still exists.
        Vosk::Engine::Ref<DropMagicView> view = DropMagicView::Create(true, CardType::OFFENSIVE);
        // An offensive card may go from z -2 to 10, so 5 counts and -5 doesn't.
        view->SetPosition({0, 0, inside ? 5.0f : -5.0f});
        EXPECT_EQ(view->Drop(), inside);
        // No frame has run since the drop: view and highlight are gone as soon as Drop returns,
        // whether or not it counted.
        EXPECT_FALSE(view);
        EXPECT_FALSE(f.map->HighlightedGroundView()->IsShown());
    }
}

TEST(MagicViewDrop, AMeteorFallsForItsDurationThenStrikesWhereItWasDroppedAndGoes) {
    MagicViewFixture f;
    Vosk::Engine::Ref<MeteorView> view = MeteorView::Create(true);
    const glm::vec3 target(1, 0, 5);
    view->SetPosition(target);
    // A copy of the hanging position, taken before the drop, because the meteor's transform moves
    // during the fall.
    const glm::vec3 hung = view->MeteorTransform()->Position();
    int strikes = 0;
    glm::vec3 struck(0.0f);
    float range = 0.0f;
    ASSERT_TRUE(view->Drop([&](glm::vec3 at, float sqrRange, bool isPlayer) {
        ++strikes;
        struck = at;
        range = sqrRange;
        EXPECT_TRUE(isPlayer);
    }));
    // Half a second of the one-second fall: the meteor must be nearer to its target but may not
    // strike yet.
    f.Frames(2, 0.25f);
    EXPECT_EQ(strikes, 0);
    EXPECT_LT(glm::distance(view->MeteorTransform()->Position(), target), glm::distance(hung, target));
    // This brings the total to 1.5 s, past the end of the fall. The count must be exactly one even
    // though frames go on after the strike.
    f.Frames(4, 0.25f);
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(struck, target);
    EXPECT_EQ(range, 6.25f);
    EXPECT_FALSE(view);
}

TEST(MagicViewDrop, AMeteorOutsideItsAreaGoesAtOnceAndNeverStrikes) {
    MagicViewFixture f;
    Vosk::Engine::Ref<MeteorView> view = MeteorView::Create(true);
    view->SetPosition({0, 0, -3});
    int strikes = 0;
    EXPECT_FALSE(view->Drop([&](glm::vec3, float, bool) { ++strikes; }));
    EXPECT_FALSE(view);
    // Two seconds, twice the duration of a fall, so a strike that had been started by mistake
    // would have happened by now.
    f.Frames(8, 0.25f);
    EXPECT_EQ(strikes, 0);
}

TEST(MagicViewDrop, AMeteorWhoseMapGoesMidFallNeverStrikes) {
    MagicViewFixture f;
    MeteorView* view = MeteorView::Create(true);
    view->SetPosition({0, 0, 5});
    int strikes = 0;
    view->Drop([&](glm::vec3, float, bool) { ++strikes; });
    f.Frames(2, 0.25f);
    // The map goes after 0.5 s, in the middle of the fall. The six further frames take the total
    // to 2 s, well past the moment of the strike.
    f.scene.Destroy(&f.map->gameObject());
    f.Frames(6, 0.25f);
    EXPECT_EQ(strikes, 0);
}

TEST(TornadoViewWander, TheTornadoShowsItsSidesLookStartsMidSideAndWandersThere) {
    for (const bool isPlayer : {true, false}) {
        MagicViewFixture f;
        TornadoView* view = TornadoView::Create(isPlayer);
        EXPECT_EQ(view->transform().Find("YourTornado")->gameObject().ActiveSelf(), isPlayer);
        EXPECT_EQ(view->transform().Find("EnemyTornado")->gameObject().ActiveSelf(), !isPlayer);
        // The middle of the side: z runs from 0 to 10 for the player, which gives 5, and the
        // opponent's side mirrors it at -5.
        EXPECT_EQ(view->transform().Position(), glm::vec3(0, 0, isPlayer ? 5.0f : -5.0f));
        EXPECT_TRUE(view->IsDropped()) << "it wanders from the moment it is made";
        // 600 frames are 10 seconds. At a speed of 2 that allows up to 20 units of travel, twice
        // the width of the area, and the bounds are checked after every frame.
        for (int i = 0; i < 600; ++i) {
            f.Frame();
            const glm::vec3 p = view->transform().Position();
            ASSERT_LE(std::abs(p.x), 5.0f);
            ASSERT_TRUE(isPlayer ? (p.z >= 0.0f && p.z <= 10.0f) : (p.z <= 0.0f && p.z >= -10.0f)) << p.z;
        }
    }
}

TEST(TornadoViewWander, ATornadoCloseEnoughToItsTargetTurnsToANewOneOnTheSameFrame) {
    MagicViewFixture f;
    TornadoView* view = TornadoView::Create(true);
    const glm::vec3 at = view->transform().Position();
    // One frame moves it 2/60 of a unit: from 0.3 away it ends 0.27 away, within the 0.1 squared.
    view->SetCurrentTarget(at + glm::vec3(0.3f, 0.0f, 0.0f));
    f.Frame();
    // About 0.267 remains after the step, and its square is about 0.071, below 0.1, so a new
    // target must have been chosen already.
    EXPECT_NE(view->CurrentTarget(), at + glm::vec3(0.3f, 0.0f, 0.0f));
    // Nearly 3 units away, the tornado stays far outside the turning distance, so the target must
    // survive the frame and the step must be the full 2/60.
    view->SetCurrentTarget(at + glm::vec3(3.0f, 0.0f, 0.0f));
    const glm::vec3 before = view->transform().Position();
    f.Frame();
    EXPECT_EQ(view->CurrentTarget(), at + glm::vec3(3.0f, 0.0f, 0.0f));
    EXPECT_NEAR(glm::distance(view->transform().Position(), before), 2.0f / 60.0f, 1e-4f);
}

TEST(TornadoViewWander, ATornadoStopsWanderingOnceTheWallIsGoneAndDestroyingTwiceIsHarmless) {
    MagicViewFixture f;
    Vosk::Engine::Ref<TornadoView> view = TornadoView::Create(false);
    // The position is read after the wall is gone and must be exactly the same one frame later.
    f.scene.Destroy(&f.wall->gameObject());
    const glm::vec3 at = view->transform().Position();
    f.Frame();
    EXPECT_EQ(view->transform().Position(), at);
    // The view can still be reached after both calls and reports itself destroyed; the Ref is
    // checked for being empty only after the next frame.
    view->Destroy();
    view->Destroy();
    EXPECT_TRUE(view->IsDestroyed());
    f.Frame();
    EXPECT_FALSE(view);
}

TEST(TornadoViewDrop, AnAllowedDropKeepsTheTornadoAndSaysWhere) {
    MagicViewFixture f;
    Vosk::Engine::Ref<TornadoView> view = TornadoView::Create(true);
    view->SetPosition({2, 0, 4});
    glm::vec3 heard(0.0f);
    EXPECT_TRUE(view->Drop([&](glm::vec3 at) { heard = at; }));
    EXPECT_EQ(heard, glm::vec3(2, 0, 4));
    // Unlike the other views, an accepted tornado stays in the scene and only loses its circle and
    // the highlight.
    EXPECT_TRUE(view);
    EXPECT_FALSE(view->gameObject().GetComponent<Vosk::Engine::LineRenderer>()->Enabled());
    EXPECT_FALSE(f.map->HighlightedGroundView()->IsShown());
    // The same view is moved to its own side of the wall, where z is below 0, so this second drop
    // is refused and removes it.
    view->SetPosition({2, 0, -4});
    EXPECT_FALSE(view->Drop(nullptr));
    EXPECT_FALSE(view);
}

TEST(MagicViewTemplates, ATemplateThatIsNoViewOfItsKindGivesNoViewAndSaysWhich) {
    MagicViewFixture f;
    Vosk::Engine::Log::SetEcho(false);
    // This template makes a plain object without a meteor view on it, so Create finds nothing of
    // its kind to return.
    Vosk::Engine::Templates::Register("PFB_NotAView", [](Vosk::Engine::Scene& s) { return s.CreateGameObject("x"); });
    // The record is changed after the fixture handed its address to the view class, so the next
    // Create uses the new template name.
    Vosk::Tests::ReadRecord(f.meteor, R"({"_template": "PFB_NotAView"})");
    EXPECT_EQ(MeteorView::Create(true), nullptr);
    bool logged = false;
    // Searches all kept lines, since others may have been logged before; the message has to name
    // the template.
    for (const auto& line : Vosk::Engine::Log::Lines()) logged |= line.text.find("PFB_NotAView") != std::string::npos;
    EXPECT_TRUE(logged);
}
