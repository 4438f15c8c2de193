#pragma once
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "features/Vfx/DeathEffectBudget.h"
#include "services/Arenas/IArenaService.h"
#include "services/Gates/IGateService.h"
#include "services/Magic/IMagicService.h"
#include "services/Tutorials/ITutorialService.h"
#include "services/UI/IHUDUIService.h"
#include "services/Unit/IUnitService.h"
#include "services/Vfx/IVfxService.h"
#include "services/Vfx/VfxServiceSettings.h"
#include "vfx/VfxController.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Vfx::Runtime {
class VfxView;
}
namespace Vosk::Engine {
class GameObject;
}

namespace Vosk::Services::Runtime {

// Decides which effect the game's events show, where, for how long and what it
// follows. It owns no game state: effects never touch the simulation.
class VfxService : public IVfxService {
public:
    static constexpr float BOMB_THIRD_EXPLOSION_DELAY = 0.2f;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& f) override;
    void HandleDependenciesInjected() override;
    void Init(Maps::Runtime::WallView* wallView) override;

private:
    using Template = VfxServiceSettings::Template;
    using VfxView = Vfx::Runtime::VfxView;

    void Subscribe();
    void SubscribeToUnits();
    void SubscribeToGates();
    // The effect made for the template, or nothing when it cannot be made.
    VfxView* Spawn(Template which, glm::vec3 position, Engine::Transform* follow = nullptr,
                   glm::vec3 followOffset = glm::vec3(0.0f), glm::quat rotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    VfxView* SpawnForever(Template which, glm::vec3 position, glm::quat rotation);

    void HandleUnitSpawned(Units::Runtime::Unit* unit, Template small, Template big);
    void HandleUnitDied(Units::Runtime::Unit* unit, Template splash, Template burst);
    void HandleUnitSpedUp(Units::Runtime::Unit* unit);
    void HandleUnitHealedUp(Units::Runtime::Unit* unit);
    void HandleSniperShoot(Units::Runtime::Unit* unit);
    void HandleUnitRankUp(Units::Runtime::Unit* unit);
    void HandleUnitSpawnerOverclock(Units::Runtime::UnitSpawner* spawner);
    void HandleCannonShoot(Units::Runtime::UnitSpawnerView* view, bool isEnemy);
    void HandleMeteorExploded(glm::vec3 position);
    void HandleBombExplode(Maps::Runtime::WallView* wallView);
    void HandleTutorialStepVfx(glm::vec3 position, int stepNumber);
    void HandleCardClicked(Cards::Runtime::CardModel* cardModel);
    static void HideAll(std::vector<Engine::Ref<VfxView>>& highlights);

    IArenaService* _arenaService = nullptr;
    IGateService* _gateService = nullptr;
    IHUDUIService* _hudUIService = nullptr;
    IMagicService* _magicService = nullptr;
    ITutorialService* _tutorialService = nullptr;
    IUnitService* _unitService = nullptr;
    VfxServiceSettings* _settings = nullptr;

    std::optional<Vfx::Runtime::VfxController> _controller;
    Vfx::Runtime::DeathEffectBudget _deathEffects;
    // A handle: the wall goes with its map at every fight's end.
    Engine::Ref<Engine::GameObject> _wallView;
    // Lasting highlights waiting for the event that takes them away.
    std::vector<Engine::Ref<VfxView>> _tutorialHighlights;
    std::vector<Engine::Ref<VfxView>> _dropZoneHighlights;
};

}  // namespace Vosk::Services::Runtime
