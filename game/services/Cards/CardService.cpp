#include "services/Cards/CardService.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include "cheat-console/CheatCommandTable.h"
#include "core/DependencyInjection/TickService.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "core/VoskRoutines/VoskTimer.h"
#include "features/Cards/WeightedCardDraw.h"
#include "features/Arenas/Arena.h"
#include "vosk/engine/Device.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Time.h"

namespace Vosk::Services::Runtime {
using Cards::Runtime::Card;
using Cards::Runtime::CardModel;

namespace {
// The engine's float tolerance: relative for large values, a few ulps of the smallest
// float near zero.
bool Approximately(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}
}  // namespace

CardService::~CardService() {
    Card::OnLeveledUp() -= _leveledUpToken;
    Core::Runtime::TickService::UnregisterTickable(this);
    if (_flowIncreaseTimer) _flowIncreaseTimer->Stop(this);
}

void CardService::DeclareInjectedFields(Core::Runtime::InjectedFields& fields) {
    // The save record is loaded here rather than injected: no service is of its type.
    fields.Service("_arenaService", _arenaService)
        .Service("_gateService", _gateService)
        .Service("_gameTimerService", _gameTimerService)
        .Service("_magicService", _magicService)
        .Service("_unitService", _unitService)
        .Value("_settings", _settings);
}

void CardService::HandleDependenciesInjected() {
    _leveledUpToken = Card::OnLeveledUp() += [this](Card* card) { HandleCardLeveledUp(card); };
    _onFlowReallySpent += [this] { HandleFlowReallySpent(); };
    _saveData = _saveData.Load();
}

void CardService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("addFlow", this, &CardService::AddFlow);
    table.Add("setFlow", this, &CardService::SetFlow);
    table.Add("allFree", this, &CardService::AllFree);
}

// Flow comes back in menus as well as in fights: the service never leaves the tick list.
void CardService::Run() { Core::Runtime::TickService::RegisterTickable(this); }

// Stored records pair with definitions by position. A definition beyond the stored records
// (added by a later build) gets a new record, like a first start; stored records beyond the
// definitions stay in the file unused.
void CardService::Init() {
    assert(_settings);
    _all.clear();
    const auto& models = _settings->Models();
    for (std::size_t i = 0; i < models.size(); ++i) SpawnCard(models[i], _saveData.GetAtIndex(static_cast<int>(i)));
    if (_saveData.GetSelectedAtIndex(0) < 0) {
        const auto& defaults = _settings->DefaultSelectedCards();
        for (std::size_t i = 0; i < defaults.size(); ++i) _saveData.SetSelected(defaults[i]->Id(), static_cast<int>(i));
    }
    UpdateSelectedCards();
}

void CardService::SpawnCard(CardModel* target, std::shared_ptr<Cards::Runtime::CardSaveData> saveData) {
    if (!saveData) {
        saveData = std::make_shared<Cards::Runtime::CardSaveData>(target->Id(), 1, !IsInDefaultDeck(target));
        _saveData.Add(saveData);
    }
    _all.push_back(CardFor(target, saveData));
}

Card* CardService::CardFor(CardModel* target, const std::shared_ptr<Cards::Runtime::CardSaveData>& saveData) {
    for (const auto& card : _cards) {
        if (card->Target() == target && card->SaveData() == saveData) return card.get();
    }
    _cards.push_back(std::make_unique<Card>(target, saveData));
    return _cards.back().get();
}

bool CardService::IsInDefaultDeck(const CardModel* model) const {
    const auto& defaults = _settings->DefaultSelectedCards();
    return std::find(defaults.begin(), defaults.end(), model) != defaults.end();
}

void CardService::UpdateSelectedCards() {
    _selectedCards.clear();
    for (std::size_t slot = 0; slot < _settings->DefaultSelectedCards().size(); ++slot) {
        const int id = _saveData.GetSelectedAtIndex(static_cast<int>(slot));
        auto found = std::find_if(_all.begin(), _all.end(), [id](Card* card) { return card->Target()->Id() == id; });
        _selectedCards.push_back(found != _all.end() ? *found : nullptr);
    }
    _onSelectedCardsChanged();
}

// A slot without a card in `cards` keeps what it holds.
void CardService::SetSelectedCards(const std::vector<Card*>& cards) {
    for (std::size_t slot = 0; slot < _settings->DefaultSelectedCards().size(); ++slot) {
        if (slot < cards.size() && cards[slot]) {
            _saveData.SetSelected(cards[slot]->Target()->Id(), static_cast<int>(slot));
        }
    }
    _saveData.Save();
    UpdateSelectedCards();
}

