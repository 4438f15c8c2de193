#pragma once
#include <string>
#include <vector>

#include "core/Components/View.h"
#include "features/Cards/CardForward.h"
#include "features/UI/PickCardUIView.h"
#include "features/UI/TutorialStepActiveObjects.h"

namespace Vosk::Core::Runtime {
class AnimatedSliderUIView;
class AnimatorPlayerUIView;
class PulseAnimationUIView;
}  // namespace Vosk::Core::Runtime
namespace Vosk::Engine {
class Animator;
}
namespace Vosk::Engine::UI {
class Text;
}

namespace Vosk::UI::Runtime {

class PickCardsUIViewModel;

// The hand at the bottom of the fight screen: the card slots, the next card, the flow
// bar with its number, its maximum and its pulse when full. Its background is the card
// area: a gate released over it goes back to the hand.
class PickCardsUIView : public Core::Runtime::View {
public:
    std::vector<PickCardUIView*> _pickCardUIViews;
    PickCardUIView* _nextPickCardUIView = nullptr;
    Core::Runtime::AnimatorPlayerUIView* _openAnimatorPlayerUIView = nullptr;
    Core::Runtime::AnimatedSliderUIView* _flowSlider = nullptr;
    Engine::UI::Text* _flowText = nullptr;
    Engine::UI::Text* _maxFlowText = nullptr;
    Engine::Animator* _flowAnimator = nullptr;
    Core::Runtime::PulseAnimationUIView* _flowBarPulseAnimationUIView = nullptr;
    std::vector<TutorialStepActiveObjects> _tutorialStepActiveObjects;

    static PickCardsUIView* Create(const std::string& templateName, PickCardUIView::CardClicked onCardClicked);
    void Init(PickCardUIView::CardClicked onCardClicked);

    // The view's own Show stays callable beside the one that fills it from a model.
    using Core::Runtime::View::Show;
    void Show(const PickCardsUIViewModel& model);
    void UpdateNextCard(Cards::Runtime::CardModel* cardModel);
    void UpdateFlow(float current, float max);
    std::vector<Cards::Runtime::CardModel*> CurrentRoll() const;
    // The second slot: the tutorial's pointer aims at it.
    Engine::Transform* FirstCardTransform() const;
    void TutorialStep(int step);

private:
    int _currentFlow = 0;
};

}  // namespace Vosk::UI::Runtime
