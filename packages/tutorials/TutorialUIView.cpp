/*
 * Builds the tutorial box from a template, fills it from one step at a time and passes taps to a
 * callback. Create hands the new view to Init, which wires the button and hides the box until Show
 * is given a step.
 */
#include "tutorials/TutorialUIView.h"

#include "tutorials/TutorialStep.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Tutorials::Runtime {

TutorialUIView* TutorialUIView::Create(const std::string& templateName, std::function<void()> onClick) {
    Engine::GameObject* object = Engine::Templates::Instantiate(templateName);
    auto* view = object ? object->GetComponent<TutorialUIView>() : nullptr;
    if (view) view->Init(std::move(onClick));
    return view;
}

void TutorialUIView::Init(std::function<void()> onClick) {
    _onClick = std::move(onClick);
    _button->OnClick() += [this] {
        if (_onClick) _onClick();
    };
    Hide();
}

void TutorialUIView::Show(const TutorialStep& step) {
    _backgroundOverlayImage->SetEnabled(step.BlocksRaycasts());
    const glm::vec2 anchor(step.XPosition(), step.YPosition());
    // Equal anchors with a zero offset pin the box to one point: (0.5, 0.5) is the middle of its
    // parent.
    _tutorialBoxRectTransform->SetAnchors(anchor, anchor);
    _tutorialBoxRectTransform->SetAnchoredPosition(glm::vec2(0.0f));
    // Hiding here also removes the box left over from the step before.
    if (step.BigText().empty()) {
        Hide();
        return;
    }
    _bigText->text = step.BigText();
    _smallText->text = step.SmallText();
    View::Show();
}

}  // namespace Vosk::Tutorials::Runtime
