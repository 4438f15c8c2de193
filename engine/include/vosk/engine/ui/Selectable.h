#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/ui/EventHandlers.h"

namespace Vosk::Engine::UI {

class Graphic;

// Something the player can press or focus: it tints its target graphic for
// its state and can be switched off (`interactable`, or a canvas group).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, active, and not locked by a canvas group.
    bool IsInteractable() const;
    State CurrentState() const;
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    bool IsPressed() const { return _pressed; }
    bool HasSelection() const { return _selected; }
    void ApplyState();

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    bool _selected = false;
};

}  // namespace Vosk::Engine::UI
