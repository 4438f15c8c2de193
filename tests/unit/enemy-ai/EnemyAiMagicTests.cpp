#include <gtest/gtest.h>

#include "features/Magic/Effects/HealMagicEffect.h"
#include "features/Magic/Effects/MeteorMagicEffect.h"
#include "features/Magic/Effects/TornadoMagicEffect.h"
#include "features/Magic/Views/MeteorView.h"
#include "features/Magic/Views/MeteorViewSettings.h"
#include "features/Magic/Views/TornadoView.h"
#include "features/Magic/Views/TornadoViewSettings.h"
#include "support/RecordFromJson.h"
#include "unit/enemy-ai/EnemyAiFixture.h"

using Vosk::Tests::EnemyAi::EnemyAiFixture;
namespace Magic = Vosk::Magic::Runtime;

namespace {
// The opponent with one magic card in its deck and the flow to play it at once. The views find
// no template here: what is checked is where the opponent aims and what the effect reports.
struct MagicFixture : EnemyAiFixture {
    // Calls Start() itself, so the records are fixed once the fixture exists; a test varies only
    // the effect and, later, the fakes.
    explicit MagicFixture(const nlohmann::json& effect) {
        Vosk::Tests::ReadRecord(meteorViews, R"({"_template": "PFB_NoMeteorHere"})");
        Vosk::Tests::ReadRecord(tornadoViews, R"({"_template": "PFB_NoTornadoHere"})");
        Magic::MeteorView::InitStatic(&meteorViews);
        Magic::TornadoView::InitStatic(&tornadoViews);
        // The card names its effect as a separate record, which is how Effect() can find it again.
        Record("CFG_MGC_X", {{"$type", "MagicModel"}, {"_id", 20}, {"_magicEffect", "CFG_MGC_X_Effect"}});
        Record("CFG_MGC_X_Effect", effect);
        records["CFG_EnemyAiCharacterModel_A"]["_cardModels"] = {"CFG_MGC_X"};
        records["CFG_EnemyAiServiceSettings"]["_initialFlow"] = 8.0;
        records["CFG_EnemyAiServiceSettings"]["_flowRegenerationPerSecond"] = 0.0;
        Start();
    }
    // Returns the loaded record that the card refers to, so a drop position set by a cast can be
    // read from it.
    Magic::MagicEffect* Effect() { return Get<Magic::MagicEffect>("CFG_MGC_X_Effect"); }

    Magic::MeteorViewSettings meteorViews;
    Magic::TornadoViewSettings tornadoViews;
};
}  // namespace

TEST(EnemyAiMagic, ADropMagicFiresAtOnceForTheOpponentAndIsPaidFromItsOwnFlow) {
    struct Heal {
        int numberOfUnits;
        float health;
        bool isPlayerPerforming;
    };
    std::vector<Heal> heals;
    Magic::HealMagicEffect::InitStatic([&heals](int n, float h, bool p) { heals.push_back({n, h, p}); }, nullptr);
    // The effect's callback outlives this case; a later heal must not write to its list.
    struct ForgetHeals {
        ~ForgetHeals() { Magic::HealMagicEffect::InitStatic(nullptr, nullptr); }
    } forgetHeals;
    MagicFixture f({{"$type", "HealMagicEffect"}, {"_price", 3}, {"_numberOfUnits", 4}, {"_health", 2.5}});
    f.Frame(0.25f);
    ASSERT_EQ(heals.size(), 1u);
    EXPECT_EQ(heals[0].numberOfUnits, 4);
    EXPECT_FLOAT_EQ(heals[0].health, 2.5f);
    EXPECT_FALSE(heals[0].isPlayerPerforming);
    EXPECT_FLOAT_EQ(f.service.Flow(), 5.0f);
    EXPECT_EQ(f.service.RunCounts().casts, 1);
}

TEST(EnemyAiMagic, AMeteorWaitsForACrowdOfThePlayersUnitsAndFallsOnIt) {
    MagicFixture f({{"$type", "MeteorMagicEffect"}, {"_price", 6}});
    f.Frame(0.25f);
    // The effect asks for a crowd before it is paid for: without one there is neither a cast nor a
    // loss of flow.
    ASSERT_EQ(f.units.meteorQueries.size(), 1u);
    EXPECT_EQ(f.units.meteorQueries[0], (std::pair<int, float>{3, 10.0f})) << "the settings' crowd, squared range 10";
    EXPECT_EQ(f.service.RunCounts().casts, 0) << "no crowd: the origin came back";
    EXPECT_FLOAT_EQ(f.service.Flow(), 8.0f);

    f.units.meteorPoint = {2.0f, 0.0f, -6.0f};
    // Eight frames last 2 s, past the 1 s between tries. There is still just one cast, because the
    // 2 flow left after it cannot pay 6 again.
    f.Frames(8, 0.25f);  // the retry comes a second later
    EXPECT_EQ(f.service.RunCounts().casts, 1);
    EXPECT_EQ(dynamic_cast<Magic::MeteorMagicEffect*>(f.Effect())->EnemyDropPosition(), f.units.meteorPoint);
    EXPECT_FLOAT_EQ(f.service.Flow(), 2.0f);
}

TEST(EnemyAiMagic, ATornadoStartsOnTheGroundOverThePlayersGrid) {
    MagicFixture f({{"$type", "TornadoMagicEffect"}, {"_price", 6}, {"_duration", 3.0}});
    f.Frame(0.25f);
    // Needs no crowd, so it is cast on the first frame. The aim is the middle of the two rows, (-9
    // + -7) / 2 = -8.
    EXPECT_EQ(f.service.RunCounts().casts, 1);
    // The player's rows at z -9 and -7, cells symmetric about x 0.
    EXPECT_EQ(dynamic_cast<Magic::TornadoMagicEffect*>(f.Effect())->EnemyDropPosition(), glm::vec3(0.0f, 0.0f, -8.0f));
}
