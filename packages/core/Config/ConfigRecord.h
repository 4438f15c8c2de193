#pragma once
#include <string>

namespace Vosk::Core::Runtime {

class RecordReader;

// Base of every designer-made record. The database creates the record with its
// default constructor and then calls Read, so a field the file does not name
// keeps its C++ default: designers add fields to records over time.
class ConfigRecord {
public:
    virtual ~ConfigRecord() = default;
    virtual void Read(RecordReader& reader) = 0;

    // The file name without ".json" ("CFG_UnitServiceSettings").
    const std::string& AssetName() const { return _assetName; }

private:
    friend class ConfigDatabase;
    std::string _assetName;
};

}  // namespace Vosk::Core::Runtime
