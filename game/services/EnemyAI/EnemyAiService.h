#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "cheat-console/ICheatCommandSource.h"
#include "features/Cards/CardForward.h"
#include "features/EnemyAI/EnemyAiCharacterModel.h"
#include "features/EnemyAI/WeightedGateDraw.h"
#include "services/Arenas/IArenaService.h"
#include "services/Cards/ICardService.h"
#include "services/EnemyAI/EnemyAiServiceSettings.h"
#include "services/EnemyAI/IEnemyAiService.h"
#include "services/GameTimer/IGameTimerService.h"
#include "services/Gates/IGateService.h"
#include "services/Unit/IUnitService.h"

namespace Vosk::Core::Runtime {
class VoskTimer;
}
namespace Vosk::Maps::Runtime {
class WallView;
}
namespace Vosk::Magic::Runtime {
class MagicEffect;
}


namespace Vosk::Services::Runtime {

// The computer opponent: earns its own flow, saves up for one card at a time and plays it
// the moment it can pay (a gate on a random free window of its half, or a magic at once),
// moves one of its gates now and then, and fires the arena's one-shot reactions to the wall.
class EnemyAiService : public IEnemyAiService, public CheatConsole::Runtime::ICheatCommandSource {
public:
    // The squared range within which a meteor target's player units must gather.
    static constexpr float METEOR_SQR_RANGE = 10.0f;

    EnemyAiService() = default;
    EnemyAiService(const EnemyAiService&) = delete;
    EnemyAiService& operator=(const EnemyAiService&) = delete;
    ~EnemyAiService() override;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& fields) override;
    void HandleDependenciesInjected() override;
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;
    void Tick(float deltaTime, float unscaledDeltaTime) override;

    float Flow() const override { return _flow; }
    void SetFlowValue(float value) override;
    float FlowRegenerationSpeedMultiplier() const override { return _flowRegenerationSpeedMultiplier; }
    void SetFlowRegenerationSpeedMultiplier(float value) override { _flowRegenerationSpeedMultiplier = value; }
    void HandleMapLoaded(Gates::Runtime::GridView* gridView) override;
    void HandleTutorialStarted() override;
    void HandleTutorialStepCompleted(int step) override;

    // A time of 0 or less switches the override off; it takes effect when the running wait
    // next runs out.
    void SetEnemyGateMoveTime(float time);

    // The current arena's enemy limit.
    float MaxFlow() const;
    // Base regeneration times the boosts times the arena's enemy flow speed.
    float FlowRegenerationPerSecond() const;
    // The arena's override deck when it has cards, otherwise the current character's.
    const std::vector<Cards::Runtime::CardModel*>& Deck() const;

    Cards::Runtime::CardModel* NextCard() const { return _nextCard; }
    const EnemyAI::Runtime::EnemyAiCharacterModel* CurrentCharacter() const { return _currentCharacter; }
    const std::vector<Gates::Runtime::Gate*>& Gates() const { return _gates; }
    float MoveGateTimer() const { return _moveGateTimer; }
    float TryUseCardTimer() const { return _tryUseCardTimer; }
    int FailsToUseCard() const { return _failsToUseCard; }
    bool FailedToBuildGate() const { return _failedToBuildGate; }

    // What the opponent did in this run, for the report.
    struct Counts {
        int gatesBuilt = 0;
        int gateMoves = 0;
        int casts = 0;
        int reactionsFired = 0;
    };
    const Counts& RunCounts() const { return _counts; }

private:
    void RollNextCard();
    void TryPlayNextCard(float deltaTime);
    void Regenerate(float deltaTime);
    bool TryUseCard();
    bool TryBuildGate(Gates::Runtime::GateModel* model);
    bool TryCastMagic(Magic::Runtime::MagicEffect* effect);
    void MoveGatesInTime(float deltaTime);
    void MoveRandomGate();
    const std::vector<Gates::Runtime::GridCell*>& PickWindow();
    Gates::Runtime::Gate* PickGateToMove();
    const std::vector<Gates::Runtime::GridRowView*>& EnemyRows() const;
    glm::vec3 PlayerGridCentre() const;
    void HandleWallMoved(Maps::Runtime::WallView* wallView, float eval);
    void HandleGateDestroyed(Gates::Runtime::Gate* gate);
    void GainInstantFlowReaction(float amount);
    void FasterSpawnRateReaction(float duration, float multiplier);
    void FasterFlowRegenerationReaction(float duration, float multiplier);
    void StopFlowBoosts();

    IArenaService* _arenaService = nullptr;
    ICardService* _cardService = nullptr;
    IGateService* _gateService = nullptr;
    IGameTimerService* _gameTimerService = nullptr;
    IUnitService* _unitService = nullptr;
    EnemyAiServiceSettings* _settings = nullptr;

    std::vector<Gates::Runtime::Gate*> _gates;
    // Kept between plays so that finding and taking a window costs no allocation.
    std::vector<GridWindow> _windows;
    std::vector<Gates::Runtime::GridCell*> _window;
    float _flow = 0.0f;
    float _flowRegenerationSpeedMultiplier = 1.0f;
    EnemyAI::Runtime::EnemyAiCharacterModel* _currentCharacter = nullptr;
    Gates::Runtime::GridView* _gridView = nullptr;
    Cards::Runtime::CardModel* _nextCard = nullptr;
    float _moveGateTimer = 0.0f;
    float _tryUseCardTimer = 0.0f;
    int _failsToUseCard = 0;
    bool _failedToBuildGate = false;
    float _fightStartTime = 0.0f;
    bool _isMoveTimeOverridden = false;
    float _moveTimeOverride = 0.0f;
    std::vector<Core::Runtime::VoskTimer*> _flowBoostTimers;
    Counts _counts;
    // Reused by every draw and gate move, so they allocate nothing once they have grown.
    std::vector<Cards::Runtime::CardModel*> _rollDeck;
    std::vector<Gates::Runtime::GateType> _gateTypes;
    std::vector<EnemyAI::Runtime::WeightedGateDraw::Entry> _gateOrder;
};

}  // namespace Vosk::Services::Runtime
