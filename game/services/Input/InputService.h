#pragma once
#include "core/DependencyInjection/ITickable.h"
#include "services/Input/IInputService.h"
#include "services/Input/InputServiceSettings.h"

namespace Vosk::Services::Runtime {

// Turns the primary pointer (mouse button or first finger) into press, hold, release and
// click callbacks, and tells whether a screen point lies over the user interface.
class InputService : public IInputService, public Core::Runtime::ITickable {
public:
    // The engine layer of user-interface objects.
    static constexpr int UI_LAYER = 5;

    ~InputService() override;
    void DeclareInjectedFields(Core::Runtime::InjectedFields& f) override;
    void HandleDependenciesInjected() override {}

    void Run() override;
    bool IsPointerOverUIObject(glm::vec2 mousePosition) override;

    void Tick(float deltaTime, float unscaledDeltaTime) override;

private:
    bool IsClick(glm::vec2 releasePosition) const;

    InputServiceSettings* _settings = nullptr;

    glm::vec2 _clickDownMousePosition{0.0f};
    float _clickDownTime = 0.0f;
};

}  // namespace Vosk::Services::Runtime
