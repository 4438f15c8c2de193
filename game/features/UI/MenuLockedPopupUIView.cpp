/*
 * Wires both buttons on waking so that either one hides the popup.
 */
#include "features/UI/MenuLockedPopupUIView.h"

#include "vosk/engine/ui/Button.h"

namespace Vosk::UI::Runtime {

void MenuLockedPopupUIView::Awake() {
    _closeButton->OnClick() += [this] { Hide(); };
    _okayButton->OnClick() += [this] { Hide(); };
}

}  // namespace Vosk::UI::Runtime
