/*
 * Holds links to the unit and cannon settings records, the lists of looks and two plain numbers.
 * Read fills them from config, and the accessors then give them out without copying the lists. The
 * records are plain pointers that this class does not delete.
 */
#pragma once
#include <vector>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Units::Runtime {
// Forward declarations are enough because only pointers are stored; code that looks inside a
// record includes that record's own header.
class CannonLook;
class UnitLook;
class UnitSettings;
class UnitSpawnerSettings;
class UnitSpawnerViewSettings;
class UnitViewSettings;
}  // namespace Vosk::Units::Runtime

namespace Vosk::Services::Runtime {

// Designer tuning of UnitService, asset "CFG_UnitServiceSettings".
class UnitServiceSettings : public Core::Runtime::ConfigRecord {
public:
    Units::Runtime::UnitSettings* UnitSettings() const { return _unitSettings; }
    Units::Runtime::UnitSpawnerSettings* UnitSpawnerSettings() const { return _unitSpawnerSettings; }
    Units::Runtime::UnitViewSettings* UnitViewSettings() const { return _unitViewSettings; }
    Units::Runtime::UnitSpawnerViewSettings* UnitSpawnerViewSettings() const { return _unitSpawnerViewSettings; }
    int InitialPoolSize() const { return _initialPoolSize; }
    float MaxPerFramePositionDelta() const { return _maxPerFramePositionDelta; }
    // The looks the unit and cannon templates are built from, one template each.
    const std::vector<Units::Runtime::UnitLook*>& UnitLooks() const { return _unitLooks; }
    const std::vector<Units::Runtime::CannonLook*>& CannonLooks() const { return _cannonLooks; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    // Null until Read has run, and Read reports a failure for each of these four records that is
    // still null afterwards.
    Units::Runtime::UnitSettings* _unitSettings = nullptr;
    Units::Runtime::UnitSpawnerSettings* _unitSpawnerSettings = nullptr;
    Units::Runtime::UnitViewSettings* _unitViewSettings = nullptr;
    Units::Runtime::UnitSpawnerViewSettings* _unitSpawnerViewSettings = nullptr;
    int _initialPoolSize = 0;
    // Starts at 0.25 until Read assigns it; Read refuses negative values and NaN.
    float _maxPerFramePositionDelta = 0.25f;
    std::vector<Units::Runtime::UnitLook*> _unitLooks;
    std::vector<Units::Runtime::CannonLook*> _cannonLooks;
};

}  // namespace Vosk::Services::Runtime