void CardService::UnlockCard(Cards::Runtime::ICardable* cardable) {
    auto found = std::find_if(_all.begin(), _all.end(), [cardable](Card* card) { return card->Target() == cardable; });
    if (found == _all.end()) {
        Engine::Log::Warning("No card to unlock for " + (cardable ? cardable->Name() : std::string("nothing")));
        return;
    }
    (*found)->Unlock();
    _saveData.Save();
    _onCardUnlocked(*found);
    SetFlowValue(_settings->InitialFlow());
}

float CardService::MaxFlow() const {
    const Arenas::Runtime::Arena* arena = _arenaService ? _arenaService->CurrentArena() : nullptr;
    return arena ? arena->MaxPlayerFlow() : 0.0f;
}

// Reaching the maximum vibrates once; it may vibrate again only after a card was really
// used and the flow has filled up anew.
void CardService::SetFlowValue(float value) {
    const float maxFlow = MaxFlow();
    if (_allFree) {
        _flow = maxFlow;
        _onFlowChanged(maxFlow, maxFlow);
        return;
    }
    if (value < _flow) _onFlowSpent(_flow - value);
    _flow = std::min(value, maxFlow);
    _onFlowChanged(_flow, maxFlow);
    if (_canVibrate && _flow >= maxFlow && !Approximately(_flow, _lastFlow)) {
        Engine::Device::Vibrate();
        _canVibrate = false;
    }
    _lastFlow = _flow;
}

void CardService::Tick(float deltaTime, float) {
    if (_flow < MaxFlow()) {
        SetFlowValue(_flow + _settings->FlowRegenerationPerSecond() * deltaTime *
                                 _gameTimerService->PlayerGameTimerMultiplier());
    }
}

bool CardService::CanAffordCard(CardModel* cardModel) {
    if (_allFree) return true;
    return cardModel && _flow >= static_cast<float>(cardModel->Price());
}

// Each draw also goes into currentRoll, so the later draws of the call count it as in hand.
std::vector<CardModel*> CardService::RollCardModels(std::vector<CardModel*>& currentRoll) {
    if (currentRoll.size() < HAND_SIZE) currentRoll.resize(HAND_SIZE, nullptr);
    std::vector<CardModel*> roll(HAND_SIZE, nullptr);
    for (std::size_t i = 0; i < HAND_SIZE; ++i) {
        roll[i] = RollCardModel(currentRoll);
        currentRoll[i] = roll[i];
    }
    return roll;
}

// The card handed out is the one announced before; a new next card is announced in its
// place. Both draws see the same hand.
CardModel* CardService::RollCardModel(const std::vector<CardModel*>& currentRoll) {
    FillRollCandidates();
    if (_rollCandidates.empty()) return nullptr;
    CardModel* card = _nextCard ? _nextCard : GetWeightedRandomCardModel(_rollCandidates, currentRoll);
    _nextCard = GetWeightedRandomCardModel(_rollCandidates, currentRoll);
    _onNextCardChanged(_nextCard);
    return card;
}

// Every unlocked card may come into the hand; the deck slots play no part in the draw.
void CardService::FillRollCandidates() {
    const bool gatesFit = _gateService->CanSpawnPlayerGate();
    _rollCandidates.clear();
    for (Card* card : _all) {
        auto* model = dynamic_cast<CardModel*>(card->Target());
        if (card->IsLocked() || !model) continue;
        if (!gatesFit && model->IsGate()) continue;
        _rollCandidates.push_back(model);
    }
}

CardModel* CardService::GetWeightedRandomCardModel(const std::vector<CardModel*>& weightedModels,
                                                   const std::vector<CardModel*>& currentRoll) {
    using Cards::Runtime::WeightedCardDraw;
    if (weightedModels.empty()) return nullptr;
    WeightedCardDraw::Weights(weightedModels, currentRoll, _settings->WeightDecreasePerDuplicate(), _rollWeights);
    const float r = Engine::Random::Range(0.0f, WeightedCardDraw::Total(_rollWeights));
    return WeightedCardDraw::Pick(weightedModels, _rollWeights, r);
}

void CardService::TemporarilyIncreaseFlowPerSecond(float flowPerSecondIncrease, float duration) {
    _flowIncreaseTimer = Core::Runtime::VoskRoutineRunner::Run(
        this, duration,
        [this, flowPerSecondIncrease](float) {
            SetFlowValue(_flow + flowPerSecondIncrease * Engine::Time::DeltaTime());
        },
        nullptr);
}

void CardService::AddFlow(float amount) { SetFlowValue(_flow + amount); }

void CardService::SetFlow(float amount) { SetFlowValue(amount); }

void CardService::AllFree() { _allFree = !_allFree; }

void CardService::HandleCardLeveledUp(Card*) { _saveData.Save(); }

void CardService::HandleFlowReallySpent() { _canVibrate = true; }

}  // namespace Vosk::Services::Runtime
