/*
 * Covers the opponent's reactions to the moving wall, first the condition by itself and then the
 * whole service. The table feeds single conditions with a wall value and a time. The later tests
 * write cases into the arena record, start the fight, move the wall and read the effects: flow,
 * regeneration multiplier and the calls logged by the fake unit service. The helpers change
 * records, so they have to be called before Start().
 */
#include <gtest/gtest.h>

#include "core/Config/ConfigError.h"
#include "features/EnemyAI/EnemyAiReactionCondition.h"
#include "support/RecordFromJson.h"
#include "unit/enemy-ai/EnemyAiFixture.h"

using Vosk::EnemyAI::Runtime::EnemyAiReactionCondition;
using Vosk::Tests::EnemyAi::EnemyAiFixture;

namespace {
// The threshold and time limit go into the condition's record; eval and time are the moment at
// which it is asked.
struct ConditionCase {
    const char* name;
    float threshold, timeLimit, eval, time;
    bool holds;
};
class Condition : public testing::TestWithParam<ConditionCase> {};
}  // namespace

TEST_P(Condition, HoldsBeyondItsThresholdOnTheSideItNamesAndOnlyBeforeItsTime) {
    const ConditionCase& c = GetParam();
    EnemyAiReactionCondition condition;
    // The condition is filled from JSON as the game's records are, so the two field names are
    // tested along with the logic.
    Vosk::Tests::ReadRecord(condition, nlohmann::json{{"_eval", c.threshold}, {"_time", c.timeLimit}}.dump());
    EXPECT_EQ(condition.Evaluate(c.eval, c.time), c.holds);
}

