/*
 * Draws small hand-built scenes offscreen and checks the pixels where the main camera projects
 * known world points. Each test creates its fixture and camera, adds objects, calls Draw, then
 * samples the frame through Seen or counts colours in a rectangle. The camera has to stay in place
 * between drawing and sampling, since both depend on its projection. One test looks at the draw
 * statistics instead of the picture.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "RenderFixture.h"
#include "support/TestSupport.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/LineRenderer.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/ParticleSystem.h"
#include "vosk/engine/RenderStats.h"
#include "vosk/engine/SpriteRenderer.h"
#include "vosk/engine/TextRenderer.h"

using namespace Vosk::Engine;
using Vosk::Tests::Frame;
using Vosk::Tests::RenderFixture;

namespace {
// Puts one mesh object into the scene and returns it, so a caller can go on to change its
// renderer. The material is shared, not copied: objects given the same pointer all follow a later
// change to it.
GameObject* AddMesh(Scene& scene, MeshKind kind, std::shared_ptr<Material> material, const glm::vec3& position,
                    const glm::vec3& scale = glm::vec3(1.0f)) {
    GameObject* object = scene.CreateGameObject(Mesh::KindName(kind));
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    object->AddComponent<MeshRenderer>(kind, std::move(material));
    return object;
}

std::shared_ptr<Material> Colored(const char* shader, const glm::vec4& color) {
    auto m = std::make_shared<Material>(shader);
    m->SetMainColor(color);
    return m;
}

// The pixel where the main camera sees a world point.
glm::ivec4 Seen(const Frame& frame, const glm::vec3& world) {
    // The projected point is cut down to whole pixels and must fall inside the frame, so sample
    // points are chosen within the camera's view.
    const glm::vec3 p = Camera::Main()->WorldToScreenPoint(world);
    return frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Compares red, green and blue each on its own and ignores alpha. With the default tolerance, 249
// still passes for 255 and 248 does not.
bool Near(const glm::ivec4& pixel, const glm::ivec3& color, int tolerance = 6) {
    return std::abs(pixel.x - color.x) <= tolerance && std::abs(pixel.y - color.y) <= tolerance &&
           std::abs(pixel.z - color.z) <= tolerance;
}

std::string Describe(const glm::ivec4& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// Straight down on the origin from 10 units up, +z at the top of the picture.
void LookDown(RenderFixture& f) { f.AddCamera({0.0f, 10.0f, 0.0f}, 90.0f); }
}  // namespace

// Samples one point for each thing in a small lane scene. Lit surfaces are held to loose channel
// limits, because shading shifts their exact values, while the sky is compared with a fixed
// colour.
TEST(SceneRender, BothTeamsTheGroundTheSkyAndATextLandWhereTheCameraProjectsThem) {
    RenderFixture f;
    f.AddCamera();
    auto ground = std::make_shared<Material>("Ground");
    ground->SetColor("_PlayerColor", {0.2f, 0.8f, 0.2f, 1.0f});
    ground->SetColor("_EnemyColor", {0.8f, 0.8f, 0.2f, 1.0f});
    // The team border lies at z 1, so the ground sample at z -7 takes the player colour and the
    // one at z 8 the enemy colour.
    ground->SetFloat("_WallPositionZ", 1.0f);
    AddMesh(f.scene(), MeshKind::Plane, ground, {0, 0, 0}, {10, 1, 24});
    auto red = Colored("Lit", {1.0f, 0.1f, 0.1f, 1.0f});
    auto blue = Colored("Lit", {0.1f, 0.2f, 1.0f, 1.0f});
    // The three columns stand at x -3, 0 and 3, the same values the sampling loop below uses.
    for (int i = 0; i < 3; ++i) {
        AddMesh(f.scene(), MeshKind::Box, red, {-3.0f + 3.0f * static_cast<float>(i), 0.5f, -3.0f});
        AddMesh(f.scene(), MeshKind::Sphere, blue, {-3.0f + 3.0f * static_cast<float>(i), 0.5f, 4.0f});
    }
    GameObject* label = f.scene().CreateGameObject("Percent");
    label->transform().SetPosition({0.0f, 3.5f, 1.0f});
    auto* text = label->AddComponent<TextRenderer>("50");
    text->fontSize = 2.0f;
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};

    const Frame frame = f.Draw();
    Vosk::Tests::TempDir dir;
    std::string error;
    // This checks that a screenshot can be written; the colour checks below use the frame already
    // read back.
    ASSERT_TRUE(f.backend().Screenshot(dir.File("lane.png"), error)) << error;

    for (float x : {-3.0f, 0.0f, 3.0f}) {
        const glm::ivec4 box = Seen(frame, {x, 0.5f, -3.0f});
        EXPECT_TRUE(box.x > 150 && box.y < 60 && box.z < 60) << "red box at x " << x << " is " << Describe(box);
        const glm::ivec4 sphere = Seen(frame, {x, 0.5f, 4.0f});
        EXPECT_TRUE(sphere.z > 150 && sphere.x < 60) << "blue sphere at x " << x << " is " << Describe(sphere);
    }
    const glm::ivec4 playerGround = Seen(frame, {2.0f, 0.0f, -7.0f});
    // Both ground colours have a strong green, so red tells them apart: 0.2 is about 51 on the
    // player side, 0.8 about 204 on the enemy side.
    EXPECT_TRUE(playerGround.y > 150 && playerGround.x < 80) << Describe(playerGround);
    const glm::ivec4 enemyGround = Seen(frame, {2.5f, 0.0f, 8.0f});
    EXPECT_TRUE(enemyGround.x > 150 && enemyGround.y > 150 && enemyGround.z < 80) << Describe(enemyGround);
    // Five rows under the top edge, above the far end of the ground.
    const glm::ivec4 sky = frame.At(frame.width / 2, frame.height - 5);
    EXPECT_TRUE(Near(sky, {115, 158, 217}, 3)) << Describe(sky);
    const glm::vec3 textAt = Camera::Main()->WorldToScreenPoint({0.0f, 3.5f, 1.0f});
    // The box is 120 by 80 pixels centred on the projected label. Counting white pixels in it
    // avoids relying on one point, which could fall in a gap between or inside the digits.
    EXPECT_GT(frame.CountIn({static_cast<int>(textAt.x) - 60, static_cast<int>(textAt.y) - 40, 120, 80}, {255, 255, 255}, 10), 200);
}

// Culling must agree with the mirrored view: a one-sided plane shows from its
// front (+y) and vanishes from behind.
TEST(SceneRender, OnlyTheFrontOfAPlaneIsDrawn) {
    for (const bool fromAbove : {true, false}) {
        RenderFixture f;
        // From below, the pitch is -90 so that the camera looks up at the same plane; only the
        // side it sees differs between the two rounds.
        f.AddCamera({0.0f, fromAbove ? 5.0f : -5.0f, 0.0f}, fromAbove ? 90.0f : -90.0f);
        AddMesh(f.scene(), MeshKind::Plane, Colored("Unlit", {1, 0, 1, 1}), {0, 0, 0}, {4, 1, 4});
        const Frame frame = f.Draw();
        // (270, 480) is the middle of the default 540 by 960 frame, where the plane's centre lands
        // from either side.
        EXPECT_EQ(Near(frame.At(270, 480), {255, 0, 255}), fromAbove) << (fromAbove ? "from above" : "from below");
    }
}

// The 460 objects form three groups: 300 plain boxes, 100 spheres and 60 textured boxes. Red and
// blue boxes use separate materials yet must share a call, so colour has to travel with the
// instance and not split the batch.
TEST(SceneRender, EachMeshKindMaterialKindAndTextureGoesOutInOneInstancedDrawCall) {
    RenderFixture f;
    f.AddCamera();
    auto red = Colored("Lit", {1, 0, 0, 1});
    auto blue = Colored("Lit", {0, 0, 1, 1});
    Texture stripes(4, 4);
    auto striped = Colored("Lit", {1, 1, 1, 1});
    striped->SetMainTexture(&stripes);
    for (int i = 0; i < 300; ++i) {
        // Twenty columns by fifteen rows, half a unit apart: i 0 stands at x -5, z -4 and i 299 at
        // x 4.5, z 3.
        const glm::vec3 at(static_cast<float>(i % 20) * 0.5f - 5.0f, 0.25f, static_cast<float>(i / 20) * 0.5f - 4.0f);
        AddMesh(f.scene(), MeshKind::Box, i % 2 ? red : blue, at, glm::vec3(0.2f));
        if (i % 3 == 0) AddMesh(f.scene(), MeshKind::Sphere, red, at + glm::vec3(0, 0.3f, 0), glm::vec3(0.2f));
        if (i % 5 == 0) AddMesh(f.scene(), MeshKind::Box, striped, at + glm::vec3(0, 0.6f, 0), glm::vec3(0.2f));
    }
    f.Draw();
    EXPECT_EQ(RenderStats::DrawCalls(), 3);
    EXPECT_EQ(RenderStats::Frames(), 1);
}

// The ground's vector is (min x, max x, min z, max z), as the highlight's
// callers build it; an area with both z bounds 0 paints nothing.
TEST(SceneRender, GroundTakesATeamColourOnEachSideOfTheWallAndPaintsTheHighlightedArea) {
    RenderFixture f;
    LookDown(f);
    auto ground = std::make_shared<Material>("Ground");
    ground->SetColor("_PlayerColor", {0.0f, 0.0f, 1.0f, 1.0f});
    ground->SetColor("_EnemyColor", {1.0f, 0.0f, 0.0f, 1.0f});
    ground->SetColor("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
    ground->SetFloat("_WallPositionZ", 2.0f);
    // This covers x -3 to -1 and z -3 to 0. The samples below take one point inside, one past its
    // right edge at x -0.5 and one past its far edge at z 0.5.
    ground->SetVector("_HighlightedArea", {-3.0f, -1.0f, -3.0f, 0.0f});
    AddMesh(f.scene(), MeshKind::Plane, ground, {0, 0, 0}, {20, 1, 40});

    Frame frame = f.Draw();
    EXPECT_GT(Seen(frame, {2.0f, 0.0f, 1.0f}).z, 200) << "player side, below the wall";
    EXPECT_GT(Seen(frame, {2.0f, 0.0f, 3.0f}).x, 200) << "enemy side, above the wall";
    EXPECT_TRUE(Near(Seen(frame, {-2.0f, 0.0f, -1.5f}), {255, 255, 255})) << "inside the area";
    EXPECT_FALSE(Near(Seen(frame, {-0.5f, 0.0f, -1.5f}), {255, 255, 255})) << "right of the area";
    EXPECT_FALSE(Near(Seen(frame, {-2.0f, 0.0f, 0.5f}), {255, 255, 255})) << "beyond the area";

    // The mesh holds this same material, so changing it is enough for the second draw. With the
    // border moved from 2 to 0, the point at z 1 changes sides.
    ground->SetFloat("_WallPositionZ", 0.0f);
    // The x range is left wide on purpose, so it is the two zero z bounds alone that must keep
    // white out of the whole frame.
    ground->SetVector("_HighlightedArea", {-3.0f, 3.0f, 0.0f, 0.0f});
    frame = f.Draw();
    EXPECT_GT(Seen(frame, {2.0f, 0.0f, 1.0f}).x, 200) << "the wall moved back, so this is enemy ground now";
    EXPECT_EQ(frame.Count({255, 255, 255}, 6), 0);
}

TEST(SceneRender, SpritesLinesTextsAndParticlesDrawWhereTheyStand) {
    RenderFixture f;
    LookDown(f);
    auto picture = std::make_shared<Texture>(8, 8, glm::u8vec4(255, 0, 255, 255));
    // Face up, towards the camera above.
    const glm::quat faceUp = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    GameObject* icon = f.scene().CreateGameObject("Icon");
    icon->transform().SetPosition({-2.0f, 0.0f, 2.0f});
    icon->transform().SetRotation(faceUp);
    icon->AddComponent<SpriteRenderer>(std::make_shared<Sprite>(picture, glm::vec4(0.0f), 8.0f));
    GameObject* hidden = f.scene().CreateGameObject("Hidden");
    hidden->transform().SetPosition({2.0f, 0.0f, 2.0f});
    hidden->AddComponent<SpriteRenderer>(std::make_shared<Sprite>(picture, glm::vec4(0.0f), 8.0f))->SetEnabled(false);

    GameObject* ring = f.scene().CreateGameObject("Ring");
    ring->transform().SetPosition({2.0f, 0.0f, -2.0f});
    auto* line = ring->AddComponent<LineRenderer>();
    // The points are relative to the ring object at (2, 0, -2), so the right edge runs along x 3
    // and the centre stays empty. Read as world points, they would circle the origin and miss the
    // sample.
    line->useWorldSpace = false;
    line->loop = true;
    line->width = 0.2f;
    line->SetPositions({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
    line->sharedMaterial()->SetColor("_Color", {0, 1, 0, 1});

    GameObject* label = f.scene().CreateGameObject("Label");
    label->transform().SetPosition({-2.0f, 0.0f, -2.0f});
    auto* text = label->AddComponent<TextRenderer>("88");
    // Facing the camera spares the label the rotation the sprite needs to be seen from above.
    text->facing = TextFacing::Camera;
    text->fontSize = 1.5f;
    text->color = {1, 1, 0, 1};

    GameObject* sparks = f.scene().CreateGameObject("Sparks");
    sparks->transform().SetPosition({0.0f, 0.0f, 4.0f});
    auto* particles = sparks->AddComponent<ParticleSystem>();
    particles->bursts = {{0.0f, 20}};
    // With no speed the particles stay at the emitter, where the sample is taken, and equal start
    // and end colours make their age irrelevant to the tint.
    particles->startSpeed = {0.0f, 0.0f};
    particles->startColor = particles->endColor = {0, 1, 1, 1};
    // A step of zero runs the system before the draw without letting any time pass.
    particles->Simulate(0.0f);

    const Frame frame = f.Draw();
    EXPECT_TRUE(Near(Seen(frame, {-2.0f, 0.0f, 2.0f}), {255, 0, 255})) << "sprite";
    EXPECT_FALSE(Near(Seen(frame, {2.0f, 0.0f, 2.0f}), {255, 0, 255})) << "disabled sprite";
    EXPECT_TRUE(Near(Seen(frame, {3.0f, 0.0f, -2.0f}), {0, 255, 0})) << "line edge";
    EXPECT_FALSE(Near(Seen(frame, {2.0f, 0.0f, -2.0f}), {0, 255, 0})) << "inside the ring";
    const glm::vec3 textAt = Camera::Main()->WorldToScreenPoint({-2.0f, 0.0f, -2.0f});
    EXPECT_GT(frame.CountIn({static_cast<int>(textAt.x) - 50, static_cast<int>(textAt.y) - 40, 100, 80}, {255, 255, 0}, 10), 100);
    EXPECT_TRUE(Near(Seen(frame, {0.0f, 0.0f, 4.0f}), {0, 255, 255}, 20)) << "particles";
}

TEST(SceneRender, AnOutlineMaterialRimsTheMeshItFollows) {
    RenderFixture f;
    LookDown(f);
    auto body = Colored("Unlit", {0, 0, 1, 1});
    auto outline = std::make_shared<Material>("Outline");
    outline->SetColor("_Color", {1, 1, 0, 1});
    outline->SetFloat("_OutlineWidth", 0.2f);
    GameObject* unit = AddMesh(f.scene(), MeshKind::Sphere, body, {0, 0, 0}, glm::vec3(2.0f));
    // Sets the whole material list, so the body is named again beside the outline; both are drawn
    // on the one sphere.
    unit->GetComponent<MeshRenderer>()->SetSharedMaterials({body, outline});
    const Frame frame = f.Draw();
    EXPECT_TRUE(Near(Seen(frame, {0, 1, 0}), {0, 0, 255})) << "the body stays in front";
    // The scale of 2 gives the sphere a radius of 1, and the outline adds 0.2, so x 1.1 falls in
    // the middle of the rim.
    EXPECT_TRUE(Near(Seen(frame, {1.1f, 0, 0}), {255, 255, 0})) << "the rim";
}
