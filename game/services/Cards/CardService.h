/*
 * Keeps the card collection, the chosen deck, the hand draw and the flow that pays for cards.
 * HandleDependenciesInjected loads the save record, and Init then pairs its entries with the
 * models from the settings to build the cards and the deck. Run joins the tick list, after which
 * Tick refills flow through SetFlowValue, the one path on which flow changes. Draws go from
 * FillRollCandidates to the weighted pick and share two scratch vectors.
 */
#pragma once
#include <memory>
#include <vector>

#include "cheat-console/ICheatCommandSource.h"
#include "features/Cards/Card.h"
#include "features/Cards/CardModel.h"
#include "services/Arenas/IArenaService.h"
#include "services/Cards/CardServiceSaveData.h"
#include "services/Cards/CardServiceSettings.h"
#include "services/Cards/ICardService.h"
#include "services/GameTimer/IGameTimerService.h"
#include "services/Gates/IGateService.h"
#include "services/Magic/IMagicService.h"
#include "services/Unit/IUnitService.h"
#include "vosk/engine/Event.h"

namespace Vosk::Core::Runtime {
class VoskTimer;
}

namespace Vosk::Services::Runtime {

// The card collection, the deck, the weighted hand draw and the player's flow.
class CardService : public ICardService, public CheatConsole::Runtime::ICheatCommandSource {
public:
    static constexpr int HAND_SIZE = 4;

    CardService() = default;
    // The tick list and the level-up handler hold this object's address, so a copy would be
    // registered with neither.
    CardService(const CardService&) = delete;
    CardService& operator=(const CardService&) = delete;
    ~CardService() override;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& fields) override;
    // Must come before Init, which reads the save record loaded here.
    void HandleDependenciesInjected() override;
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;
    void Tick(float deltaTime, float unscaledDeltaTime) override;

    const std::vector<Cards::Runtime::Card*>& All() const override { return _all; }
    const std::vector<Cards::Runtime::Card*>& SelectedCards() const override { return _selectedCards; }
    void SetSelectedCards(const std::vector<Cards::Runtime::Card*>& cards) override;
    void UnlockCard(Cards::Runtime::ICardable* cardable) override;
    float Flow() const override { return _flow; }
    // With a flow of 6 and a maximum of 10, setting 4 raises OnFlowSpent with 2, then
    // OnFlowChanged with 4 and 10.
    void SetFlowValue(float value) override;
    void Run() override;
    void Init() override;
    std::vector<Cards::Runtime::CardModel*> RollCardModels(
        std::vector<Cards::Runtime::CardModel*>& currentRoll) override;
    // With no card announced yet, the first call draws twice: one card to hand out and one to
    // announce.
    Cards::Runtime::CardModel* RollCardModel(const std::vector<Cards::Runtime::CardModel*>& currentRoll) override;
    Cards::Runtime::CardModel* GetWeightedRandomCardModel(
        const std::vector<Cards::Runtime::CardModel*>& weightedModels,
        const std::vector<Cards::Runtime::CardModel*>& currentRoll) override;
    bool CanAffordCard(Cards::Runtime::CardModel* cardModel) override;
    void TemporarilyIncreaseFlowPerSecond(float flowPerSecondIncrease, float duration) override;

    // The current arena's limit; it changes with the arena.
    float MaxFlow() const;
    bool IsAllFree() const { return _allFree; }
    Cards::Runtime::CardModel* NextCard() const { return _nextCard; }

    void AddFlow(float amount);
    void SetFlow(float amount);
    void AllFree();

private:
    // A null record is created and appended to the save data. With five stored records and seven
    // models, models 5 and 6 get records at those same positions, which holds only while Init
    // walks the models in order.
    void SpawnCard(Cards::Runtime::CardModel* target, std::shared_ptr<Cards::Runtime::CardSaveData> saveData);
    Cards::Runtime::Card* CardFor(Cards::Runtime::CardModel* target, const std::shared_ptr<Cards::Runtime::CardSaveData>& saveData);
    bool IsInDefaultDeck(const Cards::Runtime::CardModel* model) const;
    // Needs _all filled first, because a stored id that matches no card there leaves its slot
    // null.
    void UpdateSelectedCards();
    void FillRollCandidates();
    void HandleCardLeveledUp(Cards::Runtime::Card* card);
    void HandleFlowReallySpent();

    IArenaService* _arenaService = nullptr;
    IGateService* _gateService = nullptr;
    IGameTimerService* _gameTimerService = nullptr;
    IMagicService* _magicService = nullptr;
    IUnitService* _unitService = nullptr;
    CardServiceSettings* _settings = nullptr;
    CardServiceSaveData _saveData;
    // Reused by every draw, so a card play allocates nothing once they have grown.
    std::vector<Cards::Runtime::CardModel*> _rollCandidates;
    std::vector<float> _rollWeights;

    // Every card made in this run. A rebuild of the collection hands out the same card for
    // the same definition and record, so nobody holding a card is left with a dead one.
    std::vector<std::unique_ptr<Cards::Runtime::Card>> _cards;
    // Borrowed pointers into _cards; they stay valid as that vector grows because each card is a
    // separate allocation.
    std::vector<Cards::Runtime::Card*> _all;
    std::vector<Cards::Runtime::Card*> _selectedCards;
    float _flow = 0.0f;
    bool _canVibrate = true;
    // Flow after the previous normal set; comparing with it keeps a repeated set at the maximum
    // from counting as reaching it.
    float _lastFlow = 0.0f;
    Cards::Runtime::CardModel* _nextCard = nullptr;
    bool _allFree = false;
    Core::Runtime::VoskTimer* _flowIncreaseTimer = nullptr;
    Engine::Event<Cards::Runtime::Card*>::Token _leveledUpToken = 0;

};

}  // namespace Vosk::Services::Runtime
