/*
 * Copies the wall's z into the ground material every frame; the renderer has to be set before
 * Awake, which takes the material from it, and once the wall is gone the last value stays.
 */
#include "features/Map/ColoredGround.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/Renderer.h"

namespace Vosk::Maps::Runtime {

int ColoredGround::WallPositionZ() {
    static const int id = Engine::Material::PropertyToID("_WallPositionZ");
    return id;
}

void ColoredGround::SetTemplateFields(Engine::GameObject* wall, Engine::Renderer* renderer) {
    _wall = wall;
    _renderer = renderer;
}

void ColoredGround::Awake() { _material = _renderer->material(); }

void ColoredGround::Update() {
    if (_wall) _material->SetFloat(WallPositionZ(), _wall->transform().Position().z);
}

}  // namespace Vosk::Maps::Runtime
