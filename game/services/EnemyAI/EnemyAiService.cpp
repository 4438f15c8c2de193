#include "services/EnemyAI/EnemyAiService.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "cheat-console/CheatCommandTable.h"
#include "core/DependencyInjection/TickService.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "core/VoskRoutines/VoskTimer.h"
#include "features/Arenas/Arena.h"
#include "features/EnemyAI/FasterFlowRegenerationEnemyAiReaction.h"
#include "features/EnemyAI/FasterSpawnRateEnemyAiReaction.h"
#include "features/EnemyAI/GainInstantFlowEnemyAiReaction.h"
#include "features/EnemyAI/WeightedGateDraw.h"
#include "features/Gates/Gate.h"
#include "features/Gates/GateModel.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "features/Magic/Effects/MeteorMagicEffect.h"
#include "features/Magic/Effects/TornadoMagicEffect.h"
#include "features/Magic/MagicModel.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Time.h"

namespace Vosk::Services::Runtime {

using Cards::Runtime::CardModel;
using EnemyAI::Runtime::FasterFlowRegenerationEnemyAiReaction;
using EnemyAI::Runtime::FasterSpawnRateEnemyAiReaction;
using EnemyAI::Runtime::GainInstantFlowEnemyAiReaction;
using Gates::Runtime::GateModel;

EnemyAiService::~EnemyAiService() {
    Core::Runtime::TickService::UnregisterTickable(this);
    StopFlowBoosts();
    // The reactions' callbacks point at this service; a reaction fired later must find none.
    GainInstantFlowEnemyAiReaction::InitStatic(nullptr);
    FasterSpawnRateEnemyAiReaction::InitStatic(nullptr);
    FasterFlowRegenerationEnemyAiReaction::InitStatic(nullptr);
}

void EnemyAiService::DeclareInjectedFields(Core::Runtime::InjectedFields& fields) {
    fields.Service("_arenaService", _arenaService)
        .Service("_cardService", _cardService)
        .Service("_gateService", _gateService)
        .Service("_gameTimerService", _gameTimerService)
        .Service("_unitService", _unitService)
        .Value("_settings", _settings);
}

void EnemyAiService::HandleDependenciesInjected() {
    _unitService->OnWallMoved() += [this](Maps::Runtime::WallView* wallView, float eval) {
        HandleWallMoved(wallView, eval);
    };
    _gateService->OnGateDestroyed() += [this](Gates::Runtime::Gate* gate) { HandleGateDestroyed(gate); };
    GainInstantFlowEnemyAiReaction::InitStatic([this](float amount) { GainInstantFlowReaction(amount); });
    FasterSpawnRateEnemyAiReaction::InitStatic(
        [this](float duration, float multiplier) { FasterSpawnRateReaction(duration, multiplier); });
    FasterFlowRegenerationEnemyAiReaction::InitStatic(
        [this](float duration, float multiplier) { FasterFlowRegenerationReaction(duration, multiplier); });
}

float EnemyAiService::MaxFlow() const {
    const Arenas::Runtime::Arena* arena = _arenaService->CurrentArena();
    return arena ? arena->MaxEnemyFlow() : 0.0f;
}

float EnemyAiService::FlowRegenerationPerSecond() const {
    const Arenas::Runtime::Arena* arena = _arenaService->CurrentArena();
    const float arenaMultiplier = arena ? arena->EnemyFlowSpeedMultiplier() : 1.0f;
    return _settings->FlowRegenerationPerSecond() * _flowRegenerationSpeedMultiplier * arenaMultiplier;
}

const std::vector<CardModel*>& EnemyAiService::Deck() const {
    static const std::vector<CardModel*> none;
    const Arenas::Runtime::Arena* arena = _arenaService->CurrentArena();
    if (arena && !arena->OverrideEnemyDeck().empty()) return arena->OverrideEnemyDeck();
    return _currentCharacter ? _currentCharacter->CardModels() : none;
}

void EnemyAiService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("setEnemyGateMoveTime", this, &EnemyAiService::SetEnemyGateMoveTime);
}

void EnemyAiService::SetEnemyGateMoveTime(float time) {
    _isMoveTimeOverridden = time > 0.0f;
    _moveTimeOverride = time;
}

void EnemyAiService::SetFlowValue(float value) { _flow = std::min(value, MaxFlow()); }

