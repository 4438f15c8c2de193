#include <gtest/gtest.h>

#include "core/DependencyInjection/TickService.h"
#include "features/Gates/GateModel.h"
#include "services/EnemyAI/MockEnemyAiService.h"
#include "unit/enemy-ai/EnemyAiFixture.h"

using Vosk::Gates::Runtime::GateModel;
using Vosk::Tests::EnemyAi::CardModel;
using Vosk::Tests::EnemyAi::EnemyAiFixture;

namespace {
using Deck = std::vector<CardModel*>;
}

TEST(EnemyAiService, AMapLoadChoosesACharacterAndDrawsItsNextCardFromTheCharactersDeck) {
    EnemyAiFixture f;
    f.records["CFG_EnemyAiServiceSettings"]["_initialFlow"] = 25.0;
    f.Start();
    EXPECT_EQ(f.service.CurrentCharacter()->Name(), "A");
    EXPECT_FLOAT_EQ(f.service.Flow(), 10.0f) << "the start flow is capped at the arena's enemy maximum";
    ASSERT_EQ(f.cards.decks.size(), 1u);
    EXPECT_EQ(f.cards.decks[0], (Deck{f.Get<CardModel>("CFG_GATE_M"), f.Get<CardModel>("CFG_GATE_S")}));
    EXPECT_EQ(f.service.NextCard(), f.Get<CardModel>("CFG_GATE_M"));
}

TEST(EnemyAiService, AnArenasOverrideDeckOfOneCardReplacesTheCharactersWholeDeck) {
    EnemyAiFixture f;
    // The character's own deck holds two gates, so seeing the heal alone proves that the override
    // takes the deck's place instead of adding to it.
    f.records["CFG_ArenaModel_T"]["_overrideEnemyDeck"] = {"CFG_MGC_H"};
    f.Start();
    EXPECT_EQ(f.service.Deck(), Deck{f.Get<CardModel>("CFG_MGC_H")});
    EXPECT_EQ(f.cards.decks.back(), Deck{f.Get<CardModel>("CFG_MGC_H")});
}

TEST(EnemyAiService, WithoutCharactersOrCardsTheOpponentOnlyEarnsFlow) {
    EnemyAiFixture f;
    f.records["CFG_EnemyAiServiceSettings"]["_enemyAiCharacterModels"] = nlohmann::json::array();
    f.Start();
    EXPECT_EQ(f.service.NextCard(), nullptr);
    // Eight frames of 0.25 s make 2 s; at 1 flow a second from a start of 0 the flow reaches 2.0,
    // and with no card to play nothing is spent.
    f.Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 2.0f);
    EXPECT_TRUE(f.gates.askedSizes.empty());
}

TEST(EnemyAiService, FlowEqualToThePriceIsNotEnoughTheCardIsPlayedOnceFlowIsAboveIt) {
    EnemyAiFixture f;
    f.records["CFG_EnemyAiServiceSettings"]["_initialFlow"] = 4.0;  // the multiply gate's price
    f.Start();
    // The card is tried before the frame's flow is added: 4.0 is not above the price of 4, so
    // nothing is built, and regeneration then brings the flow to 4.25 for the next frame.
    f.Frame(0.25f);
    EXPECT_TRUE(f.gates.spawned.empty());
    EXPECT_FLOAT_EQ(f.service.Flow(), 4.25f);

    f.Frame(0.25f);
    ASSERT_EQ(f.gates.spawned.size(), 1u);
    EXPECT_EQ(f.gates.spawned[0].first, f.Get<GateModel>("CFG_GATE_M"));
    EXPECT_EQ(f.gates.askedSizes, std::vector<int>{2}) << "windows as wide as the gate, in the opponent's rows";
    ASSERT_EQ(f.service.Gates().size(), 1u);
    EXPECT_EQ(f.service.Gates()[0]->Cells(), f.gates.spawned[0].second);
    // Paid after playing (4.25 - 4), then this frame's regeneration.
    EXPECT_FLOAT_EQ(f.service.Flow(), 0.5f);
    // One deck was recorded by the draw at the map load, the second by the draw right after the
    // gate was played.
    EXPECT_EQ(f.cards.decks.size(), 2u) << "the next card is drawn at once";
    EXPECT_EQ(f.service.RunCounts().gatesBuilt, 1);
}

TEST(EnemyAiService, AnUnplayableCardIsTriedThenRetriedMaxFailsTimesApartAndGivenUpWithoutPaying) {
    EnemyAiFixture f;
    f.records["CFG_EnemyAiServiceSettings"]["_initialFlow"] = 8.0;
    // With regeneration off, only a payment could lower the flow, so 8.0 at the end proves that
    // none was made.
    f.records["CFG_EnemyAiServiceSettings"]["_flowRegenerationPerSecond"] = 0.0;
    f.records["CFG_EnemyAiCharacterModel_A"]["_cardModels"] = {"CFG_GATE_M", "CFG_MGC_H"};
    f.Start();
    f.gates.full = true;
    // No window is free: the gate fails. Try use card time 1 s at 0.25 s a frame: a retry every 5th frame.
    const std::vector<std::size_t> triesAfterFrame = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
    // Frame 1 makes the first try, frames 6 and 11 the two retries. The third failure also gives
    // the card up, which puts the fail count back to 0 and draws again.
    for (std::size_t frame = 0; frame < triesAfterFrame.size(); ++frame) {
        f.Frame(0.25f);
        EXPECT_EQ(f.gates.askedSizes.size(), triesAfterFrame[frame]) << "after frame " << frame + 1;
    }
    EXPECT_EQ(f.service.FailsToUseCard(), 0);
    EXPECT_FLOAT_EQ(f.service.Flow(), 8.0f) << "a card given up costs nothing";
    EXPECT_EQ(f.service.NextCard(), f.Get<CardModel>("CFG_MGC_H")) << "a new card is drawn, without gates";
}

