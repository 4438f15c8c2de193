#pragma once
#include <functional>
#include <string>

#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class Transform;
}
namespace Vosk::Engine::UI {
class Button;
class Text;
}  // namespace Vosk::Engine::UI

namespace Vosk::CheatConsole::Runtime {

// One suggestion line of the console: the command's name on a button.
class AutoCompleteView : public Engine::Component {
public:
    using ClickHandler = std::function<void(const std::string& command)>;

    static constexpr const char* TEMPLATE = "PFB_AutoComplete_Text";
    // The object's name is "AutoComplete_" and the command, so a script can click it.
    static constexpr const char* NAME_PREFIX = "AutoComplete_";

    // Made from the template under `parent`; none when the template is missing.
    static AutoCompleteView* Create(const std::string& command, ClickHandler onClick, Engine::Transform* parent);
    void Init(const std::string& command, ClickHandler onClick);

    // Set by the template as it builds.
    Engine::Ref<Engine::UI::Text> _text;
    Engine::Ref<Engine::UI::Button> _button;

    const std::string& Command() const { return _command; }

private:
    std::string _command;
};

}  // namespace Vosk::CheatConsole::Runtime
