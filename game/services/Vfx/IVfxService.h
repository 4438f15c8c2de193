#pragma once
#include "core/DependencyInjection/IVoskService.h"
#include "features/Map/MapForward.h"

namespace Vosk::Services::Runtime {

// Decides which visual effect is shown where for the game's events.
class IVfxService : public Core::Runtime::IVoskService {
public:
    virtual void Init(Maps::Runtime::WallView* wallView) = 0;
};

}  // namespace Vosk::Services::Runtime
