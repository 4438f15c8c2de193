/*
 * Draws twelve profile portraits from a table of colours and accessories. MakeAtlas takes one row
 * per icon and hands it to Face, which paints the badge, the head and the accessory in layers. A
 * new look is therefore a new row and a higher count, and needs no new painting code unless it
 * brings a new accessory.
 */
#include "content/Sprites/UserSprites.h"

#include <array>
#include <cstdio>
#include <string>

#include "content/Sprites/SpriteArt.h"
#include "vosk/engine/ui/ShapePainter.h"
#include "vosk/engine/ui/SpriteAtlas.h"

namespace Vosk::Content::Runtime {
namespace {

using Engine::UI::ShapePainter;
using Engine::UI::SpriteAtlas;

// Sets the table's length as well as the number of sprites. If it is raised without adding rows,
// the missing looks are filled with zeros: all black and without an accessory.
constexpr int PROFILE_ICONS = 12;

struct Look {
    std::uint32_t background;
    std::uint32_t skin;
    std::uint32_t hair;
    int accessory;  // 0 none, 1 cap, 2 crown, 3 glasses, 4 headband, 5 horns
};

// A row's position is the number in its sprite name, so reordering rows gives existing names other
// faces; new looks belong at the end.
constexpr std::array<Look, PROFILE_ICONS> LOOKS = {{{0x3D8BFF, 0xF5C9A5, 0x4A2E1F, 0},
                                                    {0xF0475A, 0xE0A47A, 0x1F1A17, 1},
                                                    {0x2EC46B, 0xF5D6BA, 0xD9A33F, 2},
                                                    {0x9B59F6, 0x8D5B3E, 0x1F1A17, 3},
                                                    {0xE0A81F, 0xF5C9A5, 0xB3452E, 4},
                                                    {0x1FB8D6, 0xC98E62, 0x2B2B2B, 5},
                                                    {0xFF8A2A, 0xF5D6BA, 0x6B4A2E, 3},
                                                    {0x5C7A99, 0x7A4A30, 0x121212, 1},
                                                    {0xD94FA0, 0xF5C9A5, 0xE8D27A, 0},
                                                    {0x2F5BD9, 0xE0A47A, 0x7A2E1F, 5},
                                                    {0x3FA34D, 0xF2C2A0, 0x3B2A20, 2},
                                                    {0x8C4FE0, 0xB57A55, 0xD9D9D9, 4}}};

void Face(ShapePainter& p, const Look& look) {
    // The badge fills the whole icon and must come first, or it would cover the face.
    SpriteArt::Badge(p, SpriteArt::Hex(look.background));
    const glm::vec4 hair = SpriteArt::Hex(look.hair);
    p.FillCircle({64, 60}, 34, hair);                                           // hair behind the head
    // The hair circle is 4 larger and 4 higher than this one. Both end at y 26 below the chin,
    // while at the top the hair stands out by 8.
    p.FillCircle({64, 56}, 30, SpriteArt::Hex(look.skin));
    p.FillEllipse({64, 80}, {30, 12}, hair);                                    // fringe
    p.FillCircle({53, 56}, 4.5f, SpriteArt::OUTLINE);
    p.FillCircle({75, 56}, 4.5f, SpriteArt::OUTLINE);
    // 200 to 340 degrees is the lower part of the circle, which makes the mouth a smile.
    p.Arc({64, 48}, 11, 200, 340, 4, SpriteArt::OUTLINE);
    const glm::vec4 gold = SpriteArt::Hex(0xFFC83A);
    // Accessories come after hair and eyes so that they lie over them. A number without a case
    // adds nothing.
    switch (look.accessory) {
        case 1:
            p.FillRoundedRect({36, 84, 56, 20}, 9, SpriteArt::Hex(0xF04A4A));
            // The brim reaches to x 102, 10 past the cap's right side, so the cap looks turned to
            // that side.
            p.FillRoundedRect({62, 82, 40, 8}, 4, SpriteArt::Hex(0xB8323A));
            break;
        case 2:
            p.FillPolygon({{40, 84}, {44, 106}, {54, 94}, {64, 108}, {74, 94}, {84, 106}, {88, 84}}, gold);
            break;
        case 3:
            p.Ring({52, 57}, 9, 4, SpriteArt::OUTLINE);
            p.Ring({76, 57}, 9, 4, SpriteArt::OUTLINE);
            // The bridge runs from 52 + 9 = 61 to 76 - 9 = 67, joining the two rings.
            p.Line({61, 58}, {67, 58}, 4, SpriteArt::OUTLINE);
            break;
        case 4:
            p.Line({34, 74}, {94, 74}, 8, SpriteArt::Hex(0xFFFFFF));
            break;
        case 5:
            p.FillPolygon({{38, 80}, {30, 104}, {48, 86}}, SpriteArt::Hex(0xF2E6D0));
            p.FillPolygon({{90, 80}, {98, 104}, {80, 86}}, SpriteArt::Hex(0xF2E6D0));
            break;
        default:
            break;
    }
}

}  // namespace

std::shared_ptr<SpriteAtlas> UserSprites::MakeAtlas() {
    auto atlas = std::make_shared<SpriteAtlas>("ATL_Users", 1024);
    for (int i = 0; i < PROFILE_ICONS; ++i) {
        char name[32];
        // Two digits give ICN_Profile_00 to ICN_Profile_11. That is 14 characters and the
        // terminator, well within the buffer, and snprintf would cut a longer name instead of
        // writing past the end.
        std::snprintf(name, sizeof name, "ICN_Profile_%02d", i);
        const Look look = LOOKS[static_cast<std::size_t>(i)];
        // The painter holds its own copy of the row, so it does not refer to a local of this loop.
        atlas->Add(name, SpriteArt::ICON_SIZE, SpriteArt::ICON_SIZE, [look](ShapePainter& p) { Face(p, look); });
    }
    return atlas;
}

}  // namespace Vosk::Content::Runtime
