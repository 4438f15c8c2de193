#pragma once
#include "core/Components/Toggle/ToggleComponent.h"

namespace Vosk::Core::Runtime {

// The common shape of the toggle parts: the value their target takes when
// the switch is on and when it is off.
template <class Value>
class ToggleValueComponent : public ToggleComponent {
public:
    Value _onValue{};
    Value _offValue{};

    const Value& ValueFor(bool value) const { return value ? _onValue : _offValue; }
};

}  // namespace Vosk::Core::Runtime
