#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

// The writer itself comes with the window backend's screenshots.
#include <stb/stb_image_write.h>

#include "RenderFixture.h"
#include "app/Game.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitView.h"
#include "installers/AppInstaller.h"
#include "support/DrawOnRequestBackend.h"
#include "support/GameWindow.h"
#include "support/TestSupport.h"
#include "vosk/engine/Analytics.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/Renderer.h"
#include "vosk/engine/Texture.h"
#include "vosk/engine/Transform.h"

using Vosk::Engine::Camera;
using Vosk::Tests::Frame;
using Vosk::Units::Runtime::Unit;

namespace {

// A seed whose fight is still close a minute in, both crowds at the wall.
constexpr int CLOSE_FIGHT_SEED = 9;

// How the lane looks to a player with one kind of colour blindness: a matrix on linear
// RGB (Machado, Oliveira and Fernandes 2009, full severity); the identity for everyone else.
struct Vision {
    const char* name;
    glm::mat3 matrix;  // rows as written, transposed into glm's columns below
};

glm::mat3 Rows(const std::array<float, 9>& m) {
    return glm::transpose(glm::mat3(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]));
}

const std::vector<Vision>& Visions() {
    static const std::vector<Vision> visions = {
        {"typical", glm::mat3(1.0f)},
        {"protanopia", Rows({0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f,
                             -0.048116f, 1.051998f})},
        {"deuteranopia", Rows({0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f,
                               0.042940f, 0.968881f})},
        {"tritanopia", Rows({1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f,
                             0.691367f, 0.303900f})},
    };
    return visions;
}

float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float ToDisplay(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// A displayed colour (0..1) as the vision sees it, still in display values.
glm::vec3 Seen(const Vision& vision, glm::vec3 display) {
    const glm::vec3 linear = vision.matrix * glm::vec3(ToLinear(display.x), ToLinear(display.y), ToLinear(display.z));
    return {ToDisplay(linear.x), ToDisplay(linear.y), ToDisplay(linear.z)};
}

// Where a colour sits between the hues whatever the light on it: shading and a unit's
// hurt shades change brightness, not the side.
glm::vec3 Chroma(glm::vec3 colour) {
    const float sum = colour.x + colour.y + colour.z;
    return sum > 0.0f ? colour / sum : glm::vec3(1.0f / 3.0f);
}

bool LeansTo(const glm::vec3& colour, const glm::vec3& own, const glm::vec3& theirs) {
    return glm::distance(Chroma(colour), Chroma(own)) < glm::distance(Chroma(colour), Chroma(theirs));
}

struct FightWindow : Vosk::Tests::GameWindow<Vosk::Tests::DrawOnRequestBackend> {
    FightWindow() : GameWindow({.seed = CLOSE_FIGHT_SEED}) {}
};

glm::vec3 Display(const glm::ivec4& p) { return glm::vec3(p.x, p.y, p.z) / 255.0f; }

// The mean colour of the square of `half` pixels around where the camera sees `world`.
glm::vec3 MeanAround(const Frame& frame, const glm::vec3& world, int half) {
    const glm::vec3 at = Camera::Main()->WorldToScreenPoint(world);
    glm::vec3 sum(0.0f);
    int n = 0;
    for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y) {
        for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
            sum += Display(frame.At(x, y));
            ++n;
        }
    }
    return n > 0 ? sum / static_cast<float>(n) : sum;
}

// What the renderer is told to draw a unit's body in: its texture tinted by its colour.
glm::vec3 DrawnColour(const Unit& unit) {
    const auto& material = unit.View()->GetParts().renderers.front()->material();
    const Vosk::Engine::Texture* texture = material->MainTexture();
    const glm::vec4 texel = texture ? glm::vec4(texture->GetPixel(0, 0)) / 255.0f : glm::vec4(1.0f);
    return glm::vec3(texel * material->MainColor());
}

glm::vec3 TeamColour(const Unit& unit) {
    return glm::vec3(glm::vec4(unit.View()->GetParts().defaultTexture->GetPixel(0, 0)) / 255.0f);
}

glm::vec3 HeadOf(const Unit& unit) { return unit.View()->GetParts().headTransform->Position(); }

