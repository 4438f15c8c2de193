/*
 * Raises its click event as soon as the pointer goes down, leaving the event data unread.
 */
#include "core/Components/ClickDownButtonUIView.h"

namespace Vosk::Core::Runtime {

void ClickDownButtonUIView::OnPointerDown(Engine::UI::PointerEventData&) { _onClick(); }

}  // namespace Vosk::Core::Runtime
