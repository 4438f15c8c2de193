#include "core/InterfaceSerializer/InterfaceReference.h"

#include "vosk/engine/Component.h"
#include "vosk/engine/GameObject.h"

namespace Vosk::Core::Runtime {

// As engines name their objects: the scene object's name, then the type.
std::string DescribeObject(const Engine::Object& object) {
    const std::string type = TypeNameHelper::ShortName(typeid(object));
    if (const auto* gameObject = dynamic_cast<const Engine::GameObject*>(&object)) {
        return gameObject->Name() + " (" + type + ")";
    }
    if (const auto* component = dynamic_cast<const Engine::Component*>(&object)) {
        return component->gameObject().Name() + " (" + type + ")";
    }
    return type;
}

}  // namespace Vosk::Core::Runtime
