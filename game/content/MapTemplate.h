#pragma once
#include <vector>

namespace Vosk::Engine {
class GameObject;
class Scene;
}  // namespace Vosk::Engine

namespace Vosk::Maps::Runtime {
class MapLayout;
class MapModel;
}  // namespace Vosk::Maps::Runtime

namespace Vosk::Content::Runtime {

// Registers the template of every map model, built from the model's layout record. Call once
// at start, after the configuration is loaded; the records must outlive the templates.
void RegisterMapTemplates(const std::vector<Maps::Runtime::MapModel*>& models);

// The whole battlefield of one layout, with its MapView on the root object.
Engine::GameObject* BuildMap(Engine::Scene& scene, const Maps::Runtime::MapLayout& layout);

}  // namespace Vosk::Content::Runtime
