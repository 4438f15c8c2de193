#pragma once
#include <glm/vec3.hpp>

#include "core/DependencyInjection/IVoskService.h"
#include "features/Map/MapForward.h"
#include "services/Magic/MagicServiceEvents.h"

namespace Vosk::Services::Runtime {

// Paying for, dragging, dropping and performing magic cards.
class IMagicService : public Core::Runtime::IVoskService, public MagicServiceEvents {
public:
    virtual void Init(Maps::Runtime::WallView* wallView,
                      Maps::Runtime::HighlightedGroundView* highlightedGroundView) = 0;
};

}  // namespace Vosk::Services::Runtime
