/*
 * Sets up one icon choice and toggles its selection marker. Init is for one call per view, since
 * each call adds another click handler.
 */
#include "features/UI/UserProfileIconUIView.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Image.h"

namespace Vosk::UI {

void UserProfileIconUIView::Init(int index, const std::string& icon, std::function<void(int)> onClicked) {
    _index = index;
    _iconImage->SetSprite(icon);
    _button->OnClick() += [this, onClicked = std::move(onClicked)] { onClicked(_index); };
}

void UserProfileIconUIView::SetSelected(bool value) { _selectedIndicator->SetActive(value); }

}  // namespace Vosk::UI
