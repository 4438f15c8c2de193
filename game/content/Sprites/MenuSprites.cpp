/*
 * Draws the menu's icons, footer backs and arena emblems from simple shapes and gathers them in
 * one atlas. MakeAtlas pairs each sprite name with a size and a painter function, and the painters
 * share no state but the colour constants, so one can change without touching another. Coordinates
 * count from the lower left corner with y growing upwards. Later shapes cover earlier ones, so the
 * order of calls inside a painter is its layering.
 */
#include "content/Sprites/MenuSprites.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/Sprites/SpriteArt.h"
#include "vosk/engine/ui/ShapePainter.h"
#include "vosk/engine/ui/SpriteAtlas.h"

namespace Vosk::Content::Runtime {
namespace {

using Engine::UI::ShapePainter;
using Engine::UI::SpriteAtlas;
using V = glm::vec2;
using Points = std::vector<glm::vec2>;

// The painters registered at this size write their coordinates for a 96 square with its centre at
// {48, 48}; changing the number alone would leave the drawings off centre.
constexpr int ICON = 96;
// Hex works from its arguments alone, so these start-up values do not depend on the order in which
// source files are initialised.
const glm::vec4 GOLD = SpriteArt::Hex(0xFFC83A);
const glm::vec4 GOLD_DARK = SpriteArt::Hex(0xC98A12);
const glm::vec4 INK = SpriteArt::Hex(0xF2F5FA);  // the light symbols of the footer and buttons

void Coin(ShapePainter& p) {
    // The dark disc sits 3 lower than the gold one and is 2 wider in radius. At the foot it
    // reaches y 4 against 9 for the gold, so the rim is thickest there and reads as the coin's
    // edge.
    p.FillCircle({48, 46}, 42, GOLD_DARK);
    p.FillCircle({48, 49}, 40, GOLD);
    p.Ring({48, 49}, 30, 4, GOLD_DARK);
    p.FillStar({48, 49}, 18, 8, 5, 0, SpriteArt::Hex(0xFFF1B8));
}

void Diamond(ShapePainter& p) {
    const glm::vec4 gem = SpriteArt::Hex(0x4FD7FF);
    p.FillPolygon({{10, 62}, {26, 84}, {70, 84}, {86, 62}, {48, 10}}, SpriteArt::Hex(0x1E8FC2));
    p.FillPolygon({{14, 62}, {28, 80}, {68, 80}, {82, 62}, {48, 16}}, gem);
    // The light facet reuses the four upper corners of the gem above, so moving one of them means
    // changing both polygons.
    p.FillPolygon({{14, 62}, {82, 62}, {68, 80}, {28, 80}}, SpriteArt::Lighter(gem, 0.35f));
    p.Polyline({{28, 62}, {48, 16}, {68, 62}}, 3, SpriteArt::Lighter(gem, 0.5f));
}

void Trophy(ShapePainter& p) {
    // Arc angles are degrees counter-clockwise from the right: 90 to 270 is the left half, -90 to
    // 90 the right half. The handles come first so that the cup covers the places where they join.
    p.Arc({22, 66}, 13, 90, 270, 7, GOLD_DARK);
    p.Arc({74, 66}, 13, -90, 90, 7, GOLD_DARK);
    p.FillPolygon({{20, 86}, {76, 86}, {70, 54}, {48, 40}, {26, 54}}, GOLD);
    p.FillRoundedRect({42, 24, 12, 20}, 3, GOLD_DARK);
    p.FillRoundedRect({26, 8, 44, 16}, 5, GOLD_DARK);
    p.FillEllipse({38, 72}, {6, 10}, SpriteArt::Hex(0xFFF1B8));
}

void Lock(ShapePainter& p) {
    // The half ring ends at y 56, just under the body's top edge at 58, so the body drawn next
    // hides the ends and leaves no gap.
    p.Arc({48, 56}, 20, 0, 180, 10, SpriteArt::Hex(0xB7C0CE));
    p.FillRoundedRect({18, 8, 60, 50}, 10, GOLD_DARK);
    p.FillRoundedRect({20, 11, 56, 45}, 9, GOLD);
    p.FillCircle({48, 38}, 7, SpriteArt::OUTLINE);
    // The slot is centred on the circle, 45 + 6 / 2 = 48, and its top at y 38 is the circle's
    // centre, so the two merge into one keyhole.
    p.FillRoundedRect({45, 20, 6, 18}, 3, SpriteArt::OUTLINE);
}

void Cards(ShapePainter& p) {
    // The rear card is a polygon because a rounded rectangle is given by position and size only
    // and cannot be tilted.
    p.FillPolygon({{14, 30}, {44, 20}, {58, 70}, {28, 80}}, SpriteArt::Darker(INK, 0.25f));
    p.FillRoundedRect({40, 16, 38, 58}, 7, INK);
    // The star sits in the middle of the front card: 40 + 38 / 2 = 59 and 16 + 58 / 2 = 45.
    p.FillStar({59, 45}, 11, 5, 4, 0, SpriteArt::Hex(0x3D8BFF));
}

void Castle(ShapePainter& p) {
    // The outline is concave, with four battlements up to y 66 and three gaps down to 56. The
    // points must stay in walking order around the wall or the shape crosses itself.
    p.FillPolygon({{14, 12}, {82, 12}, {82, 66}, {72, 66}, {72, 56}, {62, 56}, {62, 66}, {53, 66}, {53, 56},
                   {43, 56}, {43, 66}, {34, 66}, {34, 56}, {24, 56}, {24, 66}, {14, 66}},
                  INK);
    p.FillRoundedRect({38, 12, 20, 26}, 10, SpriteArt::Hex(0x3D8BFF));
    p.Line({48, 66}, {48, 90}, 4, INK);
    p.FillPolygon({{50, 90}, {70, 84}, {50, 78}}, SpriteArt::Hex(0xF04A4A));
}

void Clan(ShapePainter& p) {
    p.FillPolygon({{14, 80}, {82, 80}, {80, 44}, {48, 10}, {16, 44}}, INK);
    const glm::vec4 dot = SpriteArt::Hex(0x3D8BFF);
    p.FillCircle({34, 56}, 8, dot);
    p.FillCircle({62, 56}, 8, dot);
    p.FillCircle({48, 36}, 8, dot);
}

void Podium(ShapePainter& p) {
    // The steps share the base line y 10 and stand 27 apart, 26 wide with a gap of 1. Their tops
    // are 46, 66 and 36, and the star's lowest possible point, 80 - 13 = 67, clears the middle
    // one.
    p.FillRoundedRect({8, 10, 26, 36}, 4, SpriteArt::Darker(INK, 0.2f));
    p.FillRoundedRect({35, 10, 26, 56}, 4, INK);
    p.FillRoundedRect({62, 10, 26, 26}, 4, SpriteArt::Darker(INK, 0.3f));
    p.FillStar({48, 80}, 13, 6, 5, 0, GOLD);
}

void Gear(ShapePainter& p) {
    for (int i = 0; i < 8; ++i) {
        // One tooth every 45 degrees; for i = 2 the direction is straight up and the tooth runs
        // from {48, 70} to {48, 82}. The ring has the same colour, so teeth and ring merge.
        const float a = glm::radians(45.0f * static_cast<float>(i));
        const V dir(std::cos(a), std::sin(a));
        p.Line(V(48, 48) + dir * 22.0f, V(48, 48) + dir * 34.0f, 13, INK);
    }
    p.Ring({48, 48}, 18, 14, INK);
}

void Pencil(ShapePainter& p) {
    p.Line({26, 26}, {70, 70}, 18, INK);
    p.FillPolygon({{12, 12}, {32, 18}, {18, 32}}, INK);
    // The red end starts where the shaft stops and is drawn last, so it covers the shaft's end.
    p.Line({70, 70}, {78, 78}, 18, SpriteArt::Hex(0xF04A4A));
}

void Cross(ShapePainter& p) {
    p.Line({24, 24}, {72, 72}, 14, INK);
    p.Line({24, 72}, {72, 24}, 14, INK);
}

void House(ShapePainter& p) {
    p.FillPolygon({{8, 50}, {48, 86}, {88, 50}, {78, 50}, {78, 12}, {18, 12}, {18, 50}}, INK);
    p.FillRoundedRect({40, 12, 16, 26}, 3, SpriteArt::Hex(0x3D8BFF));
}

void Note(ShapePainter& p) {
    p.FillEllipse({32, 24}, {14, 11}, INK);
    p.FillEllipse({70, 32}, {14, 11}, INK);
    p.Line({44, 26}, {44, 80}, 7, INK);
    p.Line({82, 34}, {82, 88}, 7, INK);
    p.Line({44, 78}, {82, 86}, 12, INK);
}

void Speaker(ShapePainter& p) {
    p.FillPolygon({{10, 36}, {28, 36}, {50, 16}, {50, 80}, {28, 60}, {10, 60}}, INK);
    p.Arc({50, 48}, 16, -45, 45, 6, INK);
    p.Arc({50, 48}, 30, -45, 45, 6, INK);
}

void Phone(ShapePainter& p) {
    p.FillRoundedRect({30, 10, 36, 76}, 8, INK);
    p.FillRoundedRect({35, 20, 26, 54}, 4, SpriteArt::Hex(0x3D8BFF));
    // The two zigzags mirror each other about x 48: 18 pairs with 78 and 12 with 84.
    p.Polyline({{18, 30}, {12, 40}, {18, 50}, {12, 60}, {18, 70}}, 4, INK);
    p.Polyline({{78, 30}, {84, 40}, {78, 50}, {84, 60}, {78, 70}}, 4, INK);
}

void FooterBack(ShapePainter& p, const glm::vec4& bottom, const glm::vec4& top) {
    p.FillRoundedRectGradient({0, 0, 64, 64}, 22, bottom, top);
}

// One emblem per arena on a shield of its colour.
void ArenaShield(ShapePainter& p, int arena) {
    static constexpr std::array<std::uint32_t, 7> COLORS = {0x7A8BA6, 0x3FA34D, 0x9C7A54, 0x2E86DE,
                                                            0xE55B2D, 0x74C7EC, 0xB48AF2};
    // The colour index wraps but the emblem does not: arena 7 would take the first colour together
    // with the default crown. A new arena needs a colour, a case and a higher loop limit in
    // MakeAtlas.
    const glm::vec4 color = SpriteArt::Hex(COLORS[static_cast<std::size_t>(arena) % COLORS.size()]);
    const Points shield = {{14, 112}, {114, 112}, {110, 60}, {64, 10}, {18, 60}};
    p.FillPolygon(shield, SpriteArt::Darker(color, 0.35f));
    p.FillPolygon({{22, 104}, {106, 104}, {102, 62}, {64, 20}, {26, 62}}, color);
    const glm::vec4 w = SpriteArt::WHITE;
    switch (arena) {
        case 0:
            p.Line({40, 86}, {88, 38}, 9, w);
            p.Line({88, 86}, {40, 38}, 9, w);
            break;
        case 1:
            // The two triangles overlap between y 66 and 80, and the trunk's top at 50 reaches 2
            // into the lower one, so the tree shows no seams.
            p.FillPolygon({{64, 96}, {44, 66}, {84, 66}}, w);
            p.FillPolygon({{64, 80}, {40, 48}, {88, 48}}, w);
            p.FillRoundedRect({58, 34, 12, 16}, 2, w);
            break;
        case 2:
            p.FillPolygon({{34, 44}, {58, 88}, {74, 62}, {82, 74}, {98, 44}}, w);
            break;
        case 3:
            for (float y : {74.0f, 56.0f}) p.Polyline({{36, y}, {50, y + 10}, {64, y}, {78, y + 10}, {92, y}}, 7, w);
            break;
        case 4:
            p.FillPolygon({{64, 96}, {86, 62}, {76, 40}, {52, 40}, {42, 62}, {56, 74}}, w);
            break;
        case 5:
            for (int i = 0; i < 3; ++i) {
                // Three lines through the centre at 90, 150 and 210 degrees give six arms, since
                // each line runs 26 both ways.
                const float a = glm::radians(60.0f * static_cast<float>(i) + 90.0f);
                const V d(std::cos(a), std::sin(a));
                p.Line(V(64, 64) - d * 26.0f, V(64, 64) + d * 26.0f, 7, w);
            }
            break;
        default:
            // Reached by arena 6 in the loop of MakeAtlas; the one emblem painted gold instead of
            // white.
            p.FillPolygon({{38, 48}, {34, 82}, {50, 66}, {64, 88}, {78, 66}, {94, 82}, {90, 48}}, GOLD);
            break;
    }
}

}  // namespace

// The names are lookup keys: the fight HUD asks for ICN_Home and ICN_Close by the same strings, so
// a rename here must be repeated there.
std::shared_ptr<SpriteAtlas> MenuSprites::MakeAtlas() {
    auto atlas = std::make_shared<SpriteAtlas>("ATL_Menu");
    atlas->Add("ICN_Gold", ICON, ICON, Coin);
    atlas->Add("ICN_Diamond", ICON, ICON, Diamond);
    atlas->Add("ICN_Trophy", ICON, ICON, Trophy);
    atlas->Add("ICN_Lock", ICON, ICON, Lock);
    atlas->Add("ICN_Tab_Cards", ICON, ICON, Cards);
    atlas->Add("ICN_Tab_Arena", ICON, ICON, Castle);
    atlas->Add("ICN_Tab_Clan", ICON, ICON, Clan);
    atlas->Add("ICN_Tab_Leaderboard", ICON, ICON, Podium);
    atlas->Add("ICN_Settings", ICON, ICON, Gear);
    atlas->Add("ICN_Edit", ICON, ICON, Pencil);
    atlas->Add("ICN_Close", ICON, ICON, Cross);
    atlas->Add("ICN_Home", ICON, ICON, House);
    atlas->Add("ICN_Music", ICON, ICON, Note);
    atlas->Add("ICN_Sound", ICON, ICON, Speaker);
    atlas->Add("ICN_Vibration", ICON, ICON, Phone);
    atlas->Add("SPR_Footer_Selected", 64, 64,
               [](ShapePainter& p) { FooterBack(p, SpriteArt::Hex(0x3D8BFF), SpriteArt::Hex(0x7DB4FF)); },
               glm::vec4(24.0f));
    atlas->Add("SPR_Footer_Unselected", 64, 64,
               [](ShapePainter& p) { FooterBack(p, SpriteArt::Hex(0x1B2233), SpriteArt::Hex(0x2A3450)); },
               glm::vec4(24.0f));
    // The number follows a fixed 0, so the names are right for single digits only; 10 would become
    // ICN_Arena_010. Each painter captures its own copy of the number and does not depend on the
    // loop variable.
    for (int arena = 0; arena < 7; ++arena) {
        atlas->Add("ICN_Arena_0" + std::to_string(arena), SpriteArt::ICON_SIZE, SpriteArt::ICON_SIZE,
                   [arena](ShapePainter& p) { ArenaShield(p, arena); });
    }
    return atlas;
}

}  // namespace Vosk::Content::Runtime
