#pragma once
#include <memory>

#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class GameObject;
class Material;
class Renderer;
}  // namespace Vosk::Engine

namespace Vosk::Maps::Runtime {

// Tells the ground's shader where the wall stands every frame, so each side of the wall
// takes its own colour.
class ColoredGround : public Engine::Component {
public:
    // The id of the ground material's "_WallPositionZ".
    static int WallPositionZ();

    // Set by the template.
    void SetTemplateFields(Engine::GameObject* wall, Engine::Renderer* renderer);

    void Awake() override;
    void Update() override;

    const std::shared_ptr<Engine::Material>& Material() const { return _material; }

private:
    Engine::Ref<Engine::GameObject> _wall;
    Engine::Renderer* _renderer = nullptr;
    std::shared_ptr<Engine::Material> _material;
};

}  // namespace Vosk::Maps::Runtime
