#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/Game.h"
#include "cheat-console/CheatConsole.h"
#include "features/Gates/Gate.h"
#include "installers/AppInstaller.h"
#include "services/EnemyAI/EnemyAiService.h"
#include "services/Gates/IGateService.h"
#include "services/Unit/UnitService.h"
#include "support/HeadlessGameOptions.h"
#include "support/TestSupport.h"
#include "vosk/engine/HeadlessBackend.h"

using Vosk::Tests::GameRun;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;

// Against a player who plays cards, as one who plays none loses to the opponent's; in the
// second arena, where the opponent's flow buys enough cards in a fight that each one draws
// both kinds (the first arena's slow opponent may draw only gates in a short fight).
TEST(OpponentFight, InTwentySeededFightsTheOpponentBuildsGatesAndCastsMagicAndEitherSideCanWin) {
    int won = 0, lost = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        TempDir dir;
        const GameRun run = RunWallrush(
            dir, {"--seed", std::to_string(seed), "--fight", "--arena", "1", "--max-time", "400", "--bot", "greedy"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_EQ(run.report["fights"].size(), 1u) << "seed " << seed;
        const auto& opponent = run.report["opponent"];
        EXPECT_GE(opponent["gates"].get<int>(), 1) << "seed " << seed;
        EXPECT_GE(opponent["casts"].get<int>(), 1) << "seed " << seed;
        int castByEffects = 0;
        for (const auto& [effect, casts] : run.report["magic"]["casts"].items()) castByEffects += casts["enemy"].get<int>();
        EXPECT_EQ(castByEffects, opponent["casts"].get<int>()) << "every cast reached its effect, seed " << seed;
        (run.report["fights"][0]["youWon"].get<bool>() ? won : lost)++;
    }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

namespace {
// The real game in process, for what a report cannot show: which fight a moved gate belongs to.
struct TwoFights {
    TwoFights() {
        Vosk::App::GameOptions options = Vosk::Tests::HeadlessGameOptions(dir.Path(), 4);
        options.fight = true;
        game = std::make_unique<Vosk::App::Game>(options);
        std::string error;
        started = game->Start(backend, error);
    }
    Vosk::Services::Runtime::UnitService& Battle() const {
        return dynamic_cast<Vosk::Services::Runtime::UnitService&>(*game->Installer().UnitService());
    }
    const Vosk::Services::Runtime::EnemyAiService& Opponent() const {
        return dynamic_cast<const Vosk::Services::Runtime::EnemyAiService&>(*game->Installer().EnemyAiService());
    }
    // Frames until the fight that is running has ended, checking every frame that each gate the
    // opponent may move was built in this fight.
    void FightToTheEnd(const std::set<const Vosk::Gates::Runtime::Gate*>& builtThisFight) {
        const std::size_t fights = Battle().FightResults().size();
        for (int frame = 0; frame < 60 * 400 && Battle().FightResults().size() == fights; ++frame) {
            game->RunFrame();
            for (const auto* gate : Opponent().Gates()) {
                ASSERT_TRUE(builtThisFight.count(gate)) << "a gate of an earlier fight is in the move list";
            }
        }
        ASSERT_EQ(Battle().FightResults().size(), fights + 1) << "the fight ended";
    }

    TempDir dir;
    Vosk::Engine::HeadlessBackend backend;
    std::unique_ptr<Vosk::App::Game> game;
    bool started = false;
};
}  // namespace

TEST(OpponentFight, TheOpponentMovesOnlyGatesOfTheFightItIsIn) {
    TwoFights f;
    ASSERT_TRUE(f.started);
    std::set<const Vosk::Gates::Runtime::Gate*> built;
    f.game->Installer().GateService()->OnGateSpawned() += [&built](Vosk::Gates::Runtime::Gate* gate) {
        if (!gate->IsPlayerGate()) built.insert(gate);
    };
    Vosk::CheatConsole::Runtime::CheatConsole::ExecuteCommand("setEnemyGateMoveTime 0.5");
    f.FightToTheEnd(built);
    const int firstFightMoves = f.Opponent().RunCounts().gateMoves;
    EXPECT_GT(firstFightMoves, 0);

    built.clear();
    f.Battle().StartFight();
    EXPECT_TRUE(f.Opponent().Gates().empty()) << "the new map starts the opponent without gates";
    f.FightToTheEnd(built);
    EXPECT_GT(f.Opponent().RunCounts().gateMoves, firstFightMoves);
    EXPECT_FALSE(built.empty());
}
