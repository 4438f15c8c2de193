#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class GameObject;
}

namespace Vosk::Engine::UI {

class Canvas;
class Graphic;

// One object under the pointer. Results come top-most first: higher canvas
// orders before lower, and within a canvas what draws later first. The
// pointers hold for the frame of the cast.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int depth = 0;
    glm::vec2 screenPosition{0.0f};

    bool IsValid() const { return gameObject != nullptr; }
    int Layer() const;
};

// The pointer as the event handlers see it.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press, the one being dragged, the one hovered;
    // weak, because a handler may destroy what the pointer is on.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    bool eligibleForClick = false;
    bool dragging = false;
    float clickTime = 0.0f;
    int clickCount = 0;
};

}  // namespace Vosk::Engine::UI
