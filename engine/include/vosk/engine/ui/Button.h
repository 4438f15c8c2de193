#pragma once
#include "vosk/engine/Event.h"
#include "vosk/engine/ui/Selectable.h"

namespace Vosk::Engine::UI {

// A press-and-release button. OnClick fires when the pointer goes up on the
// button it went down on; OnPointerPressed fires at once on the press, for
// views that react to the touch itself.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return _onClick; }
    Event<>& OnPointerPressed() { return _onPointerPressed; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;

private:
    Event<> _onClick;
    Event<> _onPointerPressed;
};

}  // namespace Vosk::Engine::UI
