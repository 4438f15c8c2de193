/*
 * Makes the atlas of plain white shapes from small drawing lambdas that capture nothing.
 */
#include "content/Sprites/CommonSprites.h"

#include "content/Sprites/SpriteArt.h"
#include "vosk/engine/ui/ShapePainter.h"
#include "vosk/engine/ui/SpriteAtlas.h"

namespace Vosk::Content::Runtime {

using Engine::UI::ShapePainter;
using Engine::UI::SpriteAtlas;

std::shared_ptr<SpriteAtlas> CommonSprites::MakeAtlas() {
    auto atlas = std::make_shared<SpriteAtlas>("ATL_Common", 256);
    atlas->Add("SPR_White", 8, 8, [](ShapePainter& p) { p.Clear(SpriteArt::WHITE); });
    // In a canvas of 64, radius 31.5 leaves half a pixel free on each side.
    atlas->Add("SPR_Circle", 64, 64, [](ShapePainter& p) { p.FillCircle(p.Centre(), 31.5f, SpriteArt::WHITE); });
    // The slice border of 28 exceeds the corner radius of 24, so the curves stay out of the
    // stretched middle, which is 64 - 56 = 8 wide.
    atlas->Add("SPR_RoundedRect", 64, 64,
               [](ShapePainter& p) { p.FillRoundedRect({0, 0, 64, 64}, 24, SpriteArt::WHITE); }, glm::vec4(28.0f));
    // White at the bottom fading out upwards: shadows and dimming edges.
    atlas->Add("SPR_Fade", 8, 64, [](ShapePainter& p) {
        // Fades to transparent white, not black, so the half-faded part doesn't turn grey.
        p.FillRoundedRectGradient({0, 0, 8, 64}, 0, SpriteArt::WHITE, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    });
    return atlas;
}

}  // namespace Vosk::Content::Runtime