// Every map load is a fresh fight for the opponent. Its gates went with the old map and a
// boost cut short by the unload was never undone, so both are cleared here as well.
void EnemyAiService::HandleMapLoaded(Gates::Runtime::GridView* gridView) {
    _gridView = gridView;
    _gates.clear();
    StopFlowBoosts();
    _flowRegenerationSpeedMultiplier = 1.0f;
    const auto& characters = _settings->EnemyAiCharacterModels();
    _currentCharacter =
        characters.empty() ? nullptr : characters[Engine::Random::Range(0, static_cast<int>(characters.size()))];
    _flow = std::min(MaxFlow(), _settings->InitialFlow());
    // Still under the previous fight's failed-to-build flag, as the flag is cleared below.
    RollNextCard();
    _moveGateTimer = 0.0f;
    _tryUseCardTimer = 0.0f;
    _failsToUseCard = 0;
    _failedToBuildGate = false;
    _fightStartTime = Engine::Time::TimeSinceStart();
    if (Arenas::Runtime::Arena* arena = _arenaService->CurrentArena()) {
        for (auto& reactionCase : arena->EnemyAiReactionCases()) reactionCase.DidTrigger = false;
    }
}

void EnemyAiService::HandleTutorialStarted() { Core::Runtime::TickService::UnregisterTickable(this); }

// Joined once, whoever joined it before: a second entry would tick it twice a frame.
void EnemyAiService::HandleTutorialStepCompleted(int step) {
    if (step != 0) return;
    Core::Runtime::TickService::UnregisterTickable(this);
    Core::Runtime::TickService::RegisterTickable(this);
}

// Once no gate fits, gate cards leave the draws for the rest of the fight.
void EnemyAiService::RollNextCard() {
    const std::vector<CardModel*>& deck = Deck();
    _rollDeck.assign(deck.begin(), deck.end());
    if (_failedToBuildGate) {
        std::erase_if(_rollDeck, [](CardModel* card) { return dynamic_cast<GateModel*>(card) != nullptr; });
    }
    _nextCard = _cardService->GetWeightedRandomCardModel(_rollDeck, {});
}

void EnemyAiService::Tick(float deltaTime, float) {
    TryPlayNextCard(deltaTime);
    Regenerate(deltaTime);
    MoveGatesInTime(deltaTime);
}

// The card is paid after it was played, and a success sets no wait: the next card may be
// tried on the very next frame. Flow equal to the price is not enough.
void EnemyAiService::TryPlayNextCard(float deltaTime) {
    if (!_nextCard || !(_flow > static_cast<float>(_nextCard->Price()))) return;
    if (_tryUseCardTimer > 0.0f) {
        _tryUseCardTimer -= deltaTime;
        return;
    }
    if (TryUseCard()) {
        _failsToUseCard = 0;
        SetFlowValue(_flow - static_cast<float>(_nextCard->Price()));
        RollNextCard();
    } else if (_failsToUseCard < _settings->MaxFailsToUseCard()) {
        ++_failsToUseCard;
        _tryUseCardTimer = _settings->TryUseCardTime();
    } else {
        // Given up without paying.
        _failsToUseCard = 0;
        RollNextCard();
    }
}

void EnemyAiService::Regenerate(float deltaTime) {
    const float maxFlow = MaxFlow();
    if (_flow >= maxFlow) return;
    _flow = std::min(maxFlow, _flow + FlowRegenerationPerSecond() * deltaTime *
                                          _gameTimerService->EnemyGameTimerMultiplier());
}

// A card that is neither a gate nor a magic has nothing to do and counts as played.
bool EnemyAiService::TryUseCard() {
    if (auto* gate = dynamic_cast<GateModel*>(_nextCard)) return TryBuildGate(gate);
    if (auto* magic = dynamic_cast<Magic::Runtime::MagicModel*>(_nextCard)) return TryCastMagic(magic->MagicEffect());
    return true;
}

bool EnemyAiService::TryBuildGate(GateModel* model) {
    _gateService->GetAvailableCellsForGate(model->Size(), EnemyRows(), _windows);
    if (_windows.empty()) {
        _failedToBuildGate = true;
        return false;
    }
    if (Gates::Runtime::Gate* gate = _gateService->SpawnEnemyGate(model, PickWindow())) _gates.push_back(gate);
    ++_counts.gatesBuilt;
    return true;
}

// A meteor waits for a crowd of the player's units; a tornado starts over the player's grid,
// where the units it is meant for run through their gates.
bool EnemyAiService::TryCastMagic(Magic::Runtime::MagicEffect* effect) {
    if (!effect) return true;
    if (auto* meteor = dynamic_cast<Magic::Runtime::MeteorMagicEffect*>(effect)) {
        const glm::vec3 point = _unitService->FindPointWithNPlayerUnits(_settings->MinUnitsForMeteor(), METEOR_SQR_RANGE);
        // The battle answers the origin when no such crowd exists.
        if (glm::dot(point, point) < 1e-10f) return false;
        meteor->SetEnemyDropPosition(point);
    } else if (auto* tornado = dynamic_cast<Magic::Runtime::TornadoMagicEffect*>(effect)) {
        tornado->SetEnemyDropPosition(PlayerGridCentre());
    }
    effect->Execute(false);
    ++_counts.casts;
    return true;
}

