#include "content/UnitTemplates.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/TemplateParts.h"
#include "core/Components/AnimatorPlayerUIView.h"
#include "core/Components/SliderUIView.h"
#include "features/Unit/CannonLook.h"
#include "features/Unit/CannonShotPose.h"
#include "features/Unit/UnitLayers.h"
#include "features/Unit/UnitLook.h"
#include "features/Unit/UnitPose.h"
#include "features/Unit/UnitSpawnerView.h"
#include "features/Unit/UnitView.h"
#include "vosk/engine/Animator.h"
#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Rigidbody.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/Texture.h"

namespace Vosk::Content::Runtime {

using namespace Vosk::Engine;
using Units::Runtime::CannonLook;
using Units::Runtime::UnitLook;

namespace {

// The shadow disc lies just above the ground and the lane's markings, thin enough to read as flat.
constexpr float SHADOW_HEIGHT = 0.03f;
constexpr float SHADOW_THICKNESS = 0.01f;

// Textures and materials shared by every view of one look; views take their
// own material instances on first use.
struct UnitLookAssets {
    std::unique_ptr<Texture> teamTexture;
    std::unique_ptr<Texture> whiteTexture;
    std::shared_ptr<Material> bodyMaterial;
    std::shared_ptr<Material> outlineMaterial;
    std::shared_ptr<Material> shadowMaterial;
};

std::vector<std::unique_ptr<UnitLookAssets>>& AssetStore() {
    static std::vector<std::unique_ptr<UnitLookAssets>> store;
    return store;
}

glm::u8vec4 ToBytes(const glm::vec4& colour) {
    return glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
}

const UnitLookAssets& MakeAssets(const UnitLook& look) {
    auto assets = std::make_unique<UnitLookAssets>();
    assets->teamTexture = std::make_unique<Texture>(2, 2, ToBytes(look.TeamColor()), look.Template() + "_Team");
    assets->whiteTexture = std::make_unique<Texture>(2, 2, glm::u8vec4(255), look.Template() + "_White");
    assets->bodyMaterial = std::make_shared<Material>("Lit", look.Template() + "_Body");
    assets->bodyMaterial->SetMainTexture(assets->teamTexture.get());
    assets->outlineMaterial = std::make_shared<Material>("Outline", look.Template() + "_Outline");
    assets->outlineMaterial->SetColor("_Color", look.OutlineColor());
    assets->outlineMaterial->SetFloat("_OutlineWidth", look.OutlineWidth());
    assets->shadowMaterial = std::make_shared<Material>("Unlit", look.Template() + "_Shadow");
    assets->shadowMaterial->SetMainColor(look.ShadowColor());
    AssetStore().push_back(std::move(assets));
    return *AssetStore().back();
}

// Standing, running and pushing, switched by the two bools the battle sets.
Animator* AddUnitAnimator(GameObject* root, const UnitLook& look) {
    auto* animator = root->AddComponent<Animator>();
    animator->AddState("Idle", look.RunClipLength());
    animator->AddState("Running", look.RunClipLength());
    animator->AddState("Pushing", look.PushClipLength());
    animator->AddBool("IsRunning");
    animator->AddBool("IsPushing");
    animator->AddTransition("Idle", "Running", "IsRunning", true);
    animator->AddTransition("Running", "Idle", "IsRunning", false);
    animator->AddTransition("Idle", "Pushing", "IsPushing", true);
    animator->AddTransition("Running", "Pushing", "IsPushing", true);
    animator->AddTransition("Pushing", "Running", "IsPushing", false);
    return animator;
}

// The shot is the first clip, so the animator player times its plays by it.
Animator* AddCannonAnimator(GameObject* barrel, const CannonLook& look) {
    auto* animator = barrel->AddComponent<Animator>();
    animator->AddState("Animation", look.ShotClipLength(), false);
    animator->AddState("Idle", look.ShotClipLength());
    animator->AddExitTransition("Animation", "Idle");
    return animator;
}

// The root stands on the ground; the capsule body sits on it with the head's
// pivot above, so growing the head keeps it on the shoulders. Both hang from a
// pose object at the feet that the running and pushing poses move.
GameObject* BuildUnit(Scene& scene, const UnitLook& look, const UnitLookAssets& assets) {
    GameObject* root = scene.CreateGameObject(look.Template());
    root->transform().SetLocalScale(glm::vec3(look.Scale()));
    const glm::vec3 bodySize = look.BodySize();
    // On the root, not the pose: it stays on the ground while the body bobs.
    if (look.ShadowSize() > 0.0f) {
        AddMesh(Child(scene, "Shadow", root, {0.0f, SHADOW_HEIGHT, 0.0f}), MeshKind::Cylinder,
                {look.ShadowSize(), SHADOW_THICKNESS, look.ShadowSize()}, assets.shadowMaterial);
    }
    GameObject* pose = Child(scene, "Pose", root, glm::vec3(0.0f));
    MeshRenderer* body = AddMesh(Child(scene, "Body", pose, {0.0f, bodySize.y, 0.0f}), MeshKind::Capsule, bodySize,
                                 assets.bodyMaterial);
    GameObject* headPivot = Child(scene, "Head", pose, {0.0f, look.HeadHeight(), 0.0f});
    MeshRenderer* head = AddMesh(Child(scene, "HeadMesh", headPivot, glm::vec3(0.0f)), MeshKind::Sphere,
                                 glm::vec3(look.HeadSize()), assets.bodyMaterial);

    const float localRadius = look.BodyRadius() / look.Scale();
    auto* collider = root->AddComponent<SphereCollider>(glm::vec3(0.0f, localRadius, 0.0f), localRadius);
    // A unit walks straight along its lane: bodies give way only along it, so a crowd
    // queues behind the wall instead of spreading sideways around its ends.
    root->AddComponent<Rigidbody>()->constraints =
        RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY;
    root->SetLayerRecursively(Units::Runtime::UNIT_LAYER);

    Units::Runtime::UnitView::Parts parts;
    parts.headTransform = &headPivot->transform();
    parts.animator = AddUnitAnimator(root, look);
    root->AddComponent<Units::Runtime::UnitPose>()->SetParts(parts.animator, &pose->transform(), look.PoseMotion());
    parts.renderers = {body, head};
    parts.defaultTexture = assets.teamTexture.get();
    parts.whiteTexture = assets.whiteTexture.get();
    parts.finalColor = look.FinalColor();
    parts.flashColor = look.FlashColor();
    parts.outlineMaterial = assets.outlineMaterial;
    parts.bodyCollider = collider;
    parts.bodyRadius = look.BodyRadius();
    root->AddComponent<Units::Runtime::UnitView>()->SetParts(std::move(parts));
    return root;
}

// The fill is thicker than the bar behind it, so it shows from either side.
Core::Runtime::SliderUIView* BuildGrandeSlider(Scene& scene, GameObject* root, const CannonLook& look) {
    const glm::vec2 size = look.SliderSize();
    GameObject* slider = Child(scene, "GrandeSlider", root, look.SliderOffset());
    slider->transform().SetLocalRotation(
        glm::angleAxis(glm::radians(look.SliderTiltDegrees()), glm::vec3(1.0f, 0.0f, 0.0f)));
    AddMesh(Child(scene, "Back", slider, glm::vec3(0.0f)), MeshKind::Box, {size.x, size.y, 0.04f},
            MakeMaterial("Lit", look.SliderBackColor()));
    // The fill grows from the bar's left end: its pivot sits there, the mesh to its right.
    GameObject* pivot = Child(scene, "FillPivot", slider, {-size.x * 0.5f, 0.0f, 0.0f});
    pivot->transform().SetLocalScale({size.x, 1.0f, 1.0f});
    AddMesh(Child(scene, "Fill", pivot, {0.5f, 0.0f, 0.0f}), MeshKind::Box, {1.0f, size.y * 0.7f, 0.08f},
            MakeMaterial("Lit", look.SliderFillColor()));
    auto* view = slider->AddComponent<Core::Runtime::SliderUIView>();
    view->SetFill(&pivot->transform());
    return view;
}

GameObject* BuildCannon(Scene& scene, const CannonLook& look) {
    GameObject* root = scene.CreateGameObject(look.Template());
    const glm::vec3 baseSize = look.BaseSize();
    AddMesh(Child(scene, "Base", root, {0.0f, baseSize.y * 0.5f, 0.0f}), MeshKind::Box, baseSize,
            MakeMaterial("Lit", look.BaseColor()));
    AddMesh(Child(scene, "Turret", root, look.TurretOffset()), MeshKind::Sphere, glm::vec3(look.TurretSize()),
            MakeMaterial("Lit", look.TurretColor()));
    // The shot poses move and scale the barrel object; its tube lies along it, turned from upright.
    GameObject* barrel = Child(scene, "Barrel", root, look.BarrelOffset());
    const glm::vec3 barrelSize = look.BarrelSize();
    GameObject* tube = Child(scene, "Tube", barrel, {0.0f, 0.0f, barrelSize.z * 0.5f});
    tube->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    AddMesh(tube, MeshKind::Cylinder, {barrelSize.x, barrelSize.z, barrelSize.y}, MakeMaterial("Lit", look.BarrelColor()));
    GameObject* spawnPoint = Child(scene, "SpawnPoint", root, look.SpawnPointOffset());

    const glm::vec3 colliderSize = look.ColliderSize();
    root->AddComponent<BoxCollider>(glm::vec3(0.0f, colliderSize.y * 0.5f, 0.0f), colliderSize);
    root->AddComponent<Rigidbody>()->isKinematic = true;
    root->SetLayerRecursively(Units::Runtime::CANNON_LAYER);

    Animator* animator = AddCannonAnimator(barrel, look);
    barrel->AddComponent<Units::Runtime::CannonShotPose>()->SetParts(animator, look.ShotMotion());
    auto* player = barrel->AddComponent<Core::Runtime::AnimatorPlayerUIView>();
    player->SetAnimator(animator);
    Units::Runtime::UnitSpawnerView::Parts parts;
    parts.spawnPoint = &spawnPoint->transform();
    parts.sliderUI = BuildGrandeSlider(scene, root, look);
    parts.animatorPlayer = player;
    parts.animationDuration = look.AnimationDuration();
    root->AddComponent<Units::Runtime::UnitSpawnerView>()->SetParts(parts);
    return root;
}

}  // namespace

void RegisterUnitTemplates(const std::vector<UnitLook*>& unitLooks, const std::vector<CannonLook*>& cannonLooks) {
    Units::Runtime::IgnoreUnitCollisions();
    for (const UnitLook* look : unitLooks) {
        const UnitLookAssets* assets = &MakeAssets(*look);
        Templates::Register(
            look->Template(), [look, assets](Scene& scene) { return BuildUnit(scene, *look, *assets); },
            Core::Runtime::MadeFrom(*look));
    }
    for (const CannonLook* look : cannonLooks) {
        Templates::Register(
            look->Template(), [look](Scene& scene) { return BuildCannon(scene, *look); },
            Core::Runtime::MadeFrom(*look));
    }
}

}  // namespace Vosk::Content::Runtime
