/*
 * Links the magic effects to the rest of the battle through static callbacks. After injection the
 * templates are registered, the views get their settings and WireEffects gives each effect class a
 * lambda that captures this service; Init later supplies the wall and ground of a loaded map. When
 * an effect reports back, its handler calls the unit, card or enemy service first and raises the
 * matching event afterwards. The player's flow is taken in SpendFlow and given back in
 * HandleFailedToPerformMagic.
 */
#include "services/Magic/MagicService.h"

#include <cassert>
#include <string>

#include "cheat-console/CheatCommandTable.h"
#include "content/MagicTemplates.h"
#include "features/Cards/Card.h"
#include "features/Magic/Effects/CloneUnitMagicEffect.h"
#include "features/Magic/Effects/HealMagicEffect.h"
#include "features/Magic/Effects/MagicEffect.h"
#include "features/Magic/Effects/ManaSurgeMagicEffect.h"
#include "features/Magic/Effects/MeteorMagicEffect.h"
#include "features/Magic/Effects/OverclockSpawnerMagicEffect.h"
#include "features/Magic/Effects/PowerPushMagicEffect.h"
#include "features/Magic/Effects/SniperShotMagicEffect.h"
#include "features/Magic/Effects/TornadoMagicEffect.h"
#include "features/Magic/MagicModel.h"
#include "features/Magic/Views/DropMagicView.h"
#include "features/Magic/Views/MeteorView.h"
#include "features/Magic/Views/TornadoView.h"
#include "features/Map/WallView.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Device.h"
#include "vosk/engine/Log.h"

namespace Vosk::Services::Runtime {

using namespace Vosk::Magic::Runtime;

// The effects outlive the service (they are configuration records), so their callbacks
// must not point at it once it is gone.
MagicService::~MagicService() {
    // The list must cover the same classes as WireEffects: one wired there but not reset here
    // would keep a lambda whose captured service is gone.
    MagicEffect::InitStatic(nullptr, nullptr, nullptr, nullptr);
    MeteorMagicEffect::InitStatic(nullptr);
    TornadoMagicEffect::InitStatic(nullptr);
    CloneUnitMagicEffect::InitStatic(nullptr, nullptr);
    HealMagicEffect::InitStatic(nullptr, nullptr);
    ManaSurgeMagicEffect::InitStatic(nullptr, nullptr);
    OverclockSpawnerMagicEffect::InitStatic(nullptr, nullptr);
    PowerPushMagicEffect::InitStatic(nullptr, nullptr);
    SniperShotMagicEffect::InitStatic(nullptr, nullptr);
}

void MagicService::DeclareInjectedFields(Core::Runtime::InjectedFields& fields) {
    fields.Value("_mainCamera", _mainCamera)
        .Service("_cardService", _cardService)
        .Service("_enemyAiService", _enemyAiService)
        .Service("_unitService", _unitService)
        .Value("_settings", _settings);
}

void MagicService::HandleDependenciesInjected() {
    assert(_settings);
    Content::Runtime::RegisterMagicTemplates(*_settings->DropMagicViewSettings(), *_settings->MeteorViewSettings(),
                                             *_settings->TornadoViewSettings(), *_settings->ViewLook());
    MeteorView::InitStatic(_settings->MeteorViewSettings());
    TornadoView::InitStatic(_settings->TornadoViewSettings());
    WireEffects();
}

// The calls are static, so they set up a whole effect class and not a single card. The lambdas
// hold a plain pointer to this service, which is one reason it must not be copied.
void MagicService::WireEffects() {
    MagicEffect::InitStatic(
        _mainCamera, [this](float amount) { SpendFlow(amount); }, [this] { HandleMagicPerformed(); },
        [this](float amount) { HandleFailedToPerformMagic(amount); });
    MeteorMagicEffect::InitStatic(
        [this](glm::vec3 position, float sqrRange, bool isPlayer) { HandleMeteorExploded(position, sqrRange, isPlayer); });
    // Six effects take these drop settings along with their callback. Meteor and tornado take only
    // a callback, since their views received settings of their own during injection.
    const DropMagicViewSettings* drop = _settings->DropMagicViewSettings();
    PowerPushMagicEffect::InitStatic(
        [this](float pushPower, float duration, bool isPlayer) { HandlePushPowerMagic(pushPower, duration, isPlayer); },
        drop);
    HealMagicEffect::InitStatic(
        [this](int numberOfUnits, float health, bool isPlayer) { HandleHealMagic(numberOfUnits, health, isPlayer); },
        drop);
    OverclockSpawnerMagicEffect::InitStatic(
        [this](float duration, float multiplier, bool isPlayer) {
            HandleOverclockSpawnerMagic(duration, multiplier, isPlayer);
        },
        drop);
    ManaSurgeMagicEffect::InitStatic([this](float amount, bool isPlayer) { HandleManaSurgeMagic(amount, isPlayer); },
                                     drop);
    CloneUnitMagicEffect::InitStatic(
        [this](int numberOfUnits, bool isPlayer) { HandleCloneUnitMagic(numberOfUnits, isPlayer); }, drop);
    SniperShotMagicEffect::InitStatic(
        [this](int numberOfUnits, float damage, bool isPlayer) {
            HandleSniperShotMagicEffect(numberOfUnits, damage, isPlayer);
        },
        drop);
    TornadoMagicEffect::InitStatic([this](const TornadoMagicEffectParams& params) { HandleTornadoMagicEffect(params); });
}

void MagicService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("dragMagic", this, &MagicService::DragMagicCheat);
    table.Add("castEnemyMagic", this, &MagicService::CastEnemyMagicCheat);
}

