/*
 * Paints one hand in two poses, resting and pressing, and stores them as two sprites of equal
 * size. Both come from the same painter, so the palm and the other fingers stay in place when one
 * sprite is swapped for the other.
 */
#include "content/Sprites/TutorialSprites.h"

#include "content/Sprites/SpriteArt.h"
#include "vosk/engine/ui/ShapePainter.h"
#include "vosk/engine/ui/SpriteAtlas.h"

namespace Vosk::Content::Runtime {
namespace {

using Engine::UI::ShapePainter;
using Engine::UI::SpriteAtlas;

// A hand pointing up with its fingertip at the top centre; pressing, the
// finger bends down a little and the touch ripples.
void Hand(ShapePainter& p, bool pressed) {
    const float tip = pressed ? 104.0f : 114.0f;
    // The first pass draws the whole hand dark and 6 thicker, the second draws it white on top.
    // That leaves an outline of 3 around the joined shape and no lines between fingers and palm.
    for (int pass = 0; pass < 2; ++pass) {
        const float grow = pass == 0 ? 6.0f : 0.0f;
        const glm::vec4 color = pass == 0 ? SpriteArt::OUTLINE : SpriteArt::WHITE;
        p.Line({60, 56}, {60, tip}, 20 + grow, color);
        p.Line({42, 54}, {24, 74}, 17 + grow, color);
        // A line thickens to both sides by itself, but a rectangle grows from its corner, so it is
        // moved back by half: the dark pass uses {33, 7, 58, 62}.
        p.FillRoundedRect({36 - grow / 2, 10 - grow / 2, 52 + grow, 56 + grow}, 17, color);
        for (float x : {72.0f, 84.0f}) p.Line({x, 56}, {x, 68}, 14 + grow, color);
    }
    p.FillRoundedRect({44, 4, 40, 10}, 4, SpriteArt::Hex(0x3D8BFF));
    // The ripple follows the lowered fingertip, with its centre at y 106.
    if (pressed) p.Ring({60, tip + 2}, 16, 4, SpriteArt::Hex(0xFFFFFF, 0.85f));
}

}  // namespace

std::shared_ptr<SpriteAtlas> TutorialSprites::MakeAtlas() {
    auto atlas = std::make_shared<SpriteAtlas>("ATL_Tutorial", 512);
    atlas->Add("ICN_Pointer", 128, 128, [](ShapePainter& p) { Hand(p, false); });
    atlas->Add("ICN_PointerClicked", 128, 128, [](ShapePainter& p) { Hand(p, true); });
    return atlas;
}

}  // namespace Vosk::Content::Runtime
