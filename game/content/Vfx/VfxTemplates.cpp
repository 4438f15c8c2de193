/*
 * Turns configured effect looks into templates that build a scene object when the template is
 * used. Registration makes the shape materials once per look and hands them to the builder. Each
 * build then reads the look again, hangs one child per particle layer and one per mesh shape under
 * a root, and gives the root's view the first particle system. The look pointer is kept, not
 * copied, so edits to a look's layers or offsets show in later builds, while shape colours stay as
 * they were at registration.
 */
#include "content/Vfx/VfxTemplates.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "features/Vfx/VfxLook.h"
#include "vfx/VfxView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/ParticleSystem.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/Texture.h"

namespace Vosk::Content::Runtime {

using namespace Vosk::Engine;
using Vfx::Runtime::VfxLook;
using Vfx::Runtime::VfxMeshPart;
using Vfx::Runtime::VfxParticleLayer;

namespace {

// Turned about z, then x, then y, as designers read Euler angles.
glm::quat FromEulerDegrees(const glm::vec3& degrees) {
    // The rightmost factor of a quaternion product acts first, so the z turn is written last.
    // Reordering the factors changes any rotation about more than one axis.
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Offset and rotation are relative to the parent, which must not be null.
GameObject* Child(Scene& scene, const std::string& name, GameObject* parent, const glm::vec3& offset,
                  const glm::vec3& rotation) {
    GameObject* object = scene.CreateGameObject(name, &parent->transform());
    object->transform().SetLocalPosition(offset);
    object->transform().SetLocalRotation(FromEulerDegrees(rotation));
    return object;
}

// A round puff, solid to half its radius and soft at the rim, so a particle
// reads as a blob of smoke or fire rather than a faint glint. Every effect
// shares it, so all their particles still draw together.
const Texture* PuffTexture() {
    // Built on the first call and kept until the program ends, so the plain pointers given to
    // particle systems stay valid.
    static const std::unique_ptr<Texture> puff = [] {
        constexpr int SIZE = 32;
        auto texture = std::make_unique<Texture>(SIZE, SIZE, glm::u8vec4(255, 255, 255, 0), "vfx_puff");
        // Pixel indices run from 0 to 31, so the middle lies between pixels, at 15.5.
        const float centre = (SIZE - 1) * 0.5f;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const float r = glm::length(glm::vec2(x - centre, y - centre)) / centre;
                // At r = 0.75 this gives 0.5, stored as 127; the corners, at r of about 1.41, go
                // negative and clamp to 0.
                const float alpha = glm::clamp((1.0f - r) * 2.0f, 0.0f, 1.0f);
                texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(255.0f * alpha)});
            }
        }
        return texture;
    }();
    return puff.get();
}

ParticleSystem* AddParticles(GameObject* object, const VfxParticleLayer& layer) {
    auto* system = object->AddComponent<ParticleSystem>();
    system->texture = PuffTexture();
    system->duration = layer.duration;
    system->looping = layer.looping;
    system->startLifetime = layer.lifetime;
    system->startSpeed = layer.speed;
    system->startSize = layer.size;
    system->startColor = layer.startColor;
    system->endColor = layer.endColor;
    system->endSizeMultiplier = layer.endSizeMultiplier;
    system->gravityModifier = layer.gravity;
    system->emissionRate = layer.emissionRate;
    // The second component is a float cut to a whole number, so 7.9 becomes 7.
    for (const glm::vec2& burst : layer.bursts) system->bursts.push_back({burst.x, static_cast<int>(burst.y)});
    system->shape = layer.cone ? ParticleShape::Cone : ParticleShape::Sphere;
    system->shapeRadius = layer.shapeRadius;
    system->shapeAngle = layer.shapeAngle;
    system->maxParticles = layer.maxParticles;
    system->sortingOrder = layer.sortingOrder;
    return system;
}

// One material per shape of a look, shared by every instance of its template.
std::vector<std::shared_ptr<Material>> MakeMaterials(const VfxLook& look) {
    // Kept in the order of the look's shapes, because the builder pairs the two lists by index;
    // the materials of one look all have the same name.
    std::vector<std::shared_ptr<Material>> materials;
    for (const VfxMeshPart& part : look.Meshes()) {
        auto material = std::make_shared<Material>("Unlit", look.Template() + "_Shape");
        material->SetMainColor(part.color);
        materials.push_back(std::move(material));
    }
    return materials;
}

GameObject* BuildEffect(Scene& scene, const VfxLook& look, const std::vector<std::shared_ptr<Material>>& materials) {
    GameObject* root = scene.CreateGameObject(look.Template());
    ParticleSystem* main = nullptr;
    for (std::size_t i = 0; i < look.Particles().size(); ++i) {
        const VfxParticleLayer& layer = look.Particles()[i];
        GameObject* holder = Child(scene, "Particles" + std::to_string(i), root, layer.offset, layer.rotation);
        ParticleSystem* system = AddParticles(holder, layer);
        // The first layer in the look's list becomes the main one, so the order of layers matters.
        if (!main) main = system;
    }
    for (std::size_t i = 0; i < look.Meshes().size(); ++i) {
        const VfxMeshPart& part = look.Meshes()[i];
        GameObject* holder = Child(scene, "Shape" + std::to_string(i), root, part.offset, part.rotation);
        holder->transform().SetLocalScale(part.scale);
        // Needs a material for this index: the look's shape list must not grow after registration.
        holder->AddComponent<MeshRenderer>(part.mesh, materials[i]);
    }
    // Null when the look has no particle layers.
    root->AddComponent<Vfx::Runtime::VfxView>()->SetParticleSystem(main);
    return root;
}

}  // namespace

void RegisterVfxTemplates(const std::vector<VfxLook*>& looks) {
    for (const VfxLook* look : looks) {
        // The materials are made here, not at the first build, and the stored function shares
        // their ownership.
        Templates::Register(
            look->Template(),
            [look, materials = MakeMaterials(*look)](Scene& scene) { return BuildEffect(scene, *look, materials); },
            Core::Runtime::MadeFrom(*look));
    }
}

}  // namespace Vosk::Content::Runtime