// The map service calls this on each successful load, so the views follow the wall and ground of
// the new map.
void MagicService::Init(Maps::Runtime::WallView* wallView, Maps::Runtime::HighlightedGroundView* highlightedGroundView) {
    _wallView = wallView;
    // A missing wall is passed on as a null transform, because calling transform() through a null
    // view would be undefined.
    Engine::Transform* wallTransform = wallView ? &wallView->transform() : nullptr;
    MeteorView::Init(wallTransform, highlightedGroundView);
    TornadoView::SetWallTransform(wallTransform);
    TornadoView::SetHighlightedGroundView(highlightedGroundView);
    DropMagicView::Init(wallTransform, highlightedGroundView);
}

// The flag tells the unit service which side performs, but the event carries no side, so its
// listeners cannot tell whose magic it was. The heal, overclock, push, sniper and tornado handlers
// follow the same pattern.
void MagicService::HandleCloneUnitMagic(int numberOfUnits, bool isPlayerPerforming) {
    _unitService->CloneRandomUnits(numberOfUnits, isPlayerPerforming);
    _onCloneUnitMagicPerformed();
}

void MagicService::HandleHealMagic(int numberOfUnits, float health, bool isPlayerPerforming) {
    _unitService->AddHealthToRandomUnits(numberOfUnits, health, isPlayerPerforming);
    _onHealMagicPerformed();
}

// Each side's flow setter caps at that side's own maximum.
void MagicService::HandleManaSurgeMagic(float flowGain, bool isPlayerPerforming) {
    // The sum is handed over untrimmed: a flow of 6 with a gain of 5 asks the setter for 11.
    if (isPlayerPerforming) {
        _cardService->SetFlowValue(_cardService->Flow() + flowGain);
    } else {
        _enemyAiService->SetFlowValue(_enemyAiService->Flow() + flowGain);
    }
    _onManaSurgeMagicPerformed();
}

// The range stays squared from the effect through the unit service to the event, so a radius of 3
// travels as 9.
void MagicService::HandleMeteorExploded(glm::vec3 position, float sqrRange, bool isPlayerPerforming) {
    _unitService->KillAllWithinSqrRange(position, sqrRange, isPlayerPerforming);
    _onMeteorExploded(position, sqrRange);
    // Only a meteor of the player shakes the device; one of the opponent still kills and raises
    // the event.
    if (isPlayerPerforming) Engine::Device::Vibrate();
}

void MagicService::HandleOverclockSpawnerMagic(float duration, float speedMultiplier, bool isPlayerPerforming) {
    _unitService->SpeedUpUnitSpawner(duration, speedMultiplier, isPlayerPerforming);
    _onOverclockSpawnerMagicPerformed();
}

