/*
 * Tests the progression config in the source assets: the fixture loads that folder into a fresh
 * database for each test and looks across records for rules that a single record cannot show.
 * These cover how a card is obtained, the spread of gate types and magic effects, the rise in
 * arena difficulty and the range of opponents. The last test goes the other way and loads one bad
 * record at a time, expecting an error that names the field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>

#include "core/Config/ConfigDatabase.h"
#include "features/Arenas/ArenaModel.h"
#include "features/Gates/GateModel.h"
#include "features/Magic/MagicModel.h"
#include "installers/ConfigTypes.h"
#include "services/Arenas/ArenaServiceSettings.h"
#include "services/Cards/CardServiceSettings.h"
#include "services/User/UserServiceSettings.h"
#include "support/TestSupport.h"

using namespace Vosk::Services::Runtime;
using Vosk::Cards::Runtime::CardModel;
using Vosk::Core::Runtime::ConfigDatabase;
using Vosk::Core::Runtime::ConfigError;

namespace {
class ProgressionContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The types are registered before loading because Load() has to turn a record's $type into
        // one of them.
        Vosk::Installers::Runtime::RegisterConfigTypes(database);
        database.Load(std::string(WALLRUSH_SOURCE_ASSETS) + "/config");
    }
    const CardServiceSettings& Cards() const { return database.Get<CardServiceSettings>("CFG_CardServiceSettings"); }
    const ArenaServiceSettings& Arenas() const { return database.Get<ArenaServiceSettings>("CFG_ArenaServiceSettings"); }

    ConfigDatabase database;
};
}  // namespace

TEST_F(ProgressionContent, EveryCardHasItsOwnIdAndIsInTheDefaultDeckOrUnlockedByExactlyOneArena) {
    const auto& models = Cards().Models();
    std::set<int> ids;
    // insert() reports false for an id already present, so a duplicate is blamed on the second
    // card that uses it.
    for (const CardModel* model : models) EXPECT_TRUE(ids.insert(model->Id()).second) << model->Name();

    // A multiset keeps repeats: a card both in the starting deck and unlocked by an arena counts
    // 2, one that cannot be obtained counts 0, and both fail. The size check then catches a card
    // that is handed out but missing from the model list.
    std::multiset<const CardModel*> given(Cards().DefaultSelectedCards().begin(), Cards().DefaultSelectedCards().end());
    for (const auto* arena : Arenas().Models()) given.insert(arena->CardModelsYouUnlock().begin(), arena->CardModelsYouUnlock().end());
    for (const CardModel* model : models) EXPECT_EQ(given.count(model), 1u) << model->Name();
    EXPECT_EQ(given.size(), models.size());
    EXPECT_EQ(Cards().DefaultSelectedCards().size(), 4u);
}

TEST_F(ProgressionContent, AllFiveGateTypesAndAllEightMagicEffectsAreCards) {
    std::set<Vosk::Gates::Runtime::GateType> gateTypes;
    std::set<std::string> effects;
    for (const CardModel* model : Cards().Models()) {
        EXPECT_GT(model->Price(), 0) << model->Name();
        EXPECT_GT(model->RollWeight(), 0.0f) << model->Name();
        EXPECT_FALSE(model->Icon().empty()) << model->Name();
        if (auto* gate = dynamic_cast<const Vosk::Gates::Runtime::GateModel*>(model)) {
            EXPECT_TRUE(gate->IsGate()) << gate->Name();
            gateTypes.insert(gate->Type());
        } else if (auto* magic = dynamic_cast<const Vosk::Magic::Runtime::MagicModel*>(model)) {
            EXPECT_FALSE(magic->IsGate()) << magic->Name();
            // typeid on a reference to a polymorphic object names its concrete class, so eight
            // names mean eight different effect classes. Dereferencing relies on the load refusing
            // a null _magicEffect, which the last test checks.
            const auto& effect = *magic->MagicEffect();
            effects.insert(typeid(effect).name());
        }
    }
    EXPECT_EQ(gateTypes.size(), 5u);
    EXPECT_EQ(effects.size(), 8u);
}

TEST_F(ProgressionContent, ArenasGetHarderAsThePlayerMovesOn) {
    const auto& arenas = Arenas().Models();
    ASSERT_GE(arenas.size(), 6u);
    EXPECT_EQ(arenas[0]->Id(), 0);
    for (std::size_t i = 1; i < arenas.size(); ++i) {
        const auto& before = *arenas[i - 1];
        const auto& arena = *arenas[i];
        EXPECT_EQ(arena.Id(), static_cast<int>(i));
        EXPECT_FALSE(arena.Name().empty());
        EXPECT_GE(arena.Wins(), before.Wins()) << arena.Name();
        EXPECT_GE(arena.MaxPlayerFlow(), before.MaxPlayerFlow()) << arena.Name();
        EXPECT_GE(arena.MaxEnemyFlow(), before.MaxEnemyFlow()) << arena.Name();
        // Strictly greater here, while wins and flow limits may stay level from one arena to the
        // next.
        EXPECT_GT(arena.EnemyFlowSpeedMultiplier(), before.EnemyFlowSpeedMultiplier()) << arena.Name();
    }
    // Every card of the starting deck fits under the first flow limit.
    for (const CardModel* model : Cards().DefaultSelectedCards()) EXPECT_LE(model->Price(), arenas[0]->MaxPlayerFlow());
}

TEST_F(ProgressionContent, OpponentsRangeFromBeginnerToExpertAndThereAreTwelveIcons) {
    const auto& users = database.Get<UserServiceSettings>("CFG_UserServiceSettings");
    ASSERT_GE(users.Models().size(), 15u);
    EXPECT_EQ(users.ProfileIcons().size(), 12u);
    std::set<std::string> names;
    for (const auto* model : users.Models()) EXPECT_TRUE(names.insert(model->Name()).second) << model->Name();
    // minmax_element gives iterators to pointers, hence the double dereference below; the size
    // assertion above guarantees that they do not point past the end.
    auto [lowest, highest] = std::minmax_element(users.Models().begin(), users.Models().end(),
                                                 [](auto* a, auto* b) { return a->Trophies() < b->Trophies(); });
    EXPECT_LE((*lowest)->Trophies(), 50);
    EXPECT_GE((*highest)->Trophies(), 2000);
}

TEST(ProgressionRecords, ValuesNoCardOrProfileCanWorkWithAreRefusedNamingTheField) {
    struct Case {
        const char* record;
        const char* message;
    };
    const Case cases[] = {
        {R"({"$type": "GateModel", "_size": 4})", "_size"},
        {R"({"$type": "GateModel", "_size": 0})", "_size"},
        {R"({"$type": "MagicModel", "_magicEffect": null})", "_magicEffect"},
        {R"({"$type": "OverclockSpawnerMagicEffect", "_speedMultiplier": 0.5})", "_speedMultiplier"},
        {R"({"$type": "UserServiceSettings", "_profileIcons": []})", "_profileIcons"},
        {R"({"$type": "ArenaModel", "_enemyAiReactionCases": [{"_condition": {"_eval": 1.5}}]})", "_eval"},
        {R"({"$type": "GateModel", "_type": "TELEPORT"})", "_type"},
    };
    for (const Case& test : cases) {
        // A folder per case holds just the one record, so the error cannot come from another.
        Vosk::Tests::TempDir folder;
        Vosk::Tests::WriteFile(folder.File("CFG_Bad.json"), test.record);
        ConfigDatabase database;
        Vosk::Installers::Runtime::RegisterConfigTypes(database);
        try {
            database.Load(folder.Path());
            // Reached when Load() did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << test.record << " loaded";
        } catch (const ConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
}
