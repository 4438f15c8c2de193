/*
 * Reduces fight rows to a JSON summary of win rate, lengths, cards and wall scores. Summarize()
 * covers all rows together and, when there are several arenas, adds the same figures for each one
 * through SummarizeArena(). Figures are rounded to four decimals only on their way into the JSON,
 * and the keys keep their insertion order. DrawPlots() reads these keys by name, so renaming one
 * affects the plots too.
 */
#include "Summary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace Vosk::Sim {
namespace {
constexpr double Z95 = 1.959963984540054;

double Round(double value) { return std::round(value * 1e4) / 1e4; }

// Nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    // Ranks count from 1: of 7 values the 10th percentile is ceil(0.7) = rank 1 and the 90th is
    // ceil(6.3) = rank 7. The clamp keeps the rank within the list.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// At each time of the CSV, over the fights still undecided then: how many, the mean score
// and the 10th and 90th percentiles; then the mean of each fight's lowest and highest score.
nlohmann::ordered_json WallScore(const std::vector<FightRow>& rows) {
    nlohmann::ordered_json times = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < FightRow::WallTimes().size(); ++i) {
        std::vector<double> scores;
        for (const FightRow& row : rows) {
            if (i < row.wallAt.size() && row.wallAt[i]) scores.push_back(*row.wallAt[i]);
        }
        // Percentile() needs sorted input.
        std::sort(scores.begin(), scores.end());
        // Once every fight is decided there is no score to speak of.
        const auto figure = [&scores](double value) {
            return scores.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(Round(value));
        };
        times.push_back({{"time", FightRow::WallTimes()[i]},
                         {"fights", scores.size()},
                         {"mean", figure(Mean(scores))},
                         {"p10", figure(Percentile(scores, 10))},
                         {"p90", figure(Percentile(scores, 90))}});
    }
    std::vector<double> lows, highs;
    for (const FightRow& row : rows) {
        if (row.wallMin) lows.push_back(*row.wallMin);
        if (row.wallMax) highs.push_back(*row.wallMax);
    }
    // Unlike the figures per time, these two are 0, not null, when no fight has a score.
    return {{"over", times}, {"meanLowest", Round(Mean(lows))}, {"meanHighest", Round(Mean(highs))}};
}
}  // namespace

nlohmann::ordered_json Summarize(std::vector<FightRow> rows) {
    nlohmann::ordered_json summary = SummarizeArena(rows);
    std::map<int, std::vector<FightRow>> byArena;
    for (const FightRow& row : rows) byArena[row.arena].push_back(row);
    // With a single arena its figures would only repeat the totals.
    if (byArena.size() < 2) return summary;
    nlohmann::ordered_json arenas = nlohmann::ordered_json::object();
    for (const auto& [arena, fights] : byArena) arenas[std::to_string(arena)] = SummarizeArena(fights);
    summary["arenas"] = arenas;
    return summary;
}

nlohmann::ordered_json SummarizeArena(std::vector<FightRow> rows) {
    // A fixed order makes the floating-point sums come out the same however the rows arrived, from
    // workers in order of finishing or from merged shards.
    std::sort(rows.begin(), rows.end(), FightRow::InRunOrder);
    const double n = static_cast<double>(rows.size());
    double wins = 0, overtime = 0, playerCards = 0, enemyCards = 0, unfinished = 0;
    std::vector<double> lengths;
    for (const FightRow& row : rows) {
        wins += row.winner == "player" ? 1 : 0;
        unfinished += row.winner == "none" ? 1 : 0;
        overtime += row.overtime ? 1 : 0;
        playerCards += row.playerCards;
        enemyCards += row.enemyCards;
        lengths.push_back(row.length);
    }
    std::sort(lengths.begin(), lengths.end());
    const double p = n > 0 ? wins / n : 0;
    // The Wilson score interval, which stays meaningful for few fights and for rates of 0 or 1.
    // With 0 wins in 10, centre and half-width are both about 0.1388, giving 0 to 0.2775 instead
    // of a width of zero. The max() avoids a division by zero without rows.
    const double denominator = 1 + Z95 * Z95 / std::max(n, 1.0);
    const double centre = (p + Z95 * Z95 / (2 * std::max(n, 1.0))) / denominator;
    const double half = n > 0 ? Z95 * std::sqrt(p * (1 - p) / n + Z95 * Z95 / (4 * n * n)) / denominator : 0;
    nlohmann::ordered_json lengthJson = {{"p10", Round(Percentile(lengths, 10))},
                                         {"p50", Round(Percentile(lengths, 50))},
                                         {"p90", Round(Percentile(lengths, 90))},
                                         {"max", Round(lengths.empty() ? 0 : lengths.back())}};
    return {{"fights", rows.size()},
            {"playerWins", static_cast<long>(wins)},
            {"unfinished", static_cast<long>(unfinished)},
            {"winRate", Round(p)},
            {"winRate95", {Round(n > 0 ? centre - half : 0), Round(n > 0 ? centre + half : 0)}},
            {"lengthSeconds", lengthJson},
            {"overtimeRate", Round(n > 0 ? overtime / n : 0)},
            {"cardsPerFight", {{"player", Round(n > 0 ? playerCards / n : 0)}, {"enemy", Round(n > 0 ? enemyCards / n : 0)}}},
            {"wallScore", WallScore(rows)}};
}

}  // namespace Vosk::Sim
