#pragma once
#include <cstdint>
#include <optional>
#include <string>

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

    static const char* CsvHeader();
    std::string Csv() const;
    static std::optional<FightRow> FromCsv(const std::string& line);
    // From a worker's game report; nullopt when it holds no fight.
    static std::optional<FightRow> FromReport(const nlohmann::json& report, std::uint64_t seed, int arena);
};

}  // namespace Vosk::Sim
