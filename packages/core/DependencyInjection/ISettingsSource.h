#pragma once
#include <typeindex>
#include <vector>

namespace Vosk::Core::Runtime {

// One field of the application configuration: its declared type and value.
struct SettingsField {
    std::type_index type;
    void* value;
};

// The configuration object handed to injection: its fields in declaration
// order, so a service's "_settings" field takes the first of exactly its type.
class ISettingsSource {
public:
    virtual ~ISettingsSource() = default;
    virtual std::vector<SettingsField> SettingsFields() const = 0;
};

}  // namespace Vosk::Core::Runtime
