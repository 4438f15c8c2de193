#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vosk::Sim {

// One fight's outcome, as a line of the CSV.
struct FightRow {
    std::uint64_t seed = 0;
    int arena = 0;
    std::string winner;  // "player", "enemy" or "none" (no result before the time limit)
    double length = 0;   // seconds of fight
    bool overtime = false;
    int playerCards = 0;
    int enemyCards = 0;
    // The wall's score (1: at the line that wins for the player, 0: for the opponent) at each
    // of WallTimes(); none once the fight was decided. Its lowest and highest until then.
    std::vector<std::optional<double>> wallAt;
    std::optional<double> wallMin;
    std::optional<double> wallMax;

    // Seconds of fight at which the CSV gives the wall's score.
    static const std::vector<double>& WallTimes();

    // By arena, then seed: the order of the CSV, the same for one run and merged shards.
    static bool InRunOrder(const FightRow& a, const FightRow& b) {
        return a.arena != b.arena ? a.arena < b.arena : a.seed < b.seed;
    }

    static const char* CsvHeader();
    std::string Csv() const;
    static std::optional<FightRow> FromCsv(const std::string& line);
    // From a worker's game report; nullopt when it holds no fight.
    static std::optional<FightRow> FromReport(const nlohmann::json& report, std::uint64_t seed, int arena);
};

}  // namespace Vosk::Sim
