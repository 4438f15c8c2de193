#include "FightRow.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace Vosk::Sim {
namespace {
// A fight past the regular three minutes went into overtime.
constexpr double REGULAR_LENGTH = 180.0;

template <class T>
bool Number(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

const char* FightRow::CsvHeader() { return "seed,arena,winner,length,overtime,player_cards,enemy_cards"; }

std::string FightRow::Csv() const {
    char length_[32];
    std::snprintf(length_, sizeof length_, "%.3f", length);
    return std::to_string(seed) + "," + std::to_string(arena) + "," + winner + "," + length_ + "," +
           (overtime ? "1" : "0") + "," + std::to_string(playerCards) + "," + std::to_string(enemyCards);
}

std::optional<FightRow> FightRow::FromCsv(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    FightRow row;
    if (cells.size() != 7 || !Number(cells[0], row.seed) || !Number(cells[1], row.arena) ||
        !Number(cells[3], row.length) || !Number(cells[5], row.playerCards) || !Number(cells[6], row.enemyCards))
        return std::nullopt;
    if (cells[2] != "player" && cells[2] != "enemy" && cells[2] != "none") return std::nullopt;
    if (cells[4] != "0" && cells[4] != "1") return std::nullopt;
    row.winner = cells[2];
    row.overtime = cells[4] == "1";
    return row;
}

std::optional<FightRow> FightRow::FromReport(const nlohmann::json& report, std::uint64_t seed, int arena) {
    if (!report.is_object() || !report.contains("fights") || !report["fights"].is_array()) return std::nullopt;
    FightRow row;
    row.seed = seed;
    row.arena = arena;
    const auto& fights = report["fights"];
    if (fights.empty()) {
        row.winner = "none";
        row.length = report.value("time", 0.0);
    } else {
        row.winner = fights[0].value("youWon", false) ? "player" : "enemy";
        row.length = fights[0].value("time", 0.0);
    }
    // To the millisecond the CSV holds, so a summary of these rows and one of the rows read
    // back from shards' files are the same.
    row.length = std::round(row.length * 1000.0) / 1000.0;
    row.overtime = row.length > REGULAR_LENGTH;
    row.playerCards = report.contains("hand") ? report["hand"].value("used", 0) : 0;
    if (report.contains("opponent") && report["opponent"].is_object())
        row.enemyCards = report["opponent"].value("gates", 0) + report["opponent"].value("casts", 0);
    return row;
}

}  // namespace Vosk::Sim
