/*
 * Fills one opponent's name, icon and trophies from its config record, without range checks.
 */
#include "features/UserService/UserModel.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Users::Runtime {

void UserModel::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_name", _name);
    reader.Field("_icon", _icon);
    reader.Field("_trophies", _trophies);
}

}  // namespace Vosk::Users::Runtime
