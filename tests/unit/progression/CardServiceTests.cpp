/*
 * Checks the card service against real config and save files: which cards are stored and unlocked,
 * how the flow that pays for cards rises, falls and is capped, and how cards are drawn by weight.
 * A test may alter records, then calls harness.Start() to load them and build the services, drives
 * the card service and checks getters, events or the saved text. harness.Restart() rebuilds the
 * service on the same folders, which is how persistence is proved. Changes to records count from
 * the next Start() or Restart(), and pointers taken before a restart must be fetched again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Gates/GateModel.h"
#include "unit/progression/ProgressionHarness.h"
#include "vosk/engine/Device.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Time.h"

using Vosk::Cards::Runtime::Card;
using Vosk::Cards::Runtime::CardModel;
using Vosk::Gates::Runtime::GateModel;
using Vosk::Tests::ProgressionHarness;

namespace {

class CardServiceTest : public ::testing::Test {
protected:
    // Records are written but nothing is started, so a test can still replace a record or install
    // its own card service before calling harness.Start().
    void SetUp() override { harness.WriteDefaultRecords(); }

    // Looks the model up in the database that Start() loads. A restart loads a new one, so a
    // pointer from before it must not be compared with cards from after it.
    CardModel* Model(const char* name) { return &harness.Get<GateModel>(name); }
    Vosk::Services::Runtime::CardService& Cards() { return *harness.cardService; }

    ProgressionHarness harness;
};

struct FlowEvents {
    std::vector<float> spent;
    std::vector<std::pair<float, float>> changed;
};

// Listens from this call on, so flow changes made earlier in a test are not in the lists. The
// handlers hold the shared_ptr by value, which keeps the lists alive as long as the handlers
// exist.
std::shared_ptr<FlowEvents> Record(Vosk::Services::Runtime::CardService& cards) {
    auto events = std::make_shared<FlowEvents>();
    cards.OnFlowSpent() += [events](float amount) { events->spent.push_back(amount); };
    cards.OnFlowChanged() += [events](float current, float max) { events->changed.push_back({current, max}); };
    return events;
}

}  // namespace

TEST_F(CardServiceTest, FirstStartStoresOneRecordPerCardAndTheDefaultDeck) {
    harness.Start();
    EXPECT_EQ(harness.SaveFile("cardService"),
              R"({
    "_cards": [
        {
            "id": 0,
            "level": 1,
            "isLocked": false
        },
        {
            "id": 1,
            "level": 1,
            "isLocked": false
        },
        {
            "id": 2,
            "level": 1,
            "isLocked": true
        }
    ],
    "_selectedCards": [
        0,
        1
    ]
})");
    ASSERT_EQ(Cards().All().size(), 3u);
    ASSERT_EQ(Cards().SelectedCards().size(), 2u);
    EXPECT_EQ(Cards().SelectedCards()[1]->Target(), Model("CFG_GATE_B"));

    // The map load at start-up runs Init again: the same cards, nothing added.
    const std::vector<Card*> before = Cards().All();
    const std::string stored = harness.SaveFile("cardService");
    Cards().Init();
    EXPECT_EQ(Cards().All(), before);
    EXPECT_EQ(harness.SaveFile("cardService"), stored);
}

TEST_F(CardServiceTest, ARestartPairsStoredRecordsByPositionAndAddsNewDefinitionsAtTheEnd) {
    harness.Start();
    Cards().All()[2]->LevelUp();
    harness.Gate("CFG_GATE_D", 3, 1, 1.0f);
    harness.Record("CFG_CardServiceSettings", {{"$type", "CardServiceSettings"},
                                               {"_defaultSelectedCards", {"CFG_GATE_A", "CFG_GATE_B"}},
                                               {"_models", {"CFG_GATE_A", "CFG_GATE_B", "CFG_GATE_C", "CFG_GATE_D"}}});
    harness.Restart();
    ASSERT_EQ(Cards().All().size(), 4u);
    EXPECT_EQ(Cards().All()[2]->Level(), 2);
    // CFG_GATE_D has no stored record and is not in the default deck, so it gets a new record:
    // locked, with the definition's id 3.
    EXPECT_TRUE(Cards().All()[3]->IsLocked());
    EXPECT_EQ(Cards().All()[3]->SaveData()->id, 3);
}

TEST_F(CardServiceTest, ADeckSlotWithAnUnknownCardIdIsEmpty) {
    harness.Start();
    std::vector<Card*> deck{Cards().All()[2], Cards().All()[0]};
    int changes = 0;
    Cards().OnSelectedCardsChanged() += [&] { ++changes; };
    Cards().SetSelectedCards(deck);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Cards().SelectedCards(), deck);
    EXPECT_NE(harness.SaveFile("cardService").find("\"_selectedCards\": [\n        2,\n        0\n    ]"), std::string::npos);

    // The stored deck still says 2, but the third definition now has id 9. The lookup for slot 0
    // finds nothing and yields null, while slot 1 keeps card 0: a missing card does not shift the
    // slot after it.
    harness.Record("CFG_GATE_C", {{"$type", "GateModel"}, {"_id", 9}, {"_name", "Renumbered"}, {"_price", 1}});
    harness.Restart();
    ASSERT_EQ(Cards().SelectedCards().size(), 2u);
    EXPECT_EQ(Cards().SelectedCards()[0], nullptr);
    EXPECT_EQ(Cards().SelectedCards()[1]->Target()->Id(), 0);
}

TEST_F(CardServiceTest, LevellingUpAndUnlockingAreStored) {
    harness.Start();
    Card* cardC = Cards().All()[2];
    Card* raised = nullptr;
    Card::OnLeveledUp() += [&](Card* card) { raised = card; };
    cardC->LevelUp();
    EXPECT_EQ(raised, cardC);

    Card* unlocked = nullptr;
    Cards().OnCardUnlocked() += [&](Card* card) { unlocked = card; };
    Cards().UnlockCard(Model("CFG_GATE_C"));
    EXPECT_EQ(unlocked, cardC);
    // Unlocking sets the flow to its initial value.
    EXPECT_FLOAT_EQ(Cards().Flow(), 4.0f);

    // Level and lock state have to come from the save file now, since the card service is rebuilt.
    harness.Restart();
    EXPECT_EQ(Cards().All()[2]->Level(), 2);
    EXPECT_FALSE(Cards().All()[2]->IsLocked());
}

TEST_F(CardServiceTest, TheFlowSetterReportsDecreasesAndCapsAtTheArenaMaximum) {
    harness.Start();
    const auto events = Record(Cards());
    struct Step {
        float value;
        float stored;
        // The whole list of amounts since Record(), not just this step's: going from 6 to 2.5 adds
        // 3.5, going from 2.5 to -1 adds another 3.5, and a rise adds nothing.
        std::vector<float> spent;
    };
    const Step steps[] = {
        {6.0f, 6.0f, {}},
        {2.5f, 2.5f, {3.5f}},
        {-1.0f, -1.0f, {3.5f, 3.5f}},  // no lower bound
        {25.0f, 10.0f, {3.5f, 3.5f}},
        {std::numeric_limits<float>::infinity(), 10.0f, {3.5f, 3.5f}},
    };
    for (const Step& step : steps) {
        Cards().SetFlowValue(step.value);
        EXPECT_FLOAT_EQ(Cards().Flow(), step.stored) << "set " << step.value;
        EXPECT_EQ(events->spent, step.spent) << "set " << step.value;
        ASSERT_FALSE(events->changed.empty());
        EXPECT_EQ(events->changed.back(), std::make_pair(step.stored, 10.0f)) << "set " << step.value;
    }
    // Five steps, five reports: a change event comes on each set, even when the flow is 10 before
    // and after, as in the last step.
    EXPECT_EQ(events->changed.size(), 5u);
}

TEST_F(CardServiceTest, FullFlowVibratesOnceUntilACardIsReallyUsedAndTheFlowRefills) {
    harness.Start();
    // The count belongs to the device and not to this service, so the test measures the difference
    // from here.
    const int start = Vosk::Engine::Device::VibrationCount();
    auto vibrations = [&] { return Vosk::Engine::Device::VibrationCount() - start; };

    Cards().SetFlowValue(9.0f);
    EXPECT_EQ(vibrations(), 0);
    Cards().SetFlowValue(10.0f);
    EXPECT_EQ(vibrations(), 1);
    Cards().SetFlowValue(12.0f);  // still full
    EXPECT_EQ(vibrations(), 1);

    // A refund refills the flow, but no card was used: no new vibration.
    Cards().SetFlowValue(5.0f);
    Cards().SetFlowValue(10.0f);
    EXPECT_EQ(vibrations(), 1);

    // Used while full and not yet spent: the flow is full already, so nothing happens
    // until it drops and comes back.
    Cards().OnFlowReallySpent()();
    Cards().SetFlowValue(10.0f);
    EXPECT_EQ(vibrations(), 1);
    Cards().SetFlowValue(3.0f);
    Cards().SetFlowValue(10.0f);
    EXPECT_EQ(vibrations(), 2);
}

TEST_F(CardServiceTest, AllFreeKeepsTheFlowFullAndReportsNoSpending) {
    harness.Start();
    Cards().SetFlowValue(1.0f);
    const auto events = Record(Cards());
    EXPECT_FALSE(Cards().CanAffordCard(Model("CFG_GATE_B")));
    Cards().AllFree();
    EXPECT_TRUE(Cards().CanAffordCard(Model("CFG_GATE_B")));
    // Paying 3 for CFG_GATE_B is overridden while cards are free: the flow goes to the maximum of
    // 10 and one change is reported, but no spending.
    Cards().SetFlowValue(Cards().Flow() - 3.0f);
    EXPECT_FLOAT_EQ(Cards().Flow(), 10.0f);
    EXPECT_TRUE(events->spent.empty());
    ASSERT_EQ(events->changed.size(), 1u);
    EXPECT_EQ(events->changed[0], std::make_pair(10.0f, 10.0f));

    // A second call switches the mode off again, so setting 7 from 10 is reported as 3 spent.
    Cards().AllFree();
    Cards().SetFlowValue(7.0f);
    EXPECT_EQ(events->spent, std::vector<float>{3.0f});
}

TEST_F(CardServiceTest, AnExactPriceIsAffordable) {
    harness.Start();
    // With prices of 2, 3 and 4, a flow of 3 is over the first, equal to the second and short of
    // the third.
    Cards().SetFlowValue(3.0f);
    EXPECT_TRUE(Cards().CanAffordCard(Model("CFG_GATE_A")));
    EXPECT_TRUE(Cards().CanAffordCard(Model("CFG_GATE_B")));
    EXPECT_FALSE(Cards().CanAffordCard(Model("CFG_GATE_C")));
}

TEST_F(CardServiceTest, FlowRegeneratesWithTheFightTimerMultiplierUpToTheMaximum) {
    harness.Start();
    // The flow starts at 0 and regenerates 2 per second: 0.5 s adds 1. With a multiplier of 2 the
    // same tick adds 2, giving 3; ten more would give 23 and are capped at 10.
    Cards().Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(Cards().Flow(), 1.0f);
    harness.gameTimerService.playerMultiplier = 2.0f;
    Cards().Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(Cards().Flow(), 3.0f);
    for (int i = 0; i < 10; ++i) Cards().Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(Cards().Flow(), 10.0f);
}

TEST_F(CardServiceTest, ATemporaryIncreaseAddsFlowEveryFrameOfItsDuration) {
    harness.Start();
    Vosk::Core::Runtime::VoskRoutineRunner::Init();
    Cards().TemporarilyIncreaseFlowPerSecond(2.0f, 1.0f);
    // Cards().Tick is not called, so normal regeneration adds nothing. 4 frames x 2 per second x
    // 0.25 s gives 2; an increase that failed to stop would reach 4 after eight frames.
    for (int frame = 0; frame < 8; ++frame) {
        Vosk::Engine::Time::Advance(0.25f);
        Vosk::Core::Runtime::VoskRoutineRunner::Tick(0.25f);
    }
    // Four frames of 0.25 s run the per-frame action; the fifth ends the timer.
    EXPECT_FLOAT_EQ(Cards().Flow(), 2.0f);
}

TEST_F(CardServiceTest, TheHandIsDrawnFromUnlockedCardsAndGateCardsLeaveItWhileNoGateFits) {
    harness.Start();
    CardModel* a = Model("CFG_GATE_A");
    CardModel* b = Model("CFG_GATE_B");
    Vosk::Engine::Random::InitState(3);
    for (int i = 0; i < 50; ++i) {
        CardModel* drawn = Cards().RollCardModel({});
        EXPECT_TRUE(drawn == a || drawn == b);
    }

    // The card announced earlier is still handed out; after it, nothing.
    harness.gateService.canSpawnPlayerGate = false;
    CardModel* announced = Cards().NextCard();
    int announcements = 0;
    Cards().OnNextCardChanged() += [&](CardModel*) { ++announcements; };
    // All three default cards are gates, so no candidate is left: the roll gives null, keeps the
    // announced card in place and raises no event.
    EXPECT_EQ(Cards().RollCardModel({}), nullptr);
    EXPECT_EQ(Cards().NextCard(), announced);
    EXPECT_EQ(announcements, 0);
}

TEST_F(CardServiceTest, EachDrawHandsOutTheAnnouncedCardAndAnnouncesTheNext) {
    harness.Start();
    std::vector<CardModel*> announced;
    Cards().OnNextCardChanged() += [&](CardModel* model) { announced.push_back(model); };
    Vosk::Engine::Random::InitState(11);
    Cards().RollCardModel({});
    for (int i = 0; i < 20; ++i) {
        // The announced card is read before the roll, because the roll itself appends the next one
        // to the list.
        CardModel* previous = announced.back();
        EXPECT_EQ(Cards().RollCardModel({}), previous);
    }
    EXPECT_EQ(announced.size(), 21u);
}

namespace {
// Sees the hand every weighted draw of the card service is made against.
class SpyCardService : public Vosk::Services::Runtime::CardService {
public:
    std::vector<std::vector<CardModel*>> rollsSeen;
    CardModel* GetWeightedRandomCardModel(const std::vector<CardModel*>& weightedModels,
                                          const std::vector<CardModel*>& currentRoll) override {
        // Stores a copy before delegating, so later changes to the hand do not alter what was
        // seen, and the real draw stays as it is.
        rollsSeen.push_back(currentRoll);
        return CardService::GetWeightedRandomCardModel(weightedModels, currentRoll);
    }
};
}  // namespace

TEST_F(CardServiceTest, RollingAHandCountsEachNewCardInTheDrawsAfterIt) {
    SpyCardService* cards = nullptr;
    harness.makeCardService = [&] {
        auto spy = std::make_unique<SpyCardService>();
        // The harness takes ownership, so the raw pointer is kept for the checks. It is null until
        // Start() calls this factory.
        cards = spy.get();
        return spy;
    };
    harness.Start();
    CardModel* c = Model("CFG_GATE_C");
    // Filled with the locked CFG_GATE_C, which no draw can return, so old slots stay
    // distinguishable from newly drawn ones.
    std::vector<CardModel*> hand{c, c, c, c};
    Vosk::Engine::Random::InitState(5);
    const std::vector<CardModel*> rolled = cards->RollCardModels(hand);
    ASSERT_EQ(rolled.size(), 4u);
    EXPECT_EQ(hand, rolled);

    // Slot 0 draws twice (no card announced yet), every later slot once, each against
    // the new cards before it and the old hand after it.
    ASSERT_EQ(cards->rollsSeen.size(), 5u);
    EXPECT_EQ(cards->rollsSeen[0], (std::vector<CardModel*>{c, c, c, c}));
    EXPECT_EQ(cards->rollsSeen[1], (std::vector<CardModel*>{c, c, c, c}));
    EXPECT_EQ(cards->rollsSeen[2], (std::vector<CardModel*>{rolled[0], c, c, c}));
    EXPECT_EQ(cards->rollsSeen[3], (std::vector<CardModel*>{rolled[0], rolled[1], c, c}));
    EXPECT_EQ(cards->rollsSeen[4], (std::vector<CardModel*>{rolled[0], rolled[1], rolled[2], c}));
}

TEST_F(CardServiceTest, ACandidateWhoseDuplicatesUsedUpItsWeightIsNotDrawn) {
    // Weight 2 with two copies in hand and a decrease of 1 leaves 0: it could only come up
    // for r exactly 0.
    harness.Gate("CFG_GATE_A", 0, 2, 2.0f);
    harness.Start();
    CardModel* a = Model("CFG_GATE_A");
    CardModel* b = Model("CFG_GATE_B");
    const std::vector<CardModel*> candidates{a, b};
    Vosk::Engine::Random::InitState(17);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(Cards().GetWeightedRandomCardModel(candidates, {a, a}), b);

    // With one copy it keeps a weight of 1 against B's 1: about half the draws.
    int drawnA = 0;
    // The bool counts as 0 or 1. Over 2000 draws the share's standard deviation is about 0.011, so
    // the tolerance of 0.05 leaves more than four of them.
    for (int i = 0; i < 2000; ++i) drawnA += Cards().GetWeightedRandomCardModel(candidates, {a}) == a;
    EXPECT_NEAR(drawnA / 2000.0, 0.5, 0.05);

    EXPECT_EQ(Cards().GetWeightedRandomCardModel({}, {a}), nullptr);
}

TEST_F(CardServiceTest, StoredRecordsBeyondTheDefinitionsAreLeftInTheFileUnused) {
    const std::string stored = R"({"_cards": [{"id": 0, "level": 3, "isLocked": false}, {"id": 1, "level": 1, "isLocked": true},
        {"id": 2, "level": 1, "isLocked": true}, {"id": 8, "level": 5, "isLocked": false}], "_selectedCards": [1]})";
    Vosk::Tests::WriteFile(harness.dataFolder.File("saveData/cardService.txt"), stored);
    harness.Start();
    ASSERT_EQ(Cards().All().size(), 3u);
    EXPECT_EQ(Cards().All()[0]->Level(), 3);
    // The stored deck is shorter than the deck: its missing slot is empty.
    ASSERT_EQ(Cards().SelectedCards().size(), 2u);
    EXPECT_EQ(Cards().SelectedCards()[0]->Target()->Id(), 1);
    EXPECT_EQ(Cards().SelectedCards()[1], nullptr);
    // The text is still in the layout written above, so loading did not rewrite the file; the
    // surplus record with id 8 therefore survives.
    EXPECT_EQ(harness.SaveFile("cardService"), stored);
}
