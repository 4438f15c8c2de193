/*
 * Loads the unit configuration and checks that both rows can be indexed by tier. Read fills all
 * the fields first, then tests the threshold, passes each row to CheckRow and compares the row
 * lengths last. Problems are reported through the reader under the name of the field concerned.
 */
#include "features/Unit/UnitSettings.h"

#include <string>

#include "core/Config/RecordReader.h"
#include "features/Unit/UnitModel.h"

namespace Vosk::Units::Runtime {

void UnitSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_blinkHealthThreshold", _blinkHealthThreshold);
    reader.Records("_tiers", _tiers);
    reader.Records("_enemyTiers", _enemyTiers);
    // The range test is negated so that NaN, which fails both comparisons, is rejected too.
    if (!(_blinkHealthThreshold >= 0.0f && _blinkHealthThreshold <= 1.0f)) {
        reader.Fail("_blinkHealthThreshold", "must be within 0..1");
    }
    CheckRow(reader, "_tiers", _tiers, false);
    CheckRow(reader, "_enemyTiers", _enemyTiers, true);
    // The highest tier comes from the player's row for both sides.
    if (_enemyTiers.size() < _tiers.size()) {
        reader.Fail("_enemyTiers", "must have at least as many tiers as _tiers");
    }
}

void UnitSettings::CheckRow(Core::Runtime::RecordReader& reader, const char* field,
                            const std::vector<UnitModel*>& row, bool isEnemy) const {
    // The row must reach index GRANDE_SHOT_TIER: with that at 3, three entries fail and four pass.
    if (row.size() <= static_cast<std::size_t>(GRANDE_SHOT_TIER)) {
        reader.Fail(field, "needs tiers 0 to " + std::to_string(GRANDE_SHOT_TIER) + ": cannons fire tier 0 and " +
                               std::to_string(GRANDE_SHOT_TIER));
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        const UnitModel& model = *row[i];
        // Position and tier must agree, so that row[2] is the tier 2 model.
        if (model.Tier() != static_cast<int>(i)) {
            reader.Fail(field, "entry " + std::to_string(i) + " (" + model.AssetName() + ") has _tier " +
                                   std::to_string(model.Tier()));
        }
        if (model.IsEnemy() != isEnemy) {
            reader.Fail(field, "entry " + std::to_string(i) + " (" + model.AssetName() + ") has _isEnemy " +
                                   (model.IsEnemy() ? "true" : "false"));
        }
    }
}

}  // namespace Vosk::Units::Runtime
