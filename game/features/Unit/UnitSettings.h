#pragma once
#include <vector>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Units::Runtime {

class UnitModel;

// The two tier rows and the blink threshold. Asset "CFG_UnitSettings".
class UnitSettings : public Core::Runtime::ConfigRecord {
public:
    // Tiers up to this one are ordinary; every tier above is grande.
    static constexpr int LAST_ORDINARY_TIER = 2;
    // Cannons fire tier 0 and, for grande shots, this tier.
    static constexpr int GRANDE_SHOT_TIER = 3;

    float BlinkHealthThreshold() const { return _blinkHealthThreshold; }
    const std::vector<UnitModel*>& Tiers() const { return _tiers; }
    const std::vector<UnitModel*>& EnemyTiers() const { return _enemyTiers; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    void CheckRow(Core::Runtime::RecordReader& reader, const char* field, const std::vector<UnitModel*>& row,
                  bool isEnemy) const;

    float _blinkHealthThreshold = 0.3f;
    std::vector<UnitModel*> _tiers;
    std::vector<UnitModel*> _enemyTiers;
};

}  // namespace Vosk::Units::Runtime
