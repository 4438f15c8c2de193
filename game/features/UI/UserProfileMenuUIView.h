/*
 * Declares a panel view made of public widget pointers, private state and the callbacks through
 * which changes to the icon, name and switches can leave it. Init takes the starting icon index,
 * the switch values and those callbacks, while Show takes the user. The private helpers receive a
 * switch's knob and value as parameters, so they are not tied to one of the three switches.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Components/View.h"

namespace Vosk::Engine {
// Forward declarations are enough because the header uses these types only through pointers and
// references; code that calls into them needs their full headers.
class GameObject;
class Transform;
}  // namespace Vosk::Engine
namespace Vosk::Engine::UI {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Vosk::Engine::UI
namespace Vosk::Users::Runtime {
class User;
}

namespace Vosk::UI {

class UserProfileIconUIView;

// The profile panel: name and icon (edited together, committed by okay), trophies,
// and the settings panel's music, sound and vibration switches.
class UserProfileMenuUIView : public Core::Runtime::View {
public:
    static constexpr const char* EMPTY_NAME_MESSAGE = "A name cannot be empty";

    Engine::UI::InputField* _usernameInputField = nullptr;
    Engine::UI::Image* _profileIconImage = nullptr;
    Engine::UI::Text* _trophiesText = nullptr;
    // Says why a typed name was not taken.
    Engine::UI::Text* _usernameErrorText = nullptr;
    Engine::UI::Button* _editButton = nullptr;
    Engine::UI::Button* _closeButton = nullptr;
    Engine::GameObject* _icons = nullptr;
    std::vector<UserProfileIconUIView*> _userProfileIconUIViews;
    Engine::UI::Button* _okayButton = nullptr;
    Engine::UI::Button* _cancelButton = nullptr;
    Engine::UI::Button* _closeSettingsButton = nullptr;
    Engine::GameObject* _settingsMenu = nullptr;
    Engine::UI::Button* _musicToggleButton = nullptr;
    Engine::UI::Button* _soundsToggleButton = nullptr;
    Engine::UI::Button* _vibrationsToggleButton = nullptr;
    Engine::Transform* _musicToggleRectTransform = nullptr;
    Engine::Transform* _soundsToggleRectTransform = nullptr;
    Engine::Transform* _vibrationsToggleRectTransform = nullptr;

    // The three bools and the three setters both run music, sounds, vibrations. Their types are
    // identical, so the compiler cannot catch a swapped pair.
    void Init(int iconIndex, std::function<void(int)> onIconChanged,
              std::function<void(const std::string&)> onUsernameChanged, bool musicToggleValue,
              bool soundsToggleValue, bool vibrationsToggleValue, std::function<void(bool)> setMusicActive,
              std::function<void(bool)> setSoundsActive, std::function<void(bool)> setVibrationsActive);

    using View::Show;
    // Declaring this overload alone would hide the Show inherited from View, hence the
    // using-declaration above.
    void Show(const Users::Runtime::User& user);
    void ShowIcons();
    void HideIcons();
    void HandleIconClicked(int iconIndex);
    void HandleOkayClicked();
    void HandleCancelClicked();
    void ToggleMusic();
    void ToggleSounds();
    void ToggleVibrations();

    bool MusicToggleValue() const { return _musicToggleValue; }
    bool SoundsToggleValue() const { return _soundsToggleValue; }
    bool VibrationsToggleValue() const { return _vibrationsToggleValue; }

private:
    void PlaceKnob(Engine::Transform* knob, bool value) const;
    // `value` is a reference so that the helper can change the caller's own field; a copy would
    // leave the getters returning the old state.
    void Toggle(bool& value, Engine::Transform* knob, const std::function<void(bool)>& setter);
    void ShowUsernameError(bool shown);

    // Empty until assigned, and calling an empty std::function throws std::bad_function_call.
    std::function<void(int)> _onIconChanged;
    std::function<void(const std::string&)> _onUsernameChanged;
    int _oldIconIndex = 0;
    // Starts at -1, which is no valid index, whereas the old index starts at 0, which can be one.
    int _newIconIndex = -1;
    std::string _oldUsername;
    glm::vec3 _toggleOffLocalPosition{0.0f};
    glm::vec3 _toggleOnLocalPosition{0.0f};
    bool _musicToggleValue = false;
    bool _soundsToggleValue = false;
    bool _vibrationsToggleValue = false;
    std::function<void(bool)> _setMusicActive;
    std::function<void(bool)> _setSoundsActive;
    std::function<void(bool)> _setVibrationsActive;
};

}  // namespace Vosk::UI
