/*
 * Wraps the object, mesh and material set-up shared by template builders, so that each step is one
 * call.
 */
#include "content/TemplateParts.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/Scene.h"

namespace Vosk::Content::Runtime {

using namespace Vosk::Engine;

// The parent is dereferenced, so it must not be null; a root object has to come from the scene
// directly.
GameObject* Child(Scene& scene, const std::string& name, GameObject* parent, const glm::vec3& localPosition) {
    GameObject* object = scene.CreateGameObject(name, &parent->transform());
    object->transform().SetLocalPosition(localPosition);
    return object;
}

// The size becomes the object's own scale and replaces the one it had, so objects hung under it
// are scaled with it.
MeshRenderer* AddMesh(GameObject* object, MeshKind mesh, const glm::vec3& scale, std::shared_ptr<Material> material) {
    object->transform().SetLocalScale(scale);
    return object->AddComponent<MeshRenderer>(mesh, std::move(material));
}

// Each call makes a new material; objects that should share one must be given the same pointer.
std::shared_ptr<Material> MakeMaterial(const std::string& shader, const glm::vec4& color) {
    auto material = std::make_shared<Material>(shader);
    material->SetMainColor(color);
    return material;
}

}  // namespace Vosk::Content::Runtime