// The first frame of a fight already sets the first wait.
void EnemyAiService::MoveGatesInTime(float deltaTime) {
    if (_moveGateTimer > 0.0f) {
        _moveGateTimer -= deltaTime;
        return;
    }
    const glm::vec2 range = _settings->MinMaxMoveGateTime();
    _moveGateTimer = _isMoveTimeOverridden ? _moveTimeOverride : Engine::Random::Range(range.x, range.y);
    MoveRandomGate();
}

// The gate's own cells are taken, so a move always goes somewhere else; with no free window
// the gate stays.
void EnemyAiService::MoveRandomGate() {
    if (_gates.empty()) return;
    Gates::Runtime::Gate* gate = PickGateToMove();
    _gateService->GetAvailableCellsForGate(gate->Size(), EnemyRows(), _windows);
    if (_windows.empty()) return;
    const auto& window = PickWindow();
    gate->AssignCells(window);
    gate->SetPosition(_gateService->GetAveragePosition(window));
    ++_counts.gateMoves;
}

// One of the free windows just found, at random, as the cells a gate takes.
const std::vector<Gates::Runtime::GridCell*>& EnemyAiService::PickWindow() {
    const auto pick = Engine::Random::Range(0, static_cast<int>(_windows.size()));
    const GridWindow window = _windows[static_cast<std::size_t>(pick)];
    _window.clear();
    for (Gates::Runtime::GridCell& cell : window) _window.push_back(&cell);
    return _window;
}

Gates::Runtime::Gate* EnemyAiService::PickGateToMove() {
    using EnemyAI::Runtime::WeightedGateDraw;
    _gateTypes.clear();
    for (const Gates::Runtime::Gate* gate : _gates) _gateTypes.push_back(gate->Type());
    WeightedGateDraw::Order(_gateTypes, _settings->MoveMultiplierGateWeight(), _gateOrder);
    const float r = Engine::Random::Range(0.0f, WeightedGateDraw::Total(_gateOrder));
    return _gates[WeightedGateDraw::Pick(_gateOrder, r)];
}

const std::vector<Gates::Runtime::GridRowView*>& EnemyAiService::EnemyRows() const {
    static const std::vector<Gates::Runtime::GridRowView*> none;
    return _gridView ? _gridView->EnemyRows() : none;
}

// On the ground at the middle of the player's cells; the origin when the map has none.
glm::vec3 EnemyAiService::PlayerGridCentre() const {
    glm::vec3 sum(0.0f);
    int count = 0;
    if (!_gridView) return sum;
    for (const Gates::Runtime::GridRowView* row : _gridView->PlayerRows()) {
        for (const Gates::Runtime::GridCell& cell : row->GridCells()) {
            sum += cell.Position();
            ++count;
        }
    }
    if (count == 0) return sum;
    return {sum.x / static_cast<float>(count), 0.0f, sum.z / static_cast<float>(count)};
}

// Each case fires at most once per fight, its reactions in list order.
void EnemyAiService::HandleWallMoved(Maps::Runtime::WallView*, float eval) {
    Arenas::Runtime::Arena* arena = _arenaService->CurrentArena();
    if (!arena) return;
    const float fightTime = Engine::Time::TimeSinceStart() - _fightStartTime;
    for (auto& reactionCase : arena->EnemyAiReactionCases()) {
        if (reactionCase.DidTrigger || !reactionCase.Condition().Evaluate(eval, fightTime)) continue;
        reactionCase.DidTrigger = true;
        ++_counts.reactionsFired;
        for (EnemyAI::Runtime::EnemyAiReaction* reaction : reactionCase.Reactions()) reaction->Execute();
    }
}

// A gate destroyed at the end of a fight must not be picked for a move afterwards.
void EnemyAiService::HandleGateDestroyed(Gates::Runtime::Gate* gate) { std::erase(_gates, gate); }

void EnemyAiService::GainInstantFlowReaction(float amount) { SetFlowValue(_flow + amount); }

void EnemyAiService::FasterSpawnRateReaction(float duration, float multiplier) {
    _unitService->SpeedUpUnitSpawner(duration, multiplier, false);
}

// Boosts stack by multiplication and each is undone by its own timer.
void EnemyAiService::FasterFlowRegenerationReaction(float duration, float multiplier) {
    _flowRegenerationSpeedMultiplier *= multiplier;
    _flowBoostTimers.push_back(Core::Runtime::VoskRoutineRunner::Run(this, duration, nullptr, [this, multiplier] {
        _flowRegenerationSpeedMultiplier /= multiplier;
        std::erase_if(_flowBoostTimers, [](Core::Runtime::VoskTimer* timer) { return !timer->IsRunning(); });
    }));
}

void EnemyAiService::StopFlowBoosts() {
    for (Core::Runtime::VoskTimer* timer : _flowBoostTimers) timer->Stop(this);
    _flowBoostTimers.clear();
}

}  // namespace Vosk::Services::Runtime
