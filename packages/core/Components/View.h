#pragma once
#include "vosk/engine/Component.h"

namespace Vosk::Core::Runtime {

// The base of nearly every view: showing and hiding is switching its scene object on and off.
class View : public Engine::Component {
public:
    virtual void Show();
    virtual void Hide();
};

}  // namespace Vosk::Core::Runtime
