/*
 * Drives the ground highlight of a map built by the template, ticking the routine runner by hand
 * and reading the result back from the ground's material. Both fades last 0.5 s and a tick is 0.1
 * s, so three ticks land mid-fade and seven are more than a whole fade. The material's colour and
 * area, IsShown and the number of running routines are checked together: the count tells a
 * finished or stopped fade from one still running.
 */
#include <gtest/gtest.h>

#include "unit/map/MapFixture.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"

using Vosk::Core::Runtime::VoskRoutineRunner;
using Vosk::Maps::Runtime::HighlightedGroundView;
using Vosk::Tests::MapFixture;

namespace {
struct HighlightFixture : MapFixture {
    // The base fixture has already built the map here, so the reference can be bound at once; it
    // requires the template to have wired a highlight view.
    HighlightFixture() : highlight(*map->HighlightedGroundView()) {}

    Vosk::Engine::Material& GroundMaterial() const {
        return *map->transform().Find("Ground")->gameObject().GetComponent<Vosk::Engine::MeshRenderer>()->material();
    }
    glm::vec4 Color() const { return GroundMaterial().GetColor(HighlightedGroundView::Color()); }
    glm::vec4 Area() const { return GroundMaterial().GetVector(HighlightedGroundView::HighlightedArea()); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) VoskRoutineRunner::Tick(0.1f);
    }

    HighlightedGroundView& highlight;
};
}  // namespace

TEST(HighlightedGroundView, StartsTransparentAndRemembersTheAuthoredColour) {
    HighlightFixture f;
    EXPECT_EQ(f.Color(), glm::vec4(0.0f));
    EXPECT_EQ(f.highlight.TargetColor(), f.layout.HighlightColor());
    EXPECT_FALSE(f.highlight.IsShown());
}

TEST(HighlightedGroundView, AnAreaFadesInToExactlyTheAuthoredColour) {
    HighlightFixture f;
    f.highlight.HighlightArea({-3, 3, -9, -5});
    EXPECT_EQ(f.Area(), glm::vec4(-3, 3, -9, -5));
    EXPECT_TRUE(f.highlight.IsShown());
    // 0.3 s of the 0.5 s fade, so the alpha must lie strictly between nothing and the target.
    f.Frames(3);
    EXPECT_GT(f.Color().w, 0.0f);
    EXPECT_LT(f.Color().w, f.highlight.TargetColor().w);
    // 0.7 s in total, past the end. The exact comparison demands that the fade ends on the target
    // itself and not merely near it.
    f.Frames(4);
    EXPECT_EQ(f.Color(), f.highlight.TargetColor());
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);
}

TEST(HighlightedGroundView, ANewAreaWhileShownMovesAtOnceWithoutFadingAgain) {
    HighlightFixture f;
    f.highlight.HighlightArea({-3, 3, -9, -5});
    f.Frames(7);
    f.highlight.HighlightArea({-1, 1, 2, 4});
    // No tick runs between the call and these checks, so the area has to be written inside
    // HighlightArea, and the zero count shows that no second fade was started.
    EXPECT_EQ(f.Area(), glm::vec4(-1, 1, 2, 4));
    EXPECT_EQ(f.Color(), f.highlight.TargetColor());
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);
}

TEST(HighlightedGroundView, EmptyAreasHideAShownHighlightAndDoNothingOtherwise) {
    // An area counts as empty when either pair has no extent: the first has 0 to 0 in x and y, the
    // second in z and w.
    for (const glm::vec4 empty : {glm::vec4(0, 0, 5, 9), glm::vec4(-3, 3, 0, 0)}) {
        HighlightFixture f;
        f.highlight.HighlightArea(empty);
        EXPECT_FALSE(f.highlight.IsShown());
        EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);

        f.highlight.HighlightArea({-3, 3, -9, -5});
        f.Frames(7);
        f.highlight.HighlightArea(empty);
        // IsShown turns false as soon as the area is emptied, while the colour and the object's
        // active state are checked only after the fade-out has had time to end.
        EXPECT_FALSE(f.highlight.IsShown());
        f.Frames(7);
        EXPECT_EQ(f.Color(), glm::vec4(0.0f));
        EXPECT_FALSE(f.highlight.gameObject().ActiveSelf());
    }
}

TEST(HighlightedGroundView, HidingHalfwayFadesOutFromWhereTheFadeInStood) {
    HighlightFixture f;
    f.highlight.HighlightArea({-3, 3, -9, -5});
    f.Frames(3);
    const float halfway = f.Color().w;
    f.highlight.Hide();
    f.Frames(1);
    // Comparing with the stored alpha after a single tick catches a fade-out that jumps back to
    // the full colour first.
    EXPECT_LT(f.Color().w, halfway);
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 1) << "the fade-in was stopped";
    f.Frames(6);
    EXPECT_EQ(f.Color(), glm::vec4(0.0f));

    f.highlight.HighlightArea({-3, 3, -9, -5});
    EXPECT_TRUE(f.highlight.gameObject().ActiveSelf()) << "showing again brings the object back";
}

TEST(HighlightedGroundView, HidingWhatIsNotShownDoesNothing) {
    HighlightFixture f;
    f.highlight.Hide();
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);
    EXPECT_TRUE(f.highlight.gameObject().ActiveSelf());
}
