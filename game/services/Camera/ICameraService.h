#pragma once
#include "core/DependencyInjection/IVoskService.h"

namespace Vosk::Services::Runtime {

// The fight camera.
class ICameraService : public Core::Runtime::IVoskService {
public:
    // A short shake, as when a fight is decided.
    virtual void CameraShake() = 0;
};

}  // namespace Vosk::Services::Runtime
