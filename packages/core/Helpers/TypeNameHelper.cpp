/*
 * Turns a runtime type into its bare name by demangling it and cutting away the enclosing scopes.
 */
#include "core/Helpers/TypeNameHelper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vosk::Core::Runtime {

std::string TypeNameHelper::ShortName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace Vosk::Core::Runtime
