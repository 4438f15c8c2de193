#pragma once
#include "vosk/engine/Ref.h"

namespace Vosk::Maps::Runtime {

class MapModel;
class MapSettings;
class MapView;

// The map of the fights: its definition and the one scene object loaded from it, if any.
class Map {
public:
    static void InitStatic(const MapSettings* settings);

    explicit Map(const MapModel* model) : _model(model) {}

    const MapModel* Model() const { return _model; }
    // The loaded map object, or nothing.
    MapView* View() const { return _view.Get(); }

    // Destroys the map object there is and creates a fresh one from the template.
    MapView* Load();
    void Unload();

private:
    const MapModel* _model;
    Engine::Ref<MapView> _view;
};

}  // namespace Vosk::Maps::Runtime
