#pragma once
#include <stdexcept>

namespace Vosk::Core::Runtime {

// A configuration record that cannot be loaded. The message names the file and
// the field, so a designer can fix the asset without reading any code.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Vosk::Core::Runtime