// The threshold itself picks the side: from 0.5 up the value must be greater, below 0.5 it must be
// smaller. So 0.3 holds at 0.29 but not at 0.9. Both comparisons are strict, and so is the time:
// at 60 of 60 seconds the case is closed.
INSTANTIATE_TEST_SUITE_P(
    EnemyAiReactionCondition, Condition,
    testing::Values(ConditionCase{"halfIsUpperAtHalf", 0.5f, 60.0f, 0.5f, 1.0f, false},
                    ConditionCase{"halfIsUpperAbove", 0.5f, 60.0f, 0.51f, 1.0f, true},
                    ConditionCase{"halfIsUpperBelow", 0.5f, 60.0f, 0.2f, 1.0f, false},
                    ConditionCase{"playerLeadsBeyond", 0.7f, 60.0f, 0.71f, 59.9f, true},
                    ConditionCase{"playerLeadsAtThreshold", 0.7f, 60.0f, 0.7f, 1.0f, false},
                    ConditionCase{"opponentLeadsBeyond", 0.3f, 60.0f, 0.29f, 1.0f, true},
                    ConditionCase{"opponentLeadsAtThreshold", 0.3f, 60.0f, 0.3f, 1.0f, false},
                    ConditionCase{"opponentLeadsWrongSide", 0.3f, 60.0f, 0.9f, 1.0f, false},
                    ConditionCase{"timeReached", 0.7f, 60.0f, 1.0f, 60.0f, false},
                    ConditionCase{"timePassed", 0.3f, 60.0f, 0.0f, 75.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// One case of the test arena: the player leads beyond 0.7 within 30 s.
void ReactionCase(EnemyAiFixture& f, std::vector<std::string> reactions, float threshold = 0.7f) {
    // Appends to the arena's list, so calling this twice gives an arena with two independent
    // cases.
    f.records["CFG_ArenaModel_T"]["_enemyAiReactionCases"].push_back(
        {{"_condition", {{"_eval", threshold}, {"_time", 30.0}}}, {"_reactions", reactions}});
}
void Reactions(EnemyAiFixture& f) {
    f.Record("CFG_EAR_Flow", {{"$type", "GainInstantFlowEnemyAiReaction"}, {"_amount", 3.0}});
    f.Record("CFG_EAR_Regen", {{"$type", "FasterFlowRegenerationEnemyAiReaction"}, {"_multiplier", 2.0}, {"_duration", 1.0}});
    f.Record("CFG_EAR_Regen3", {{"$type", "FasterFlowRegenerationEnemyAiReaction"}, {"_multiplier", 3.0}, {"_duration", 2.0}});
    f.Record("CFG_EAR_Spawn", {{"$type", "FasterSpawnRateEnemyAiReaction"}, {"_multiplier", 1.5}, {"_duration", 8.0}});
    // Without a character the opponent has no deck and spends nothing, and without regeneration it
    // gains nothing. Whatever flow a test then sees comes from a reaction or from the test itself.
    f.records["CFG_EnemyAiServiceSettings"]["_enemyAiCharacterModels"] = nlohmann::json::array();
    f.records["CFG_EnemyAiServiceSettings"]["_flowRegenerationPerSecond"] = 0.0;
}
}  // namespace

TEST(EnemyAiReactions, ACaseRunsAllItsReactionsOnceWhenItsConditionHoldsAndIsReArmedByTheNextMapLoad) {
    EnemyAiFixture f;
    Reactions(f);
    ReactionCase(f, {"CFG_EAR_Flow", "CFG_EAR_Spawn"});
    f.Start();
    f.WallMoved(0.6f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 0.0f);
    // Both values lie beyond 0.7, so a case that was not used up by the first would bring the flow
    // to 6.
    f.WallMoved(0.8f);
    f.WallMoved(0.9f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 3.0f) << "once per fight";
    ASSERT_EQ(f.units.speedUps.size(), 1u);
    EXPECT_FLOAT_EQ(f.units.speedUps[0].duration, 8.0f);
    EXPECT_FLOAT_EQ(f.units.speedUps[0].multiplier, 1.5f);
    EXPECT_FALSE(f.units.speedUps[0].isPlayerPerforming) << "the opponent's cannon";
    // Counts cases, not reactions: the one case has run two of them.
    EXPECT_EQ(f.service.RunCounts().reactionsFired, 1);

    // The load sets the flow back to 0, so the same 3 afterwards shows a second firing. The fake's
    // log is not cleared and grows to two entries.
    f.service.HandleMapLoaded(f.Grid());
    f.WallMoved(0.8f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 3.0f) << "a new fight starts from the initial flow and fires again";
    EXPECT_EQ(f.units.speedUps.size(), 2u);
}

TEST(EnemyAiReactions, InstantFlowIsCappedAtTheMaximum) {
    EnemyAiFixture f;
    Reactions(f);
    ReactionCase(f, {"CFG_EAR_Flow"});
    f.Start();
    // 8.5 + 3 would be 11.5, above the arena's maximum of 10.
    f.service.SetFlowValue(8.5f);
    f.WallMoved(0.8f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 10.0f);
}

TEST(EnemyAiReactions, ACaseWhoseTimeHasPassedSinceTheMapLoadNeverFires) {
    EnemyAiFixture f;
    Reactions(f);
    ReactionCase(f, {"CFG_EAR_Flow"}, 0.3f);
    // Puts 100 s on the engine clock before the fight, far more than the 30 s limit, so a time
    // measured from the start of the engine would keep the case shut.
    for (int i = 0; i < 400; ++i) Vosk::Engine::Time::Advance(0.25f);  // the fight clock starts at the map load
    f.Start();
    f.Frames(29 * 4, 0.25f);
    f.WallMoved(0.1f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 3.0f) << "29 s into the fight the case is still open";

    f.service.HandleMapLoaded(f.Grid());
    // 120 frames of 0.25 s are exactly 30 s, the first moment at which the case no longer holds.
    // The flow stays at the 0 the load gave it.
    f.Frames(30 * 4, 0.25f);
    f.WallMoved(0.0f);
    EXPECT_FLOAT_EQ(f.service.Flow(), 0.0f);
}

TEST(EnemyAiReactions, FasterRegenerationBoostsStackAndEachIsUndoneByItsOwnTimer) {
    EnemyAiFixture f;
    Reactions(f);
    ReactionCase(f, {"CFG_EAR_Regen"});
    ReactionCase(f, {"CFG_EAR_Regen3"}, 0.8f);
    f.Start();
    // 0.9 lies beyond both thresholds, 0.7 and 0.8, so both boosts start together and multiply: 2
    // * 3 = 6.
    f.WallMoved(0.9f);
    EXPECT_FLOAT_EQ(f.service.FlowRegenerationSpeedMultiplier(), 6.0f);
    // 70 frames are about 1.17 s, past the first boost but not the second, which needs 2 s. The
    // next 70 bring the total to about 2.33 s.
    f.Frames(70, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(f.service.FlowRegenerationSpeedMultiplier(), 3.0f) << "the 1 s boost is over";
    f.Frames(70, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(f.service.FlowRegenerationSpeedMultiplier(), 1.0f);
}

TEST(EnemyAiReactions, AMapLoadEndsABoostThatAnUnloadCutShort) {
    EnemyAiFixture f;
    Reactions(f);
    ReactionCase(f, {"CFG_EAR_Regen"});
    f.Start();
    f.WallMoved(0.9f);
    // The unload stops every timer without its end step.
    Vosk::Core::Runtime::VoskRoutineRunner::ForceStopAll();
    // The timer that would have undone the boost is gone, so the load itself has to bring the
    // multiplier back to 1.
    f.service.HandleMapLoaded(f.Grid());
    EXPECT_FLOAT_EQ(f.service.FlowRegenerationSpeedMultiplier(), 1.0f);

    f.WallMoved(0.9f);
    // The load must also stop the running timer. If that timer still undid its boost of 2 after
    // the reset, the multiplier would end at 0.5; the 2 s of frames leave it time to do so.
    f.service.HandleMapLoaded(f.Grid());  // a load while the boost still runs
    f.Frames(120, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(f.service.FlowRegenerationSpeedMultiplier(), 1.0f) << "the stopped boost is not undone twice";
}

TEST(EnemyAiReactions, AFasterRegenerationOfMultiplierZeroIsRefusedWhenTheRecordsAreRead) {
    EnemyAiFixture f;
    // No case refers to this record, and it is refused all the same, because the check belongs to
    // reading it. A factor of zero would turn the product of the boosts into 0, from which no
    // division brings it back.
    f.Record("CFG_EAR_Bad", {{"$type", "FasterFlowRegenerationEnemyAiReaction"}, {"_multiplier", 0.0}});
    EXPECT_THROW(f.Start(), Vosk::Core::Runtime::ConfigError);
}
