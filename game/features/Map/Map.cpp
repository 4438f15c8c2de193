/*
 * Swaps the map's scene object: loading destroys the old one, instantiates the model's template
 * and keeps a reference to its MapView, and unloading destroys it through that view.
 */
#include "features/Map/Map.h"

#include "features/Map/MapModel.h"
#include "features/Map/MapView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

namespace Vosk::Maps::Runtime {

namespace {
const MapSettings*& Settings() {
    static const MapSettings* settings = nullptr;
    return settings;
}
}  // namespace

void Map::InitStatic(const MapSettings* settings) { Settings() = settings; }

MapView* Map::Load() {
    // Runs before the template is tried, so a failed load leaves no map at all, not the old one.
    Unload();
    Engine::GameObject* object = Engine::Templates::Instantiate(_model->Template());
    if (!object) return nullptr;
    auto* view = object->GetComponent<MapView>();
    if (!view) {
        Engine::Log::Error("Map template " + _model->Template() + " has no MapView");
        // Nothing would refer to an object without a MapView, so Unload could never remove it
        // later.
        object->scene().Destroy(object);
        return nullptr;
    }
    _view = view->Init();
    return view;
}

void Map::Unload() {
    if (!_view) return;
    _view->Destroy();
    _view = nullptr;
}

}  // namespace Vosk::Maps::Runtime