// A head another unit stands in front of, from the camera, shows that unit instead.
bool HiddenByAnother(const Unit& unit, const std::vector<const Unit*>& all) {
    const Camera* camera = Camera::Main();
    const glm::vec3 head = camera->WorldToScreenPoint(HeadOf(unit));
    for (const Unit* other : all) {
        if (other == &unit) continue;
        for (const glm::vec3 part : {HeadOf(*other), other->View()->transform().Position() + glm::vec3(0, 0.5f, 0)}) {
            const glm::vec3 seen = camera->WorldToScreenPoint(part);
            if (seen.z < head.z && glm::distance(glm::vec2(seen), glm::vec2(head)) < 24.0f) return true;
        }
    }
    return false;
}

void KeepAs(const std::string& file, const Frame& frame, const Vision& vision) {
    std::vector<std::uint8_t> rgba(frame.rgba.size());
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const glm::vec3 seen =
            Seen(vision, glm::vec3(frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]) / 255.0f) * 255.0f + 0.5f;
        rgba[i] = static_cast<std::uint8_t>(seen.x);
        rgba[i + 1] = static_cast<std::uint8_t>(seen.y);
        rgba[i + 2] = static_cast<std::uint8_t>(seen.z);
        rgba[i + 3] = 255;
    }
    stbi_write_png(file.c_str(), frame.width, frame.height, 4, rgba.data(), frame.width * 4);
}

}  // namespace

// A minute into a close fight, hurt units and all, each side keeps its own colour and the
// two halves of the ground stay apart, for typical eyes and for the three colour
// blindnesses. The pictures are kept beside the test as team_colours_<vision>.png.
TEST(TeamColourRender, AMinuteInEveryUnitShowsItsOwnTeamColourForEveryColourVision) {
    FightWindow w;
    ASSERT_TRUE(w.Ready());
    Vosk::Tests::RunUntilDrawingOnlyTheLast(w, 60.0);
    Frame frame;
    ASSERT_TRUE(w.backend.ReadFrame(frame.rgba, frame.width, frame.height));
    for (const auto& event : Vosk::Engine::Analytics::Events()) {
        ASSERT_NE(event["event"], "levelEnd") << "the seeded fight should still be on";
    }

    std::vector<const Unit*> all;
    for (const Unit* unit : w.Battle().PlayerUnits()) all.push_back(unit);
    for (const Unit* unit : w.Battle().EnemyUnits()) all.push_back(unit);
    std::erase_if(all, [](const Unit* unit) { return !unit->View(); });
    ASSERT_GE(all.size(), 6u);
    const glm::vec3 playerTeam = TeamColour(*w.Battle().PlayerUnits().front());
    const glm::vec3 enemyTeam = TeamColour(*w.Battle().EnemyUnits().front());

    const float wallZ = w.Map().WallView()->transform().Position().z;
    const glm::vec3 playerGround = MeanAround(frame, {7.6f, 0.0f, wallZ - 3.0f}, 5);
    const glm::vec3 enemyGround = MeanAround(frame, {7.6f, 0.0f, wallZ + 3.0f}, 5);

    int inPicture = 0;
    for (const Vision& vision : Visions()) {
        SCOPED_TRACE(vision.name);
        KeepAs(std::string("team_colours_") + vision.name + ".png", frame, vision);
        const glm::vec3 own[2] = {Seen(vision, playerTeam), Seen(vision, enemyTeam)};
        for (const Unit* unit : all) {
            const int side = unit->IsEnemy() ? 1 : 0;
            const std::string who = std::string(side ? "opponent's " : "player's ") + unit->View()->Template();
            // Every unit, hidden or not, by what it is drawn in; the ones in sight also by the picture.
            EXPECT_TRUE(LeansTo(Seen(vision, DrawnColour(*unit)), own[side], own[1 - side])) << who;
            if (HiddenByAnother(*unit, all)) continue;
            ++inPicture;
            EXPECT_TRUE(LeansTo(Seen(vision, MeanAround(frame, HeadOf(*unit), 1)), own[side], own[1 - side]))
                << who << " as the picture shows it";
        }
        // The halves differ clearly in brightness or hue: a plain distance in display values.
        EXPECT_GT(glm::distance(Seen(vision, playerGround), Seen(vision, enemyGround)), 0.12f)
            << "the ground halves";
        EXPECT_GT(glm::distance(Chroma(own[0]), Chroma(own[1])), 0.15f) << "the team colours";
    }
    EXPECT_GE(inPicture, 4 * 4) << "at least four units in sight";
}
