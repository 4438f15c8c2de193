/*
 * Declares a clickable icon that remembers its index and passes it to a callback when clicked.
 */
#pragma once
#include <functional>
#include <string>

#include "core/Components/View.h"

namespace Vosk::Engine {
class GameObject;
}
namespace Vosk::Engine::UI {
class Button;
class Image;
}  // namespace Vosk::Engine::UI

namespace Vosk::UI {

// One choice in the profile's icon picker.
class UserProfileIconUIView : public Core::Runtime::View {
public:
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Image* _iconImage = nullptr;
    Engine::GameObject* _selectedIndicator = nullptr;

    void Init(int index, const std::string& icon, std::function<void(int)> onClicked);
    // Changes this icon's marker only; keeping a single icon marked is up to the owner, which has
    // to update the others too.
    void SetSelected(bool value);
    int Index() const { return _index; }

private:
    // Handed back on a click, so the owner can tell which icon was chosen.
    int _index = 0;
};

}  // namespace Vosk::UI
