/*
 * Paints the pictures of the card hand in code and collects them in one atlas. Each drawing
 * function takes a ShapePainter and lays shapes over one another, so later calls cover earlier
 * ones; the icons begin with a badge as background. Coordinates have y growing upwards. MakeAtlas
 * ties each function to a sprite name and a canvas size, and the fixed coordinates inside the
 * function must fit that size.
 */
#include "content/Sprites/CardSprites.h"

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

// The icons place their shapes with fixed numbers around (64, 64) and never read S, so changing
// ICON_SIZE alone would not adapt those numbers.
constexpr int S = SpriteArt::ICON_SIZE;
const V DROP{0.0f, -3.0f};  // where a symbol's shadow falls

// Works on a copy, so the caller can still draw the unshifted points afterwards.
Points Shifted(const Points& points, const V& by) {
    Points moved = points;
    for (V& p : moved) p += by;
    return moved;
}

// A white symbol with its shadow.
void Symbol(ShapePainter& p, const Points& polygon) {
    p.FillPolygon(Shifted(polygon, DROP), SpriteArt::SHADOW);
    p.FillPolygon(polygon, SpriteArt::WHITE);
}

// The shadow goes first with the same width, so the line covers it except for the strip that
// sticks out below.
void Stroke(ShapePainter& p, const Points& line, float width, const glm::vec4& color = SpriteArt::WHITE) {
    p.Polyline(Shifted(line, DROP), width, SpriteArt::SHADOW);
    p.Polyline(line, width, color);
}

void Multiply(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x3D8BFF));
    Stroke(p, {{28, 46}, {56, 80}}, 11);
    Stroke(p, {{28, 80}, {56, 46}}, 11);
    Points two;
    // The bow of a 2: twenty points running clockwise over the top, from about (72.7, 78.5) at 150
    // degrees to (94, 63.6) at -40. The two points added after the loop form the slanted stem and
    // the foot.
    for (int degrees = 150; degrees >= -40; degrees -= 10) {
        const float a = glm::radians(static_cast<float>(degrees));
        two.push_back(V(84, 72) + 13.0f * V(std::cos(a), std::sin(a)));
    }
    two.push_back({70, 44});
    two.push_back({99, 44});
    Stroke(p, two, 10);
}

void Speed(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x2EC46B));
    Stroke(p, {{36, 88}, {60, 64}, {36, 40}}, 13);
    Stroke(p, {{64, 88}, {88, 64}, {64, 40}}, 13);
}

void Evolve(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x9B59F6));
    // The outline is concave where the shaft meets the head, at (76, 66) and (52, 66), so
    // FillPolygon must cope with such shapes.
    Symbol(p, {{64, 100}, {97, 66}, {76, 66}, {76, 32}, {52, 32}, {52, 66}, {31, 66}});
}

void Health(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0xF0475A));
    // Both shadows come before both white bars; otherwise the second bar's shadow would darken the
    // first. They lie 3 lower, as DROP does: 27 against 30 and 51 against 54.
    p.FillRoundedRect({54, 27, 20, 68}, 5, SpriteArt::SHADOW);
    p.FillRoundedRect({30, 51, 68, 20}, 5, SpriteArt::SHADOW);
    p.FillRoundedRect({54, 30, 20, 68}, 5, SpriteArt::WHITE);
    p.FillRoundedRect({30, 54, 68, 20}, 5, SpriteArt::WHITE);
}

void Flow(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x1FB8D6));
    Symbol(p, {{74, 104}, {38, 58}, {62, 58}, {52, 24}, {90, 72}, {66, 72}});
}

void Meteor(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x4B2A80));
    // The trail is painted first so that the rock covers its lower end.
    p.Line({60, 60}, {100, 100}, 18, SpriteArt::Hex(0xFF6A1A, 0.85f));
    p.Line({46, 68}, {82, 104}, 9, SpriteArt::Hex(0xFFB23F, 0.8f));
    p.Line({68, 46}, {104, 82}, 9, SpriteArt::Hex(0xFFB23F, 0.8f));
    p.FillCircle({52, 52}, 22, SpriteArt::Hex(0x7A3B1C));
    // Smaller and shifted by (-2, 2), this disc still fits inside the dark one and leaves a rim
    // that grows from about 0.2 at the upper left to 5.8 at the lower right.
    p.FillCircle({50, 54}, 19, SpriteArt::Hex(0xC4622D));
    p.FillCircle({44, 58}, 5, SpriteArt::Hex(0x7A3B1C));
    p.FillCircle({57, 46}, 4, SpriteArt::Hex(0x7A3B1C));
}

