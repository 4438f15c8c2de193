#pragma once
#include <string>

namespace Vosk::Core::Runtime {

class RecordReader;

// Base of every designer-made record. The database creates the record with its
// default constructor and then calls Read, so a field the file does not name
// keeps its C++ default: designers add fields to records over time.
class ConfigRecord {
public:
    // Takes with it the templates built from it.
    virtual ~ConfigRecord();
    virtual void Read(RecordReader& reader) = 0;

    // The file name without ".json" ("CFG_UnitServiceSettings").
    const std::string& AssetName() const { return _assetName; }

private:
    friend class ConfigDatabase;
    std::string _assetName;
};

// What a template built from `record` registers as made from, so that it goes with it.
inline const void* MadeFrom(const ConfigRecord& record) { return &record; }

}  // namespace Vosk::Core::Runtime
