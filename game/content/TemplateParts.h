#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "vosk/engine/MeshRenderer.h"

namespace Vosk::Engine {
class GameObject;
class Material;
class Scene;
}  // namespace Vosk::Engine

namespace Vosk::Content::Runtime {

// The steps every template builder repeats: a named child at a local position,
// a mesh of a given size, a material of one colour.
Engine::GameObject* Child(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                          const glm::vec3& localPosition);
Engine::MeshRenderer* AddMesh(Engine::GameObject* object, Engine::MeshKind mesh, const glm::vec3& scale,
                              std::shared_ptr<Engine::Material> material);
std::shared_ptr<Engine::Material> MakeMaterial(const std::string& shader, const glm::vec4& color);

}  // namespace Vosk::Content::Runtime