void Tornado(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x5C7A99));
    // Each row is y, left x, right x. The widths shrink from 72 at the top to 14 at the bottom.
    const float rows[][3] = {{92, 28, 100}, {78, 36, 92}, {64, 46, 86}, {50, 52, 78}, {36, 58, 72}};
    for (const auto& row : rows) Stroke(p, {{row[1], row[0]}, {row[2], row[0]}}, 9);
}

void SniperShot(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x333A4D));
    const glm::vec4 red = SpriteArt::Hex(0xFF4B4B);
    p.Ring({64, 64}, 30, 7, red);
    // The four hairs cross the ring: they run from 46 to 20 away from the centre, while the ring
    // has radius 30.
    p.Line({64, 18}, {64, 44}, 7, red);
    p.Line({64, 84}, {64, 110}, 7, red);
    p.Line({18, 64}, {44, 64}, 7, red);
    p.Line({84, 64}, {110, 64}, 7, red);
    p.FillCircle({64, 64}, 6, red);
}

void PowerPush(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0xE0A81F));
    Symbol(p, {{40, 54}, {70, 54}, {70, 36}, {104, 64}, {70, 92}, {70, 74}, {40, 74}});
    Stroke(p, {{22, 82}, {34, 82}}, 7);
    Stroke(p, {{18, 64}, {32, 64}}, 7);
    Stroke(p, {{22, 46}, {34, 46}}, 7);
}

void Overclock(ShapePainter& p) {
    const glm::vec4 badge = SpriteArt::Hex(0xE04E2A);
    SpriteArt::Badge(p, badge);
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees keeps the eight teeth off the axes. Each runs from 26 to
        // 38 from the centre, so the disc of radius 29 hides its inner end.
        const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
        const V dir(std::cos(a), std::sin(a));
        p.Line(V(64, 64) + dir * 26.0f, V(64, 64) + dir * 38.0f, 14, SpriteArt::WHITE);
    }
    p.FillCircle({64, 64}, 29, SpriteArt::WHITE);
    // Uses the colour given to the badge, so the hub reads as a hole; the two must stay the same.
    p.FillCircle({64, 64}, 12, badge);
}

void ManaSurge(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x2F5BD9));
    const glm::vec4 mana = SpriteArt::Hex(0xBFF4FF);
    p.FillCircle({60, 50}, 24, mana);
    // The base corners lie inside the circle, which is about 22.6 wide to each side at y = 58
    // against the triangle's 22, so no corner sticks out of the drop.
    p.FillPolygon({{60, 104}, {38, 58}, {82, 58}}, mana);
    p.Line({92, 88}, {92, 108}, 7, SpriteArt::WHITE);
    p.Line({82, 98}, {102, 98}, 7, SpriteArt::WHITE);
}

void Heal(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x2FBF71));
    // Two full passes, the shadow first, so no part's shadow falls on another part's white.
    for (const V& shift : {DROP, V(0.0f)}) {
        const glm::vec4 color = shift == DROP ? SpriteArt::SHADOW : SpriteArt::WHITE;
        p.FillCircle(V(50, 74) + shift, 18, color);
        p.FillCircle(V(78, 74) + shift, 18, color);
        // The upper corners meet the circles' outer edges: at y = 67 the left circle reaches x =
        // 50 - 16.6 = 33.4, next to the corner at 33.5.
        p.FillPolygon(Shifted({{33.5f, 67}, {94.5f, 67}, {64, 30}}, shift), color);
    }
}

void Clone(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x8C4FE0));
    const glm::vec4 back = SpriteArt::Hex(0xD9C2FF);
    // The rear figure is painted first so that the white one overlaps it.
    p.FillCircle({78, 82}, 12, back);
    p.FillRoundedRect({62, 40, 32, 32}, 11, back);
    p.FillCircle({52, 74}, 13, SpriteArt::WHITE);
    p.FillRoundedRect({34, 30, 36, 34}, 12, SpriteArt::WHITE);
}

