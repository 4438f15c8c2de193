/*
 * Runs the hand as a whole. Create instantiates the template and calls Init, which prepares the
 * slots and leaves the view hidden; Show then fills the slots from a roll and plays the opening
 * animation. UpdateFlow drives the bar, the number and the full-bar pulse, and hands the same flow
 * to each slot, which judges for itself whether its card is affordable.
 */
#include "features/UI/PickCardsUIView.h"

#include <cmath>
#include <sstream>

#include "core/Components/AnimatedSliderUIView.h"
#include "core/Components/AnimatorPlayerUIView.h"
#include "core/Components/PulseAnimationUIView.h"
#include "features/UI/PickCardsUIViewModel.h"
#include "features/UI/TutorialSwitches.h"
#include "vosk/engine/Animator.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI::Runtime {
namespace {
// Flow this close to the maximum counts as full.
constexpr float FULL_FLOW_TOLERANCE = 0.05f;

const int PULSE = Engine::Animator::StringToHash("Pulse");

// As the general number format writes it: 10 as 10, 7.5 as 7.5.
std::string GeneralNumber(float value) {
    std::ostringstream text;
    // The classic locale keeps the decimal point a dot whatever the global locale is.
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}
}  // namespace

PickCardsUIView* PickCardsUIView::Create(const std::string& templateName, PickCardUIView::CardClicked onCardClicked) {
    Engine::GameObject* object = Engine::Templates::Instantiate(templateName);
    // Null comes back when the template yields no object or the object lacks this component, so
    // callers have to check the result.
    auto* view = object ? object->GetComponent<PickCardsUIView>() : nullptr;
    if (view) view->Init(std::move(onCardClicked));
    return view;
}

void PickCardsUIView::Init(PickCardUIView::CardClicked onCardClicked) {
    // The slots remember where they stand, so the layout must have placed them.
    Engine::UI::Canvas::ForceUpdateCanvases();
    for (PickCardUIView* slot : _pickCardUIViews) slot->Init(onCardClicked);
    Hide();
    _flowBarPulseAnimationUIView->Init();
}

void PickCardsUIView::Show(const PickCardsUIViewModel& model) {
    // Stops at the shorter of the two lists; slots beyond the roll keep what they had.
    for (std::size_t i = 0; i < _pickCardUIViews.size() && i < model.Models.size(); ++i) {
        _pickCardUIViews[i]->Show(model.Models[i], false);
    }
    View::Show();
    _openAnimatorPlayerUIView->Play("Animation");
}

void PickCardsUIView::UpdateNextCard(Cards::Runtime::CardModel* cardModel) {
    if (cardModel) _nextPickCardUIView->Show(PickCardUIViewModel::Create(cardModel), false);
}

void PickCardsUIView::UpdateFlow(float current, float max) {
    _flowSlider->SetMaxValue(max);
    _maxFlowText->text = "max " + GeneralNumber(max);
    _flowSlider->SetValue(current, true);
    const int whole = static_cast<int>(std::floor(current));
    // Text and pulse change only with the whole number: going from 3.2 to 3.9 does nothing here,
    // while reaching 4.0 writes 4 and triggers one pulse.
    if (whole != _currentFlow) {
        if (_flowAnimator) _flowAnimator->SetTrigger(PULSE);
        _currentFlow = whole;
        _flowText->text = std::to_string(whole);
    }
    // With a maximum of 10, a flow of 9.96 already pulses and 9.9 does not.
    if (std::abs(current - max) < FULL_FLOW_TOLERANCE) {
        _flowBarPulseAnimationUIView->StartAnimating();
    } else {
        _flowBarPulseAnimationUIView->StopAnimating();
    }
    // Slots are told on every update, not just on a new whole number, because their loaders fill
    // by the fractional flow.
    for (PickCardUIView* slot : _pickCardUIViews) slot->HandleFlowChanged(current);
}

std::vector<Cards::Runtime::CardModel*> PickCardsUIView::CurrentRoll() const {
    std::vector<Cards::Runtime::CardModel*> roll;
    roll.reserve(_pickCardUIViews.size());
    // A slot that has not been given a card contributes null, so positions in the roll still match
    // the slots.
    for (const PickCardUIView* slot : _pickCardUIViews) roll.push_back(slot->CardModel());
    return roll;
}

Engine::Transform* PickCardsUIView::FirstCardTransform() const {
    return _pickCardUIViews.size() > 1 ? &_pickCardUIViews[1]->transform() : nullptr;
}

void PickCardsUIView::TutorialStep(int step) {
    const TutorialStepActiveObjects* entry = TutorialSwitches::Entry(_tutorialStepActiveObjects, step);
    if (!entry) return;
    // Objects go first, so the active state that freezing an animator restores is the one this
    // step has just set.
    TutorialSwitches::ApplyObjects(*entry);
    TutorialSwitches::ApplyAnimators(*entry);
}

}  // namespace Vosk::UI::Runtime
