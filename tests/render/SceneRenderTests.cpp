#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/TextRenderer.h"

using namespace Vosk::Engine;
using Vosk::Tests::Frame;
using Vosk::Tests::RenderFixture;

namespace {
GameObject* AddMesh(Scene& scene, MeshKind kind, std::shared_ptr<Material> material, const glm::vec3& position,
                    const glm::vec3& scale = glm::vec3(1.0f)) {
    GameObject* object = scene.CreateGameObject(Mesh::KindName(kind));
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    object->AddComponent<MeshRenderer>(kind, std::move(material));
    return object;
}
}  // namespace

TEST(SceneRender, LaneWithTwoTeamsAndText) {
    RenderFixture f;
    f.AddCamera();
    auto ground = std::make_shared<Material>("Ground");
    ground->SetColor("_PlayerColor", {0.2f, 0.8f, 0.2f, 1.0f});
    ground->SetColor("_EnemyColor", {0.8f, 0.8f, 0.2f, 1.0f});
    ground->SetFloat("_WallPositionZ", 1.0f);
    AddMesh(f.scene(), MeshKind::Plane, ground, {0, 0, 0}, {10, 1, 24});
    auto red = std::make_shared<Material>("Lit");
    red->SetColor("_BaseColor", {1.0f, 0.1f, 0.1f, 1.0f});
    auto blue = std::make_shared<Material>("Lit");
    blue->SetColor("_BaseColor", {0.1f, 0.2f, 1.0f, 1.0f});
    for (int i = 0; i < 3; ++i) {
        AddMesh(f.scene(), MeshKind::Box, red, {-2.0f + 2.0f * static_cast<float>(i), 0.5f, -3.0f});
        AddMesh(f.scene(), MeshKind::Sphere, blue, {-2.0f + 2.0f * static_cast<float>(i), 0.5f, 4.0f});
    }
    AddMesh(f.scene(), MeshKind::Cylinder, blue, {4.0f, 1.0f, -3.0f}, {0.5f, 2.0f, 0.5f});
    GameObject* label = f.scene().CreateGameObject("Label");
    label->transform().SetPosition({0.0f, 3.0f, 1.0f});
    auto* text = label->AddComponent<TextRenderer>("42%");
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    text->fontSize = 1.5f;

    const Frame frame = f.Draw();
    std::string error;
    ASSERT_TRUE(f.backend().Screenshot("lane.png", error)) << error;
    EXPECT_GT(frame.Count({255, 0, 0}, 120), 100);
}
