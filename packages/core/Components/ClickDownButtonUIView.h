#pragma once
#include "core/Components/View.h"
#include "vosk/engine/Event.h"
#include "vosk/engine/ui/EventHandlers.h"

namespace Vosk::Core::Runtime {

// A button that answers the touch itself, not its release: the card hand
// picks a card up the moment a finger lands on it. It has no disabled state.
class ClickDownButtonUIView : public View, public Engine::UI::IPointerDownHandler {
public:
    Engine::Event<>& OnClick() { return _onClick; }

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

private:
    Engine::Event<> _onClick;
};

}  // namespace Vosk::Core::Runtime
