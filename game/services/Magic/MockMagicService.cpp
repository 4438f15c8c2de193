#include "services/Magic/MockMagicService.h"

namespace Vosk::Services::Runtime {

void MockMagicService::HandleDependenciesInjected() {}

Engine::Event<glm::vec3, float>& MockMagicService::OnMeteorExploded() { return _onMeteorExploded; }

Engine::Event<>& MockMagicService::OnPushPowerMagicPerformed() {
    return _onPushPowerMagicPerformed;
}

Engine::Event<>& MockMagicService::OnHealMagicPerformed() { return _onHealMagicPerformed; }

Engine::Event<>& MockMagicService::OnOverclockSpawnerMagicPerformed() {
    return _onOverclockSpawnerMagicPerformed;
}

Engine::Event<>& MockMagicService::OnManaSurgeMagicPerformed() {
    return _onManaSurgeMagicPerformed;
}

Engine::Event<>& MockMagicService::OnCloneUnitMagicPerformed() {
    return _onCloneUnitMagicPerformed;
}

Engine::Event<>& MockMagicService::OnTornadoMagicPerformed() { return _onTornadoMagicPerformed; }

Engine::Event<>& MockMagicService::OnSniperShotMagicPerformed() {
    return _onSniperShotMagicPerformed;
}

Engine::Event<>& MockMagicService::OnMagicPerformed() { return _onMagicPerformed; }

Engine::Event<>& MockMagicService::OnFailedToPerformMagic() { return _onFailedToPerformMagic; }

void MockMagicService::Init(Maps::Runtime::WallView*, Maps::Runtime::HighlightedGroundView*) {}

}  // namespace Vosk::Services::Runtime
