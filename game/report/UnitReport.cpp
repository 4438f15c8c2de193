/*
 * Reports the battle: fight results, unit counts per side and the pools. Fights, Units and
 * UnitsOnField get the concrete UnitService through Battle, which gives null for another kind of
 * object, and then answer with an empty list or zeros. The pool figures are asked of the Unit and
 * UnitView classes, so they are reported with or without a battle.
 */
#include "report/UnitReport.h"

#include <cmath>

#include "features/Unit/Unit.h"
#include "features/Unit/UnitView.h"
#include "installers/AppInstaller.h"
#include "services/Unit/UnitService.h"

namespace Vosk::Report {
namespace {

using Json = nlohmann::ordered_json;
using Services::Runtime::UnitService;

// Four decimals are finer than any move of the wall a player could see, and keep a long
// fight's series short.
Json WallScores(const std::vector<float>& scores) {
    Json list = Json::array();
    // Scales up, rounds and scales back: 0.123456 becomes 1234.56, then 1235, then 0.1235. Working
    // in double keeps the float's own error out of the printed result.
    for (float score : scores) list.push_back(std::round(static_cast<double>(score) * 1e4) / 1e4);
    return {{"interval", Services::Runtime::WallScoreHistory::INTERVAL}, {"scores", list}};
}

// The null object in the battle's slot has no fights and no units.
const UnitService* Battle(const Installers::Runtime::AppInstaller& installer) {
    return dynamic_cast<const UnitService*>(installer.UnitService());
}

}  // namespace

Json Fights(const Installers::Runtime::AppInstaller& installer) {
    Json list = Json::array();
    const UnitService* battle = Battle(installer);
    if (!battle) return list;
    for (const UnitService::FightResult& fight : battle->FightResults()) {
        list.push_back({{"youWon", fight.youWon}, {"wasSurrendered", fight.wasSurrendered}, {"time", fight.time},
                        {"wallScore", WallScores(fight.wallScores)}});
    }
    return list;
}

Json Units(const Installers::Runtime::AppInstaller& installer) {
    const UnitService* battle = Battle(installer);
    // Declared at this level because player and enemy below may refer to it until the end of the
    // function.
    const UnitService::SideCounts none;
    Json units;
    units["player"] = battle ? battle->PlayerUnits().size() : 0;
    units["enemy"] = battle ? battle->EnemyUnits().size() : 0;
    const UnitService::SideCounts& player = battle ? battle->PlayerCounts() : none;
    const UnitService::SideCounts& enemy = battle ? battle->EnemyCounts() : none;
    units["spawned"] = {{"player", player.spawned}, {"enemy", enemy.spawned}};
    units["died"] = {{"player", player.died}, {"enemy", enemy.died}};
    units["pools"] = {{"units", Units::Runtime::Unit::PoolCount()},
                      {"unitObjects", Units::Runtime::Unit::CreatedCount()},
                      {"views", Units::Runtime::UnitView::PoolCount()}};
    return units;
}

std::size_t UnitsOnField(const Installers::Runtime::AppInstaller& installer) {
    const UnitService* battle = Battle(installer);
    // Sums both sides, so 12 player units and 8 enemy units give 20.
    return battle ? battle->PlayerUnits().size() + battle->EnemyUnits().size() : 0;
}

}  // namespace Vosk::Report
