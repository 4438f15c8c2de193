/*
 * Checks when a mesh renderer shares a material and when it makes its own copy. Reading material()
 * or materials() swaps the shared entries for instances that belong to the renderer, while
 * sharedMaterial() only looks. The fixture keeps one shared material and a scene, so two renderers
 * can start from the same material and then part ways.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/Scene.h"

using namespace Vosk::Engine;

namespace {
class RendererMaterials : public ::testing::Test {
protected:
    MeshRenderer* AddRenderer(std::shared_ptr<Material> material) {
        return scene.CreateGameObject("Unit")->AddComponent<MeshRenderer>(MeshKind::Capsule, std::move(material));
    }
    Scene scene;
    std::shared_ptr<Material> shared = std::make_shared<Material>("Lit", "Unit");
};
}  // namespace

TEST_F(RendererMaterials, OwnMaterialIsClonedOnceAndLeavesTheSharedOneAlone) {
    MeshRenderer* first = AddRenderer(shared);
    MeshRenderer* second = AddRenderer(shared);
    // This read makes the clone and puts it in the slot; from here on sharedMaterial() returns the
    // instance too.
    const std::shared_ptr<Material> instance = first->material();
    ASSERT_NE(instance, shared);
    EXPECT_EQ(instance->Name(), "Unit (Instance)");
    instance->SetColor("_BaseColor", {1, 0, 0, 1});
    // The shared material still has its white default, so the red went to the copy alone.
    EXPECT_EQ(shared->GetColor("_BaseColor"), glm::vec4(1.0f));
    EXPECT_EQ(second->sharedMaterial(), shared);
    EXPECT_EQ(first->material(), instance);
    EXPECT_EQ(first->sharedMaterial(), instance);
}

TEST_F(RendererMaterials, AnOwnInstancePutBackIntoTheListStaysOwned) {
    MeshRenderer* renderer = AddRenderer(shared);
    const std::shared_ptr<Material> instance = renderer->material();
    auto outline = std::make_shared<Material>("Outline");
    // The renderer knows its instance again when it comes back in a list, so the next read returns
    // it instead of a clone of a clone.
    renderer->SetSharedMaterials({instance, outline});
    EXPECT_EQ(renderer->material(), instance);
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials()[1], outline);
    renderer->SetSharedMaterials({renderer->material()});
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_EQ(renderer->material(), instance);
}

TEST_F(RendererMaterials, MaterialsClonesEverySlotAndANewSharedMaterialIsSharedAgain) {
    MeshRenderer* renderer = AddRenderer(shared);
    auto outline = std::make_shared<Material>("Outline");
    renderer->SetSharedMaterials({shared, outline});
    const auto& own = renderer->materials();
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[1], outline);
    // Setting a material from outside ends the ownership, so the read of material() below has to
    // clone afresh.
    renderer->SetSharedMaterial(shared);
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    EXPECT_NE(renderer->material(), shared);
}

TEST_F(RendererMaterials, NoMaterialGivesNoInstance) {
    MeshRenderer* renderer = scene.CreateGameObject("Empty")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->material(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
}

TEST_F(RendererMaterials, TheRegistryListsLiveRenderersOnly) {
    MeshRenderer* renderer = AddRenderer(shared);
    EXPECT_NE(std::find(MeshRenderer::All().begin(), MeshRenderer::All().end(), renderer), MeshRenderer::All().end());
    scene.Destroy(&renderer->gameObject());
    scene.ReleaseDestroyed();
    // The renderer leaves the list once the destroyed object is released. Empty also means that
    // renderers of earlier tests went with their scenes.
    EXPECT_TRUE(MeshRenderer::All().empty());
}
