/*
 * Converts one fight's outcome between three forms: the worker's JSON report, the FightRow in
 * memory and a line of the CSV. FromReport() rounds its numbers to the decimals that Csv() prints,
 * so a row read back by FromCsv() equals the one that was written. WallTimes() sets the number of
 * wall columns for the header, the writer and the reader alike, which keeps the three in step.
 * Readers answer nullopt for input they refuse.
 */
#include "FightRow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace Vosk::Sim {
namespace {
// Every 15 s through the regular three minutes: enough points for a curve, few enough
// columns to read.
constexpr double WALL_STEP = 15.0;
// Steps of 15 up to and including 180 make twelve wall columns.
constexpr double WALL_LAST = 180.0;
// The cells before the wall columns, seed to enemy_cards. With twelve wall scores and the lowest
// and highest, a line has 7 + 12 + 2 = 21 cells; a new fixed column has to change this count,
// CsvHeader(), Csv() and the indices in FromCsv().
constexpr std::size_t FIXED_CELLS = 7;

// Takes the text only if all of it is the number: "12x", " 12" and an empty cell are refused.
// from_chars ignores the locale, so the decimal point is always a dot.
template <class T>
bool Number(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// To the decimals the CSV holds, so a summary of rows made here and one of rows read back
// from shards' files are the same.
double Rounded(double value, double scale) { return std::round(value * scale) / scale; }

// Four decimals, matching the scale of 1e4 in ReadWallScores(). An empty cell stands for no score,
// which differs from a score of 0.
std::string Cell(const std::optional<double>& score) {
    if (!score) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", *score);
    return text;
}

bool ReadScore(const std::string& cell, std::optional<double>& out) {
    if (cell.empty()) return true;
    double value = 0;
    // from_chars also accepts "nan" and "inf", which would spoil every mean they entered.
    if (!Number(cell, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        cells.push_back(line.substr(start, comma - start));
    // The rest after the last comma is a cell even when empty, so "a,,b," gives four cells.
    // FromCsv() counts on this, as wall_max may be blank.
    cells.push_back(line.substr(start));
    return cells;
}

// The report's samples, one per `interval` seconds from the fight's start.
void ReadWallScores(const nlohmann::json& fight, FightRow& row) {
    // Full width before any early return, so a fight without samples still has one empty entry per
    // column.
    row.wallAt.assign(FightRow::WallTimes().size(), std::nullopt);
    if (!fight.contains("wallScore") || !fight["wallScore"].is_object()) return;
    const auto& wall = fight["wallScore"];
    const double interval = wall.value("interval", 0.0);
    // Written as a negation so that a missing interval, read as 0, stops here before the division
    // below.
    if (!(interval > 0) || !wall.contains("scores") || !wall["scores"].is_array()) return;
    std::vector<double> scores;
    for (const auto& score : wall["scores"]) {
        if (score.is_number()) scores.push_back(Rounded(score.get<double>(), 1e4));
    }
    if (scores.empty()) return;
    for (std::size_t i = 0; i < row.wallAt.size(); ++i) {
        // Picks the sample nearest to the column's time: with an interval of 0.5, the 15 s column
        // reads scores[30]. Rounding absorbs a quotient that falls just short of a whole number. A
        // time past the last sample stays empty.
        const auto sample = static_cast<std::size_t>(std::llround(FightRow::WallTimes()[i] / interval));
        if (sample < scores.size()) row.wallAt[i] = scores[sample];
    }
    // Taken over all samples, so the extremes may lie between the columns' times.
    row.wallMin = *std::min_element(scores.begin(), scores.end());
    row.wallMax = *std::max_element(scores.begin(), scores.end());
}
}  // namespace

const std::vector<double>& FightRow::WallTimes() {
    static const std::vector<double> times = [] {
        std::vector<double> list;
        // Multiples of 15 are exact in a double, so the comparison does reach 180.
        for (double t = WALL_STEP; t <= WALL_LAST; t += WALL_STEP) list.push_back(t);
        return list;
    }();
    return times;
}

const char* FightRow::CsvHeader() {
    // Static, because the caller gets a pointer into this string.
    static const std::string header = [] {
        std::string text = "seed,arena,winner,length,overtime,player_cards,enemy_cards";
        for (double t : WallTimes()) text += ",wall_" + std::to_string(static_cast<int>(t)) + "s";
        return text + ",wall_min,wall_max";
    }();
    return header.c_str();
}

std::string FightRow::Csv() const {
    char length_[32];
    std::snprintf(length_, sizeof length_, "%.3f", length);
    std::string line = std::to_string(seed) + "," + std::to_string(arena) + "," + winner + "," + length_ + "," +
                       (overtime ? "1" : "0") + "," + std::to_string(playerCards) + "," + std::to_string(enemyCards);
    // A row whose wallAt is shorter, such as a default one, gets empty cells and keeps the column
    // count.
    for (std::size_t i = 0; i < WallTimes().size(); ++i) line += "," + Cell(i < wallAt.size() ? wallAt[i] : std::nullopt);
    return line + "," + Cell(wallMin) + "," + Cell(wallMax);
}

std::optional<FightRow> FightRow::FromCsv(const std::string& line) {
    const std::vector<std::string> cells = Cells(line);
    FightRow row;
    // The count is checked first, since the indices below rely on it. A header line is refused
    // here too: "seed" is not a number.
    if (cells.size() != FIXED_CELLS + WallTimes().size() + 2 || !Number(cells[0], row.seed) ||
        !Number(cells[1], row.arena) || !Number(cells[3], row.length) || !Number(cells[5], row.playerCards) ||
        !Number(cells[6], row.enemyCards))
        return std::nullopt;
    if (cells[2] != "player" && cells[2] != "enemy" && cells[2] != "none") return std::nullopt;
    if (cells[4] != "0" && cells[4] != "1") return std::nullopt;
    row.winner = cells[2];
    row.overtime = cells[4] == "1";
    row.wallAt.resize(WallTimes().size());
    for (std::size_t i = 0; i < row.wallAt.size(); ++i) {
        if (!ReadScore(cells[FIXED_CELLS + i], row.wallAt[i])) return std::nullopt;
    }
    if (!ReadScore(cells[cells.size() - 2], row.wallMin) || !ReadScore(cells.back(), row.wallMax)) return std::nullopt;
    return row;
}

std::optional<FightRow> FightRow::FromReport(const nlohmann::json& report, std::uint64_t seed, int arena) {
    // A const json may only be indexed with a key that exists, hence the contains() before each
    // [].
    if (!report.is_object() || !report.contains("fights") || !report["fights"].is_array()) return std::nullopt;
    FightRow row;
    row.seed = seed;
    row.arena = arena;
    row.wallAt.assign(WallTimes().size(), std::nullopt);
    const auto& fights = report["fights"];
    // An empty list is a fight that reached no result, not a failure: it counts as "none" and
    // takes its length from the report's own time.
    if (fights.empty()) {
        row.winner = "none";
        row.length = report.value("time", 0.0);
    } else {
        row.winner = fights[0].value("youWon", false) ? "player" : "enemy";
        row.length = fights[0].value("time", 0.0);
        ReadWallScores(fights[0], row);
    }
    row.length = Rounded(row.length, 1e3);
    row.overtime = report.contains("timer") && report["timer"].is_object() && report["timer"].value("overtime", false);
    row.playerCards = report.contains("hand") ? report["hand"].value("used", 0) : 0;
    // The opponent's cards are the sum of two counters; without that object the count stays 0.
    if (report.contains("opponent") && report["opponent"].is_object())
        row.enemyCards = report["opponent"].value("gates", 0) + report["opponent"].value("casts", 0);
    return row;
}

}  // namespace Vosk::Sim
