#pragma once
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "core/Helpers/TypeNameHelper.h"
#include "vosk/engine/Object.h"

namespace Vosk::Core::Runtime {

// How a referenced object is named in the messages of a wrong reference.
std::string DescribeObject(const Engine::Object& object);

// A slot typed by an interface that a designer fills with a scene object: it stores the
// object as TObject and hands it out seen as TInterface. A reference to an object that does
// not implement the interface, or a value that is not a TObject, is a mistake in the
// content or the code; both are refused with an error that names the object and the type.
template <class TInterface, class TObject = Engine::Object>
class InterfaceReference {
public:
    InterfaceReference() = default;
    // Stored as given, unchecked, as a designer's drop would be.
    explicit InterfaceReference(TObject* target) : _underlyingValue(target) {}
    // Kept only when the value is a TObject; otherwise the reference stays empty.
    explicit InterfaceReference(TInterface* value) : _underlyingValue(dynamic_cast<TObject*>(value)) {}

    TInterface* Value() const {
        if (!_underlyingValue) return nullptr;
        auto* value = dynamic_cast<TInterface*>(_underlyingValue);
        if (!value) {
            throw std::logic_error(DescribeObject(*_underlyingValue) + " needs to implement interface " +
                                   TypeNameHelper::ShortName(typeid(TInterface)) + ".");
        }
        return value;
    }

    void SetValue(TInterface* value) {
        if (!value) {
            _underlyingValue = nullptr;
            return;
        }
        auto* target = dynamic_cast<TObject*>(value);
        if (!target) {
            throw std::invalid_argument(DescribeValue(*value) + " needs to be of type " +
                                        TypeNameHelper::ShortName(typeid(TObject)) + ".");
        }
        _underlyingValue = target;
    }

    TObject* UnderlyingValue() const { return _underlyingValue; }
    void SetUnderlyingValue(TObject* value) { _underlyingValue = value; }

    operator TInterface*() const { return Value(); }

private:
    static std::string DescribeValue(TInterface& value) {
        if (const auto* object = dynamic_cast<const Engine::Object*>(&value)) return DescribeObject(*object);
        return TypeNameHelper::ShortName(typeid(value));
    }

    TObject* _underlyingValue = nullptr;
};

}  // namespace Vosk::Core::Runtime
