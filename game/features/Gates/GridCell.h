#pragma once
#include <glm/vec3.hpp>

#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class GameObject;
class Transform;
}  // namespace Vosk::Engine

namespace Vosk::Gates::Runtime {

class GridCellSettings;

// One designer-placed place for a gate. A cell shows a marker while a gate stands on it.
class GridCell {
public:
    static void InitStatic(const GridCellSettings* settings);

    // A cell whose object's name contains "Player" (in that letter case) is the player's.
    explicit GridCell(Engine::Transform* transform);

    Engine::Transform* Transform() const { return _transform; }
    glm::vec3 Position() const;
    bool IsPlayer() const { return _isPlayer; }

    bool IsBuildable() const { return _isBuildable; }
    void SetIsBuildable(bool value) { _isBuildable = value; }
    bool IsTaken() const { return _isTaken; }
    // Shows or hides the marker, making it on the first change.
    void SetIsTaken(bool value);
    // Makes the marker now, hidden, so that taking the cell in a fight makes nothing.
    void PrepareTakenMarker();

    // The marker object, or nothing before the first taken/free change.
    Engine::GameObject* TakenMarker() const { return _takenMarker.Get(); }

private:
    Engine::GameObject* CreateTakenMarker() const;

    Engine::Transform* _transform;
    bool _isPlayer;
    bool _isBuildable = true;
    bool _isTaken = false;
    Engine::Ref<Engine::GameObject> _takenMarker;
};

}  // namespace Vosk::Gates::Runtime
