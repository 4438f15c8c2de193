/*
 * Holds the list of maps and the four settings records that go with them, filled once through Read
 * and handed out as const pointers. Until Read has run the list is empty and the pointers are
 * null.
 */
#pragma once
#include <vector>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Maps::Runtime {
// Only pointers to these types are held here, so declaring them is enough; code that looks inside
// one includes its header.
class HighlightedGroundViewSettings;
class MapModel;
class MapSettings;
class MapViewSettings;
class WallViewSettings;
}  // namespace Vosk::Maps::Runtime

namespace Vosk::Services::Runtime {

// Designer tuning of MapService, asset "CFG_MapServiceSettings".
class MapServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // The maps; the fights are played on the first.
    const std::vector<Maps::Runtime::MapModel*>& Models() const { return _models; }
    const Maps::Runtime::MapSettings* MapSettings() const { return _mapSettings; }
    const Maps::Runtime::MapViewSettings* MapViewSettings() const { return _mapViewSettings; }
    const Maps::Runtime::WallViewSettings* WallViewSettings() const { return _wallViewSettings; }
    const Maps::Runtime::HighlightedGroundViewSettings* HighlightedGroundViewSettings() const {
        return _highlightedGroundViewSettings;
    }

private:
    // Plain pointers that this class never deletes. Order matters, as the first entry is the map
    // played.
    std::vector<Maps::Runtime::MapModel*> _models;
    Maps::Runtime::MapSettings* _mapSettings = nullptr;
    Maps::Runtime::MapViewSettings* _mapViewSettings = nullptr;
    Maps::Runtime::WallViewSettings* _wallViewSettings = nullptr;
    Maps::Runtime::HighlightedGroundViewSettings* _highlightedGroundViewSettings = nullptr;
};

}  // namespace Vosk::Services::Runtime
