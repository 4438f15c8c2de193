#include "features/Gates/GateModel.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Gates::Runtime {

void GateModel::Read(Core::Runtime::RecordReader& reader) {
    ReadCardFields(reader);
    reader.Field("_price", _price);
    reader.Field("_template", _template);
    reader.Field("_size", _size);
    // Placement looks for windows of one to three neighbouring cells; no other width fits.
    if (_size < MIN_SIZE || _size > MAX_SIZE) reader.Fail("_size", "must be 1, 2 or 3");
    reader.Enum("_type", _type,
                {{"MULTIPLY", GateType::MULTIPLY},
                 {"SPEED", GateType::SPEED},
                 {"EVOLVE", GateType::EVOLVE},
                 {"HEALTH", GateType::HEALTH},
                 {"FLOW", GateType::FLOW}});
    reader.Field("_modifierValue", _modifierValue);
}

}  // namespace Vosk::Gates::Runtime
