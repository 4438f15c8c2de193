/*
 * Checks the balance of the shipped config, not the behaviour of code: each test loads the real
 * records from the source assets and compares the arenas with each other. The helpers reduce an
 * arena to the decks its opponent may play, the average price of a deck and the first reaction to
 * a leading player. Arenas are taken in the order of the settings list, so reordering that list
 * changes which pairs are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/Config/ConfigDatabase.h"
#include "features/Arenas/ArenaModel.h"
#include "features/EnemyAI/EnemyAiCharacterModel.h"
#include "features/Gates/GateModel.h"
#include "installers/ConfigTypes.h"
#include "services/Arenas/ArenaServiceSettings.h"
#include "services/EnemyAI/EnemyAiServiceSettings.h"

using Vosk::Arenas::Runtime::ArenaModel;
using Vosk::Cards::Runtime::CardModel;
using Deck = std::vector<CardModel*>;

namespace {
class EnemyAiContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The record types are registered before the load, the same order EnemyAiFixture::Start()
        // keeps.
        Vosk::Installers::Runtime::RegisterConfigTypes(database);
        database.Load(std::string(WALLRUSH_SOURCE_ASSETS) + "/config");
    }
    const std::vector<ArenaModel*>& Arenas() const {
        return database.Get<Vosk::Services::Runtime::ArenaServiceSettings>("CFG_ArenaServiceSettings").Models();
    }
    // The decks the opponent may play in an arena: its own, or one per character.
    std::vector<Deck> DecksOf(const ArenaModel& arena) const {
        // An override replaces the characters' decks entirely. Without one, an empty character
        // list yields no deck at all, which the first test catches with its assertion.
        if (!arena.OverrideEnemyDeck().empty()) return {arena.OverrideEnemyDeck()};
        std::vector<Deck> decks;
        const auto& settings =
            database.Get<Vosk::Services::Runtime::EnemyAiServiceSettings>("CFG_EnemyAiServiceSettings");
        for (const auto* character : settings.EnemyAiCharacterModels()) decks.push_back(character->CardModels());
        return decks;
    }
    // What a drawn card costs on average: dearer cards are the stronger ones.
    static float ExpectedPrice(const Deck& deck) {
        // A mean weighted by the chance to be drawn: prices 2 and 6 with weights 1 and 3 give (2 +
        // 18) / 4 = 5. The deck must have some weight, as 0 / 0 is a NaN and fails the comparison
        // below.
        float weighted = 0.0f, total = 0.0f;
        for (const CardModel* card : deck) {
            weighted += card->RollWeight() * static_cast<float>(card->Price());
            total += card->RollWeight();
        }
        return weighted / total;
    }
    // The reaction that comes first as the player pulls ahead: its threshold and its window.
    static std::pair<float, float> EarliestLeadReaction(ArenaModel& arena) {
        // Infinity means that no case reacts to a leading player. The first arena may be like
        // that: whatever threshold follows is no greater, and whatever window follows is at least
        // 0.
        std::pair<float, float> earliest{std::numeric_limits<float>::infinity(), 0.0f};
        for (const auto& reactionCase : arena.EnemyAiReactionCases()) {
            const auto& condition = reactionCase.Condition();
            // Thresholds below 0.5 concern a leading opponent and are skipped. Of 0.3, 0.8 and 0.6
            // the result is 0.6 with its own time; on a tie the first case listed wins.
            if (condition.Eval() >= 0.5f && condition.Eval() < earliest.first) {
                earliest = {condition.Eval(), condition.Time()};
            }
        }
        return earliest;
    }

    Vosk::Core::Runtime::ConfigDatabase database;
};
}  // namespace

TEST_F(EnemyAiContent, EveryArenasOpponentHasCardsItCanAffordAndNeverBuildsAGateThatFeedsThePlayer) {
    for (const ArenaModel* arena : Arenas()) {
        const std::vector<Deck> decks = DecksOf(*arena);
        ASSERT_FALSE(decks.empty()) << arena->Name();
        for (const Deck& deck : decks) {
            EXPECT_FALSE(deck.empty()) << arena->Name();
            for (const CardModel* card : deck) {
                // Flow must rise above the price, and it stops at the maximum.
                EXPECT_LT(static_cast<float>(card->Price()), arena->MaxEnemyFlow()) << arena->Name() << " " << card->Name();
                // The cast gives null for a card that is not a gate, so magic cards pass the check
                // that follows.
                const auto* gate = dynamic_cast<const Vosk::Gates::Runtime::GateModel*>(card);
                EXPECT_FALSE(gate && gate->Type() == Vosk::Gates::Runtime::GateType::FLOW) << arena->Name();
            }
            // Asked per deck, not per arena, because a fight may be played with just one of the
            // decks.
            const bool hasGate = std::any_of(deck.begin(), deck.end(), [](CardModel* c) { return c->IsGate(); });
            const bool hasMagic = std::any_of(deck.begin(), deck.end(), [](CardModel* c) { return !c->IsGate(); });
            EXPECT_TRUE(hasGate && hasMagic) << arena->Name() << " plays both kinds of card";
        }
    }
}

// Faster and larger enemy flow per arena is held by the progression content tests.
TEST_F(EnemyAiContent, EachLaterArenasOpponentReactsEarlierAndPlaysAStrongerDeck) {
    const auto& arenas = Arenas();
    // With a single arena the loop would not run and the test would pass without comparing
    // anything.
    ASSERT_GE(arenas.size(), 2u);
    for (std::size_t i = 1; i < arenas.size(); ++i) {
        ArenaModel& before = *arenas[i - 1];
        ArenaModel& after = *arenas[i];
        // Adds the pair of arenas to each failure message inside the loop, the nested deck checks
        // included.
        SCOPED_TRACE(before.Name() + " -> " + after.Name());
        const auto [beforeThreshold, beforeWindow] = EarliestLeadReaction(before);
        const auto [afterThreshold, afterWindow] = EarliestLeadReaction(after);
        EXPECT_LE(afterThreshold, beforeThreshold) << "the opponent answers a smaller lead";
        EXPECT_GE(afterWindow, beforeWindow) << "for at least as long";
        // Also fails for an arena without a reaction to a leading player, whose threshold is
        // infinity.
        EXPECT_LT(afterThreshold, 1.0f) << "every arena after the first reacts";

        for (const Deck& later : DecksOf(after)) {
            // Each possible later deck is held against each possible earlier one: two decks on
            // either side make four comparisons.
            for (const Deck& earlier : DecksOf(before)) {
                for (CardModel* card : earlier) {
                    // Cards are compared by address, so both decks must point at the same loaded
                    // record for a card to count as kept.
                    EXPECT_NE(std::find(later.begin(), later.end(), card), later.end()) << card->Name() << " kept";
                }
                EXPECT_GE(ExpectedPrice(later), ExpectedPrice(earlier));
            }
        }
    }
}
