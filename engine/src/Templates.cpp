#include "vosk/engine/Templates.h"

#include <map>

#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"

namespace Vosk::Engine {
namespace {
struct Entry {
    Templates::Factory factory;
    const void* madeFrom = nullptr;
};

// Never destroyed: a record with static storage may forget its templates after
// the registry's own turn at exit would have come.
std::map<std::string, Entry, std::less<>>& Registry() {
    static auto* registry = new std::map<std::string, Entry, std::less<>>;
    return *registry;
}
}  // namespace

void Templates::Register(std::string name, Factory factory, const void* madeFrom) {
    Registry()[std::move(name)] = {std::move(factory), madeFrom};
}

// The registry outlives every game and fixture; their records do not.
void Templates::ForgetMadeFrom(const void* record) {
    if (!record) return;
    std::erase_if(Registry(), [record](const auto& entry) { return entry.second.madeFrom == record; });
}

bool Templates::Exists(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Registry()) names.push_back(name);
    return names;
}

GameObject* Templates::Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent) {
    // Runs after parenting, so position and rotation are world values even under a parent.
    return Build(name, parent, [&](GameObject& object) {
        object.transform().SetPosition(position);
        object.transform().SetRotation(rotation);
    });
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    return Build(name, parent, [](GameObject&) {});
}

// The hierarchy is placed before the build ends, so Awake sees it where it stands.
GameObject* Templates::Build(std::string_view name, Transform* parent, const std::function<void(GameObject&)>& place) {
    auto found = Registry().find(name);
    if (found == Registry().end()) {
        Log::Error("Unknown template: " + std::string(name));
        return nullptr;
    }
    Scene& scene = Scene::Current();
    scene.BeginBuild();
    GameObject* object = found->second.factory(scene);
    if (object) {
        if (parent) object->transform().SetParent(parent, false);
        place(*object);
    }
    scene.EndBuild();
    return object;
}

}  // namespace Vosk::Engine
