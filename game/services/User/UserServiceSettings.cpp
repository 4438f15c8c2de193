#include "services/User/UserServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void UserServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Records("_models", _models);
    reader.Field("_profileIcons", _profileIcons);
    // A new player is given one of these icons at the first start.
    if (_profileIcons.empty()) reader.Fail("_profileIcons", "needs at least one icon");
    reader.Field("_trophiesPerVictory", _trophiesPerVictory);
    reader.Field("_trophiesPerDefeat", _trophiesPerDefeat);
    reader.Field("_jsonAsset", _jsonAsset);
}

}  // namespace Vosk::Services::Runtime
