/*
 * Ends a record's templates together with the record.
 */
#include "core/Config/ConfigRecord.h"

#include "vosk/engine/Templates.h"

namespace Vosk::Core::Runtime {

// The key is the base address, the same one MadeFrom returns.
ConfigRecord::~ConfigRecord() { Engine::Templates::ForgetMadeFrom(this); }

}  // namespace Vosk::Core::Runtime
