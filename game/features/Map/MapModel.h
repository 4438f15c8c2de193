#pragma once
#include <string>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Maps::Runtime {

class MapLayout;

// One map the fights can be played on, asset "CFG_MAP_xy".
class MapModel : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    int Id() const { return _id; }
    // The name of the map's template.
    const std::string& Template() const { return _template; }
    // What the template builds; templates are registered from it at start.
    const MapLayout* Layout() const { return _layout; }

private:
    int _id = 0;
    std::string _template;
    MapLayout* _layout = nullptr;
};

}  // namespace Vosk::Maps::Runtime