void MoveArrows(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0x3D8BFF));
    // Drawn for a canvas of 64 by 64, centred on (32, 32), unlike the larger icons above. The bars
    // end inside the arrowheads, which are painted over them.
    p.Line({32, 16}, {32, 48}, 6, SpriteArt::WHITE);
    p.Line({16, 32}, {48, 32}, 6, SpriteArt::WHITE);
    for (const Points& head : {Points{{32, 54}, {24, 44}, {40, 44}}, Points{{32, 10}, {24, 20}, {40, 20}},
                               Points{{54, 32}, {44, 24}, {44, 40}}, Points{{10, 32}, {20, 24}, {20, 40}}}) {
        p.FillPolygon(head, SpriteArt::WHITE);
    }
}

void Burst(ShapePainter& p) {
    SpriteArt::Badge(p, SpriteArt::Hex(0xD9443A));
    p.FillStar({32, 32}, 21, 9, 8, 0, SpriteArt::WHITE);
}

void FillBar(ShapePainter& p, std::uint32_t bottom, std::uint32_t top) {
    // Taken from the painter, so the bar fills whatever size it is registered with.
    const V size = p.Size();
    p.FillRoundedRectGradient({0, 0, size.x, size.y}, 10, SpriteArt::Hex(bottom), SpriteArt::Hex(top));
}

}  // namespace

std::shared_ptr<SpriteAtlas> CardSprites::MakeAtlas() {
    auto atlas = std::make_shared<SpriteAtlas>("ATL_Cards");
    // The functions are handed over, not called here. They capture nothing, so they can run after
    // MakeAtlas has returned.
    atlas->Add("ICN_Gate_Multiply", S, S, Multiply);
    atlas->Add("ICN_Gate_Speed", S, S, Speed);
    atlas->Add("ICN_Gate_Evolve", S, S, Evolve);
    atlas->Add("ICN_Gate_Health", S, S, Health);
    atlas->Add("ICN_Gate_Flow", S, S, Flow);
    atlas->Add("ICN_Magic_Meteor", S, S, Meteor);
    atlas->Add("ICN_Magic_Tornado", S, S, Tornado);
    atlas->Add("ICN_Magic_SniperShot", S, S, SniperShot);
    atlas->Add("ICN_Magic_PowerPush", S, S, PowerPush);
    atlas->Add("ICN_Magic_Overclock", S, S, Overclock);
    atlas->Add("ICN_Magic_ManaSurge", S, S, ManaSurge);
    atlas->Add("ICN_Magic_Heal", S, S, Heal);
    atlas->Add("ICN_Magic_Clone", S, S, Clone);
    atlas->Add("ICN_MagicCard_Offensive", 160, 200, [](ShapePainter& p) { SpriteArt::CardFace(p, SpriteArt::Hex(0xD9443A)); });
    atlas->Add("ICN_MagicCard_Support", 160, 200, [](ShapePainter& p) { SpriteArt::CardFace(p, SpriteArt::Hex(0x2FA36B)); });
    atlas->Add("ICN_CardType_DragDrop", 64, 64, MoveArrows);
    atlas->Add("ICN_CardType_Offensive", 64, 64, Burst);
    // The border of 10 equals FillBar's corner radius, so slicing keeps the round corners whole
    // and leaves 44 by 4 in the middle to stretch.
    atlas->Add("SPR_FlowFill_Static", 64, 24, [](ShapePainter& p) { FillBar(p, 0x6A3FD8, 0x9B7BFF); }, glm::vec4(10.0f));
    atlas->Add("SPR_FlowFill_Positive", 64, 24, [](ShapePainter& p) { FillBar(p, 0x17A8D8, 0x7FE8FF); }, glm::vec4(10.0f));
    atlas->Add("SPR_FlowFill_Negative", 64, 24, [](ShapePainter& p) { FillBar(p, 0xD8452A, 0xFF9A6A); }, glm::vec4(10.0f));
    return atlas;
}

}  // namespace Vosk::Content::Runtime
