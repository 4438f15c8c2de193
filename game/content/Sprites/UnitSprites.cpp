/*
 * Paints a pawn for each of six tiers in two team colours and stores the twelve icons in one
 * atlas. The team changes the colour alone; the tier decides the chevrons and the crown, so both
 * teams show a rank the same way.
 */
#include "content/Sprites/UnitSprites.h"

#include <string>

#include "content/Sprites/SpriteArt.h"
#include "vosk/engine/ui/ShapePainter.h"
#include "vosk/engine/ui/SpriteAtlas.h"

namespace Vosk::Content::Runtime {
namespace {

using Engine::UI::ShapePainter;
using Engine::UI::SpriteAtlas;

constexpr int TIERS = 6;
// Also the number of chevron steps in a size class, since Pawn takes the tier modulo this value.
constexpr int FIRST_GRANDE_TIER = 3;

// A pawn in the team's colour, one chevron per step within its size class.
void Pawn(ShapePainter& p, const glm::vec4& team, int tier) {
    const glm::vec4 dark = SpriteArt::Darker(team, 0.35f);
    p.FillEllipse({48, 10}, {30, 7}, SpriteArt::SHADOW);
    p.FillPolygon({{22, 12}, {74, 12}, {62, 58}, {34, 58}}, dark);
    p.FillPolygon({{26, 15}, {70, 15}, {59, 55}, {37, 55}}, team);
    p.FillCircle({48, 66}, 17, dark);
    p.FillCircle({48, 67}, 14, SpriteArt::Lighter(team, 0.15f));
    // Tiers 0 to 2 get one to three chevrons and tiers 3 to 5 start again: 4 % 3 + 1 = 2.
    const int chevrons = tier % FIRST_GRANDE_TIER + 1;
    for (int i = 0; i < chevrons; ++i) {
        // Three chevrons stand at y 24, 33 and 42, and the top one's arms end at 47, still inside
        // the body, which ends at 55.
        const float y = 24.0f + 9.0f * static_cast<float>(i);
        p.Polyline({{38, y + 5}, {48, y}, {58, y + 5}}, 4, SpriteArt::WHITE);
    }
    if (tier >= FIRST_GRANDE_TIER) {
        // The crown's base at y 80 just overlaps the head, which ends at 81. Its peak at 96 is
        // close to the top of the 100 high sprite.
        p.FillPolygon({{32, 80}, {36, 94}, {42, 86}, {48, 96}, {54, 86}, {60, 94}, {64, 80}}, SpriteArt::Hex(0xFFC83A));
    }
}

}  // namespace

std::shared_ptr<SpriteAtlas> UnitSprites::MakeAtlas() {
    auto atlas = std::make_shared<SpriteAtlas>("ATL_Units", 512);
    for (int tier = 0; tier < TIERS; ++tier) {
        atlas->Add("ICN_Unit_Player_" + std::to_string(tier), 96, 100,
                   [tier](ShapePainter& p) { Pawn(p, SpriteArt::Hex(0x3D7BFF), tier); });
        atlas->Add("ICN_Unit_Enemy_" + std::to_string(tier), 96, 100,
                   [tier](ShapePainter& p) { Pawn(p, SpriteArt::Hex(0xF04A4A), tier); });
    }
    return atlas;
}

}  // namespace Vosk::Content::Runtime
