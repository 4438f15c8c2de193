#pragma once
#include "services/Camera/ICameraService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built.
class MockCameraService : public ICameraService {
public:
    void HandleDependenciesInjected() override;
    void CameraShake() override;
};

}  // namespace Vosk::Services::Runtime
