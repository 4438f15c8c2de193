/*
 * Builds a suggestion line from its template and connects its button to the caller's handler,
 * passing on the command the line stands for.
 */
#include "cheat-console/AutoCompleteView.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::CheatConsole::Runtime {

AutoCompleteView* AutoCompleteView::Create(const std::string& command, ClickHandler onClick, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::Templates::Instantiate(TEMPLATE, parent);
    AutoCompleteView* view = object ? object->GetComponent<AutoCompleteView>() : nullptr;
    // Null covers a missing template as well as one without this component, so callers check the
    // result before using it.
    if (!view) return nullptr;
    view->Init(command, std::move(onClick));
    return view;
}

void AutoCompleteView::Init(const std::string& command, ClickHandler onClick) {
    _command = command;
    gameObject().SetName(NAME_PREFIX + command);
    if (Engine::UI::Text* text = _text.Get()) text->text = command;
    // Init adds a click handler each time it runs, so a second call on the same line would make
    // one click run both handlers.
    if (Engine::UI::Button* button = _button.Get()) {
        button->OnClick() += [this, onClick = std::move(onClick)] {
            // A copy: the handler rebuilds the list this line belongs to.
            const std::string command = _command;
            if (onClick) onClick(command);
        };
    }
}

}  // namespace Vosk::CheatConsole::Runtime
