#pragma once
#include <glm/vec3.hpp>

#include "cheat-console/ICheatCommandSource.h"
#include "features/Magic/Effects/TornadoMagicEffectParams.h"
#include "services/Cards/ICardService.h"
#include "services/EnemyAI/IEnemyAiService.h"
#include "services/Magic/IMagicService.h"
#include "services/Magic/MagicServiceSettings.h"
#include "services/Unit/IUnitService.h"

namespace Vosk::Engine {
class Camera;
}
namespace Vosk::Magic::Runtime {
class MagicModel;
}

namespace Vosk::Services::Runtime {

// Turns what the magic effects report into the battle's team operations and into flow,
// keeps the player's flow accounting for magic (pay on pick-up, refund on a failed drop,
// confirm on success) and announces every magic performed, of either side.
class MagicService : public IMagicService, public CheatConsole::Runtime::ICheatCommandSource {
public:
    struct Refunds {
        int count = 0;
        float flow = 0.0f;
    };

    MagicService() = default;
    MagicService(const MagicService&) = delete;
    MagicService& operator=(const MagicService&) = delete;
    ~MagicService() override;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& fields) override;
    void HandleDependenciesInjected() override;
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;

    void Init(Maps::Runtime::WallView* wallView,
              Maps::Runtime::HighlightedGroundView* highlightedGroundView) override;

    // What the effects report.
    void HandleCloneUnitMagic(int numberOfUnits, bool isPlayerPerforming);
    void HandleHealMagic(int numberOfUnits, float health, bool isPlayerPerforming);
    void HandleManaSurgeMagic(float flowGain, bool isPlayerPerforming);
    void HandleMeteorExploded(glm::vec3 position, float sqrRange, bool isPlayerPerforming);
    void HandleOverclockSpawnerMagic(float duration, float speedMultiplier, bool isPlayerPerforming);
    void HandlePushPowerMagic(float pushPower, float duration, bool isPlayerPerforming);
    void HandleSniperShotMagicEffect(int numberOfUnits, float damage, bool isPlayerPerforming);
    void HandleTornadoMagicEffect(const Magic::Runtime::TornadoMagicEffectParams& params);
    void SpendFlow(float amount);
    void HandleMagicPerformed();
    void HandleFailedToPerformMagic(float amount);

    // Console commands: pick up a magic card as a press on the hand would, and cast one for
    // the opponent at a ground point (meteors and tornadoes start there).
    void DragMagicCheat(int cardId);
    void CastEnemyMagicCheat(int cardId, float x, float z);

    Maps::Runtime::WallView* WallView() const { return _wallView; }
    const Refunds& RefundCounts() const { return _refunds; }

private:
    Magic::Runtime::MagicModel* FindMagicCard(int cardId, const char* command) const;
    void WireEffects();

    Engine::Camera* _mainCamera = nullptr;
    ICardService* _cardService = nullptr;
    IEnemyAiService* _enemyAiService = nullptr;
    IUnitService* _unitService = nullptr;
    MagicServiceSettings* _settings = nullptr;

    Maps::Runtime::WallView* _wallView = nullptr;
    Refunds _refunds;
};

}  // namespace Vosk::Services::Runtime
