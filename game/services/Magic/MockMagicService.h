#pragma once
#include "services/Magic/IMagicService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockMagicService : public IMagicService {
public:
    void HandleDependenciesInjected() override;
    Engine::Event<glm::vec3, float>& OnMeteorExploded() override;
    Engine::Event<>& OnPushPowerMagicPerformed() override;
    Engine::Event<>& OnHealMagicPerformed() override;
    Engine::Event<>& OnOverclockSpawnerMagicPerformed() override;
    Engine::Event<>& OnManaSurgeMagicPerformed() override;
    Engine::Event<>& OnCloneUnitMagicPerformed() override;
    Engine::Event<>& OnTornadoMagicPerformed() override;
    Engine::Event<>& OnSniperShotMagicPerformed() override;
    Engine::Event<>& OnMagicPerformed() override;
    Engine::Event<>& OnFailedToPerformMagic() override;
    void Init(Maps::Runtime::WallView* wallView,
              Maps::Runtime::HighlightedGroundView* highlightedGroundView) override;

private:
    Engine::Event<glm::vec3, float> _onMeteorExploded;
    Engine::Event<> _onPushPowerMagicPerformed;
    Engine::Event<> _onHealMagicPerformed;
    Engine::Event<> _onOverclockSpawnerMagicPerformed;
    Engine::Event<> _onManaSurgeMagicPerformed;
    Engine::Event<> _onCloneUnitMagicPerformed;
    Engine::Event<> _onTornadoMagicPerformed;
    Engine::Event<> _onSniperShotMagicPerformed;
    Engine::Event<> _onMagicPerformed;
    Engine::Event<> _onFailedToPerformMagic;
};

}  // namespace Vosk::Services::Runtime
