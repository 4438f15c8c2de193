#pragma once
#include <glm/vec3.hpp>

#include "core/DependencyInjection/IVoskService.h"
#include "features/Map/MapForward.h"
#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// Paying for, dragging, dropping and performing magic cards.
class IMagicService : public Core::Runtime::IVoskService {
public:
    virtual Engine::Event<glm::vec3, float>& OnMeteorExploded() = 0;
    virtual Engine::Event<>& OnPushPowerMagicPerformed() = 0;
    virtual Engine::Event<>& OnHealMagicPerformed() = 0;
    virtual Engine::Event<>& OnOverclockSpawnerMagicPerformed() = 0;
    virtual Engine::Event<>& OnManaSurgeMagicPerformed() = 0;
    virtual Engine::Event<>& OnCloneUnitMagicPerformed() = 0;
    virtual Engine::Event<>& OnTornadoMagicPerformed() = 0;
    virtual Engine::Event<>& OnSniperShotMagicPerformed() = 0;
    virtual Engine::Event<>& OnMagicPerformed() = 0;
    virtual Engine::Event<>& OnFailedToPerformMagic() = 0;
    virtual void Init(Maps::Runtime::WallView* wallView,
                      Maps::Runtime::HighlightedGroundView* highlightedGroundView) = 0;
};

}  // namespace Vosk::Services::Runtime
