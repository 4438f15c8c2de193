#pragma once
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Vosk::Core::Runtime {

class IVoskService;

// One marked field of a service: its name, its declared type and how to set it.
// A service lists its marked fields in declaration order; this table stands in
// for reflection over field markers.
struct InjectedField {
    std::string name;
    std::type_index declaredType;
    // Sets the field when `service` is an instance of the declared type.
    std::function<bool(IVoskService* service)> trySetService;
    // Sets the field from an untyped pointer already known to be of the declared type.
    std::function<void(void* value)> setRaw;
};

class InjectedFields {
public:
    // A field typed by a service interface or class.
    template <class T>
    InjectedFields& Service(std::string name, T*& field) {
        _fields.push_back({std::move(name), typeid(T),
                           [&field](IVoskService* s) {
                               if (auto* match = dynamic_cast<T*>(s)) {
                                   field = match;
                                   return true;
                               }
                               return false;
                           },
                           [&field](void* value) { field = static_cast<T*>(value); }});
        return *this;
    }

    // A settings record, a camera or any other non-service field; it is set only
    // by name ("_settings", "_mainCamera") or not at all.
    template <class T>
    InjectedFields& Value(std::string name, T*& field) {
        _fields.push_back({std::move(name), typeid(T), [](IVoskService*) { return false; },
                           [&field](void* value) { field = static_cast<T*>(value); }});
        return *this;
    }

    const std::vector<InjectedField>& Fields() const { return _fields; }

private:
    std::vector<InjectedField> _fields;
};

}  // namespace Vosk::Core::Runtime
