/*
 * Runs the profile panel, where icon and name are edited and three settings are toggled. Show
 * copies the user's values into the fields and into _oldIconIndex and _oldUsername; picking an
 * icon changes only the preview and _newIconIndex. Okay then commits through the callbacks and
 * moves the old values forward, while Cancel restores from them. The toggles stay outside that
 * edit and take effect at once. Init must come first, as it supplies the callbacks and knob
 * positions.
 */
#include "features/UI/UserProfileMenuUIView.h"

#include "core/Helpers/KMBHelper.h"
#include "features/UI/UserProfileIconUIView.h"
#include "features/UserService/User.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/InputField.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI {
namespace {
// An empty name counts as blank too, since the search finds no character in it.
bool IsBlank(const std::string& name) { return name.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }
}  // namespace

void UserProfileMenuUIView::Init(int iconIndex, std::function<void(int)> onIconChanged,
                                 std::function<void(const std::string&)> onUsernameChanged, bool musicToggleValue,
                                 bool soundsToggleValue, bool vibrationsToggleValue,
                                 std::function<void(bool)> setMusicActive, std::function<void(bool)> setSoundsActive,
                                 std::function<void(bool)> setVibrationsActive) {
    const auto& icons = Users::Runtime::User::ProfileIcons();
    for (std::size_t i = 0; i < _userProfileIconUIViews.size(); ++i) {
        UserProfileIconUIView* icon = _userProfileIconUIViews[i];
        // A view beyond the list of icons gets an empty sprite name but still an index, so clicks
        // on it are reported like the others.
        icon->Init(static_cast<int>(i), i < icons.size() ? icons[i] : std::string(),
                   [this](int index) { HandleIconClicked(index); });
        icon->SetSelected(static_cast<int>(i) == iconIndex);
    }
    _onIconChanged = std::move(onIconChanged);
    _onUsernameChanged = std::move(onUsernameChanged);
    _editButton->OnClick() += [this] { ShowIcons(); };
    // Closing neither commits nor reverts an edit; the next Show overwrites it with the user's
    // values.
    _closeButton->OnClick() += [this] { Hide(); };
    _okayButton->OnClick() += [this] { HandleOkayClicked(); };
    _cancelButton->OnClick() += [this] { HandleCancelClicked(); };
    _closeSettingsButton->OnClick() += [this] { _settingsMenu->SetActive(false); };
    _musicToggleButton->OnClick() += [this] { ToggleMusic(); };
    _soundsToggleButton->OnClick() += [this] { ToggleSounds(); };
    _vibrationsToggleButton->OnClick() += [this] { ToggleVibrations(); };
    // Has to be read before PlaceKnob moves the knob. The music knob's position serves all three
    // toggles, so they need the same local layout with the knob resting at off.
    _toggleOffLocalPosition = _musicToggleRectTransform->LocalPosition();
    // On is off mirrored across the parent's origin: an off position of x = -20 gives on at x = 20
    // with the same y.
    _toggleOnLocalPosition = {-_toggleOffLocalPosition.x, _toggleOffLocalPosition.y, 0.0f};
    _musicToggleValue = musicToggleValue;
    _soundsToggleValue = soundsToggleValue;
    _vibrationsToggleValue = vibrationsToggleValue;
    // The knobs are placed directly instead of through Toggle, so opening values are shown without
    // calling the setters.
    PlaceKnob(_musicToggleRectTransform, _musicToggleValue);
    PlaceKnob(_soundsToggleRectTransform, _soundsToggleValue);
    PlaceKnob(_vibrationsToggleRectTransform, _vibrationsToggleValue);
    _setMusicActive = std::move(setMusicActive);
    _setSoundsActive = std::move(setSoundsActive);
    _setVibrationsActive = std::move(setVibrationsActive);
}

// Opening an open panel keeps the edit in progress.
void UserProfileMenuUIView::Show(const Users::Runtime::User& user) {
    if (gameObject().ActiveInHierarchy()) return;
    HideIcons();
    _oldIconIndex = user.IconIndex();
    // Goes through the click path so that _newIconIndex and the markers drop whatever an abandoned
    // edit left behind.
    HandleIconClicked(user.IconIndex());
    _oldUsername = user.Name;
    _usernameInputField->SetText(user.Name);
    // Set from the user as well, because HandleIconClicked leaves the picture alone when the index
    // is outside the list.
    _profileIconImage->SetSprite(user.Icon());
    _trophiesText->text = Core::Runtime::KMBHelper::Create(user.Trophies);
    ShowUsernameError(false);
    View::Show();
}

