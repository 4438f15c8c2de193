/*
 * Creates a reward panel from a named template and passes its button click on to a single
 * callback.
 */
#include "features/UI/VictoryUIView.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI::Runtime {

// Returns null if no object is made or it lacks this component; onClick is then never stored.
VictoryUIView* VictoryUIView::Create(const std::string& templateName, std::function<void()> onClick) {
    Engine::GameObject* object = Engine::Templates::Instantiate(templateName);
    auto* view = object ? object->GetComponent<VictoryUIView>() : nullptr;
    if (view) view->Init(std::move(onClick));
    return view;
}

void VictoryUIView::Init(std::function<void()> onClick) {
    _onClick = std::move(onClick);
    _button->OnClick() += [this] { OnClick(); };
    Hide();
}

// Hides first, so a Show made from within the callback is not undone afterwards.
void VictoryUIView::OnClick() {
    Hide();
    _onClick();
}

void VictoryUIView::Show(int trophies, int diamonds) {
    _trophiesText->text = "+" + std::to_string(trophies);
    _diamondsText->text = "+" + std::to_string(diamonds);
    View::Show();
}

}  // namespace Vosk::UI::Runtime