void MagicService::HandlePushPowerMagic(float pushPower, float duration, bool isPlayerPerforming) {
    _unitService->TemporarilyIncreasePushPowerOfUnits(pushPower, duration, isPlayerPerforming);
    _onPushPowerMagicPerformed();
}

void MagicService::HandleSniperShotMagicEffect(int numberOfUnits, float damage, bool isPlayerPerforming) {
    _unitService->DamageStrongestUnits(numberOfUnits, damage, isPlayerPerforming);
    _onSniperShotMagicPerformed();
}

// The values arrive packed in one struct and are unpacked here into the argument order of the unit
// service.
void MagicService::HandleTornadoMagicEffect(const TornadoMagicEffectParams& params) {
    _unitService->MoveUnitsWithinSqrRangeBack(params.TornadoPosition, params.SqrRange, params.PushSpeed,
                                              params.DamagePerSecond, params.IsPlayerPerforming);
    _onTornadoMagicPerformed();
}

// There is no side parameter: this changes the player's flow only. The amount is not compared with
// what is left, so that check belongs before the effect is executed. With 8 flow and an amount of
// 3 the setter is asked for 5.
void MagicService::SpendFlow(float amount) { _cardService->SetFlowValue(_cardService->Flow() - amount); }

void MagicService::HandleMagicPerformed() {
    _onMagicPerformed();
    // Flow was already taken by SpendFlow, so success only confirms it and subtracts nothing more.
    // The first parentheses fetch the card service's event, the second raise it.
    _cardService->OnFlowReallySpent()();
}

// Reverses SpendFlow when given the same amount, and does so before the event, so listeners run
// after the flow has been handed back. The totals run for the life of the service: refunds of 3
// and 4 leave a count of 2 and a flow of 7.
void MagicService::HandleFailedToPerformMagic(float amount) {
    _cardService->SetFlowValue(_cardService->Flow() + amount);
    ++_refunds.count;
    _refunds.flow += amount;
    _onFailedToPerformMagic();
}

// Any card of the collection, locked or not: the console is the tester's hand.
MagicModel* MagicService::FindMagicCard(int cardId, const char* command) const {
    for (const Cards::Runtime::Card* card : _cardService->All()) {
        // Cards of other kinds give a null cast and are skipped, so an id is matched among magic
        // cards only.
        auto* model = dynamic_cast<MagicModel*>(card->Target());
        // A model without an effect is passed over too, which lets both console commands call
        // Execute on the result without another check.
        if (model && model->Id() == cardId && model->MagicEffect()) return model;
    }
    Engine::Log::Warning(std::string(command) + ": no magic card has the id " + std::to_string(cardId));
    return nullptr;
}

void MagicService::DragMagicCheat(int cardId) {
    MagicModel* model = FindMagicCard(cardId, "dragMagic");
    if (!model) return;
    // Checked before Execute because SpendFlow itself would subtract the price regardless.
    if (!_cardService->CanAffordCard(model)) {
        Engine::Log::Warning("dragMagic: " + model->Name() + " costs " + std::to_string(model->Price()) +
                             " flow, more than there is");
        return;
    }
    // True marks the player as the performing side; the enemy command passes false.
    model->MagicEffect()->Execute(true);
}

void MagicService::CastEnemyMagicCheat(int cardId, float x, float z) {
    MagicModel* model = FindMagicCard(cardId, "castEnemyMagic");
    if (!model) return;
    // The console gives only the two ground coordinates and the height is fixed at zero: 2 and 5
    // become (2, 0, 5).
    const glm::vec3 point(x, 0.0f, z);
    // Only meteors and tornadoes take a start point, and it must be set before Execute. For other
    // effects both casts give null and the coordinates go unused.
    if (auto* meteor = dynamic_cast<MeteorMagicEffect*>(model->MagicEffect())) meteor->SetEnemyDropPosition(point);
    if (auto* tornado = dynamic_cast<TornadoMagicEffect*>(model->MagicEffect())) tornado->SetEnemyDropPosition(point);
    model->MagicEffect()->Execute(false);
}

}  // namespace Vosk::Services::Runtime
