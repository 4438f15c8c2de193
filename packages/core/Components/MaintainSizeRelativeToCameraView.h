#pragma once
#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class GameObject;
}

namespace Vosk::Core::Runtime {

// Keeps a world object (a marker over the lane) the same size on screen
// however far the camera is: at `_targetSize` metres it has its designed size.
class MaintainSizeRelativeToCameraView : public Engine::Component {
public:
    float _targetSize = 14.0f;

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _mainCamera;
    float _defaultSize = 1.0f;
};

}  // namespace Vosk::Core::Runtime
