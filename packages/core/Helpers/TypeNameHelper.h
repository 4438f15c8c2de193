#pragma once
#include <string>
#include <typeindex>

namespace Vosk::Core::Runtime {

// Type names as people read them in messages and reports.
class TypeNameHelper {
public:
    // "Vosk::Services::Runtime::UnitServiceSettings" -> "UnitServiceSettings".
    static std::string ShortName(std::type_index type);
};

}  // namespace Vosk::Core::Runtime