TEST(EnemyAiService, OnceNoGateFitsGateCardsLeaveTheDrawsUntilTheMapLoadAfterNext) {
    EnemyAiFixture f;
    f.records["CFG_EnemyAiServiceSettings"]["_initialFlow"] = 5.0;
    // With no retries allowed, a single failed try gives the card up, so one frame is enough to
    // set the flag.
    f.records["CFG_EnemyAiServiceSettings"]["_maxFailsToUseCard"] = 0;
    f.records["CFG_EnemyAiCharacterModel_A"]["_cardModels"] = {"CFG_GATE_M", "CFG_GATE_S", "CFG_MGC_H"};
    f.Start();
    f.gates.full = true;
    f.Frame(0.1f);
    EXPECT_TRUE(f.service.FailedToBuildGate());
    const Deck magicOnly{f.Get<CardModel>("CFG_MGC_H")};
    EXPECT_EQ(f.cards.decks.back(), magicOnly);

    // This call draws first and clears the flag afterwards; the other way round, gate cards would
    // return one draw earlier.
    f.service.HandleMapLoaded(f.Grid());
    EXPECT_EQ(f.cards.decks.back(), magicOnly) << "the map load's draw still sees the last fight's failure";
    EXPECT_FALSE(f.service.FailedToBuildGate());
    f.gates.full = false;
    f.service.SetFlowValue(9.0f);
    f.Frame(0.1f);  // plays the heal and draws again
    EXPECT_EQ(f.cards.decks.back().size(), 3u);
}

namespace {
struct RegenerationCase {
    const char* name;
    float arenaMultiplier, enemyTimerMultiplier, boost, expectedAfterOneSecond;
};
class Regeneration : public testing::TestWithParam<RegenerationCase> {};
}  // namespace

// The base is 1 flow a second, so the expected value is the product of the multipliers: overtime
// gives 1.3 * 2.0 * 1.0 = 2.6, while cappedAtMax would give 16 and stops at 10.
TEST_P(Regeneration, IsTheBaseTimesTheBoostTimesTheArenaTimesTheOvertimeUpToTheMaximum) {
    const RegenerationCase& c = GetParam();
    EnemyAiFixture f;
    // Without characters there is no card to play, so no payment disturbs the sum.
    f.records["CFG_EnemyAiServiceSettings"]["_enemyAiCharacterModels"] = nlohmann::json::array();
    f.records["CFG_ArenaModel_T"]["_enemyFlowSpeedMultiplier"] = c.arenaMultiplier;
    f.Start();
    f.timer.enemyMultiplier = c.enemyTimerMultiplier;
    f.service.SetFlowRegenerationSpeedMultiplier(c.boost);
    f.Frames(4, 0.25f);
    EXPECT_NEAR(f.service.Flow(), c.expectedAfterOneSecond, 1e-5f);
}

// GoogleTest builds the test names from these strings, so they must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(EnemyAiService, Regeneration,
                         testing::Values(RegenerationCase{"plain", 1.0f, 1.0f, 1.0f, 1.0f},
                                         RegenerationCase{"slowArena", 0.6f, 1.0f, 1.0f, 0.6f},
                                         RegenerationCase{"overtime", 1.3f, 2.0f, 1.0f, 2.6f},
                                         RegenerationCase{"boosted", 1.0f, 1.0f, 1.5f, 1.5f},
                                         RegenerationCase{"cappedAtMax", 4.0f, 2.0f, 2.0f, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyAiService, TheFlowSetterCapsAtTheArenasEnemyMaximumButNotBelow) {
    EnemyAiFixture f;
    f.Start();
    f.service.SetFlowValue(99.0f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 10.0f);
    f.service.SetFlowValue(-2.0f);
    EXPECT_FLOAT_EQ(f.service.Flow(), -2.0f);
}

TEST(EnemyAiService, TheTutorialsFirstStepsTakeTheOpponentOffTheTickListAndStepZeroBringsItBack) {
    EnemyAiFixture f;
    f.records["CFG_EnemyAiServiceSettings"]["_enemyAiCharacterModels"] = nlohmann::json::array();
    f.Start();
    using Vosk::Core::Runtime::TickService;
    TickService::RegisterTickable(&f.service);
    f.service.HandleTutorialStarted();
    TickService::Tick(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 0.0f);
    // Completing step 1 must leave the service off the list: the tick after it still adds nothing.
    f.service.HandleTutorialStepCompleted(1);
    TickService::Tick(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 0.0f);
    f.service.HandleTutorialStepCompleted(0);
    TickService::Tick(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 1.0f);
    // Step 0 registers the service a second time. A duplicate entry would tick it twice and give
    // 3.0 instead of 2.0.
    f.service.HandleTutorialStepCompleted(0);
    TickService::Tick(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 2.0f) << "ticked once a frame, however often it joined";
}

// The battle lists the opponent's service on the tick list for its fight; a
// stand-in that goes mid-fight must not be ticked by a later frame.
TEST(EnemyAiService, AStandInThatGoesMidFightLeavesTheTickList) {
    {
        Vosk::Services::Runtime::MockEnemyAiService standIn;
        Vosk::Core::Runtime::TickService::RegisterTickable(&standIn);
    }
    Vosk::Core::Runtime::TickService::Tick(0.1f, 0.1f);
}