void UserProfileMenuUIView::ShowIcons() {
    // The name can be edited only while the icons are open; HideIcons locks it again.
    _usernameInputField->SetInteractable(true);
    _icons->SetActive(true);
}

void UserProfileMenuUIView::HideIcons() {
    _usernameInputField->SetInteractable(false);
    _icons->SetActive(false);
}

void UserProfileMenuUIView::HandleIconClicked(int iconIndex) {
    _newIconIndex = iconIndex;
    // Every icon is updated, so the earlier choice loses its marker in the same pass.
    for (UserProfileIconUIView* icon : _userProfileIconUIViews) icon->SetSelected(icon->Index() == iconIndex);
    const auto& icons = Users::Runtime::User::ProfileIcons();
    if (iconIndex >= 0 && static_cast<std::size_t>(iconIndex) < icons.size()) {
        _profileIconImage->SetSprite(icons[static_cast<std::size_t>(iconIndex)]);
    }
}

// A blank name is refused here, where the player can read why: the old name comes back
// into the field and the icon choice is still committed.
void UserProfileMenuUIView::HandleOkayClicked() {
    if (_newIconIndex >= 0) {
        // Once committed, this is the icon a later Cancel goes back to.
        _oldIconIndex = _newIconIndex;
        _onIconChanged(_newIconIndex);
    }
    const std::string text = _usernameInputField->GetText();
    const bool refused = IsBlank(text);
    ShowUsernameError(refused);
    if (refused) {
        _usernameInputField->SetText(_oldUsername);
    } else {
        // Updated before the callback, so a later Cancel or refused name falls back to the name
        // just accepted.
        _oldUsername = text;
        _onUsernameChanged(text);
    }
    HideIcons();
}

void UserProfileMenuUIView::HandleCancelClicked() {
    const auto& icons = Users::Runtime::User::ProfileIcons();
    // The cast turns a negative index into a huge one, so this single comparison rejects it as
    // well.
    if (static_cast<std::size_t>(_oldIconIndex) < icons.size()) {
        _profileIconImage->SetSprite(icons[static_cast<std::size_t>(_oldIconIndex)]);
    }
    _usernameInputField->SetText(_oldUsername);
    for (UserProfileIconUIView* icon : _userProfileIconUIViews) {
        // Clearing comes before marking: if old and new index are the same, the opposite order
        // would leave that icon unmarked.
        if (icon->Index() == _newIconIndex) icon->SetSelected(false);
    }
    for (UserProfileIconUIView* icon : _userProfileIconUIViews) {
        if (icon->Index() == _oldIconIndex) icon->SetSelected(true);
    }
    // Without this, a later Okay would commit the icon that was just cancelled.
    _newIconIndex = _oldIconIndex;
    ShowUsernameError(false);
    HideIcons();
}

void UserProfileMenuUIView::ToggleMusic() { Toggle(_musicToggleValue, _musicToggleRectTransform, _setMusicActive); }

void UserProfileMenuUIView::ToggleSounds() {
    Toggle(_soundsToggleValue, _soundsToggleRectTransform, _setSoundsActive);
}

void UserProfileMenuUIView::ToggleVibrations() {
    Toggle(_vibrationsToggleValue, _vibrationsToggleRectTransform, _setVibrationsActive);
}

void UserProfileMenuUIView::Toggle(bool& value, Engine::Transform* knob, const std::function<void(bool)>& setter) {
    // The member is flipped through the reference first, so the knob and the setter both receive
    // the new state. The setter is called unchecked, and an empty std::function would throw.
    value = !value;
    PlaceKnob(knob, value);
    setter(value);
}

void UserProfileMenuUIView::PlaceKnob(Engine::Transform* knob, bool value) const {
    knob->SetLocalPosition(value ? _toggleOnLocalPosition : _toggleOffLocalPosition);
}

void UserProfileMenuUIView::ShowUsernameError(bool shown) {
    // The text is written even when hiding, so visibility alone decides whether the player sees
    // it.
    _usernameErrorText->text = EMPTY_NAME_MESSAGE;
    _usernameErrorText->gameObject().SetActive(shown);
}

}  // namespace Vosk::UI
