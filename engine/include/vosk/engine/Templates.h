#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Vosk::Engine {

class GameObject;
class Scene;
class Transform;

// Named templates ("prefabs"): factories that build a hierarchy of scene
// objects. Designer records refer to them by name.
class Templates {
public:
    using Factory = std::function<GameObject*(Scene& scene)>;

    // `madeFrom` is the record the factory reads, if it reads one: the
    // template goes with it (ForgetMadeFrom), as it could build nothing else.
    static void Register(std::string name, Factory factory, const void* madeFrom = nullptr);
    // Drops every template whose factory reads `record`.
    static void ForgetMadeFrom(const void* record);
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names();

    // Builds the template, then places it at the world position and rotation
    // under `parent`; Awake/OnEnable run once the whole hierarchy exists.
    // Nothing (and an error in the log) for an unknown name.
    static GameObject* Instantiate(std::string_view name, const glm::vec3& position = glm::vec3(0.0f),
                                   const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view name, Transform* parent);

private:
    static GameObject* Build(std::string_view name, Transform* parent, const std::function<void(GameObject&)>& place);
};

}  // namespace Vosk::Engine
