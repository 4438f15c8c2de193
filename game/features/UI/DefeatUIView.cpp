/*
 * Builds the defeat screen from a template, fills in the trophy change and passes the button's
 * click on to the caller. Create returns null when the object or its component cannot be had;
 * otherwise Init wires the button and leaves the screen hidden until Show.
 */
#include "features/UI/DefeatUIView.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI::Runtime {

DefeatUIView* DefeatUIView::Create(const std::string& templateName, std::function<void()> onClick) {
    Engine::GameObject* object = Engine::Templates::Instantiate(templateName);
    auto* view = object ? object->GetComponent<DefeatUIView>() : nullptr;
    if (view) view->Init(std::move(onClick));
    return view;
}

void DefeatUIView::Init(std::function<void()> onClick) {
    _onClick = std::move(onClick);
    _button->OnClick() += [this] { OnClick(); };
    Hide();
}

void DefeatUIView::OnClick() {
    // Hiding first means a callback that shows this screen again is not undone.
    Hide();
    _onClick();
}

// No sign is added: a loss of trophies keeps its minus.
void DefeatUIView::Show(int trophies) {
    _trophiesText->text = std::to_string(trophies);
    View::Show();
}

}  // namespace Vosk::UI::Runtime
