#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Components/View.h"
#include "features/Cards/CardForward.h"
#include "vosk/engine/AnimationCurve.h"

namespace Vosk::Core::Runtime {
class VoskTimer;
}
namespace Vosk::Engine {
class GameObject;
}
namespace Vosk::Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Vosk::Engine::UI

namespace Vosk::UI::Runtime {

class PickCardUIViewModel;
class PickCardUIViewSettings;
class PickGateCardUIView;
class PickMagicCardUIView;

// One slot of the hand. It shows a card as a gate face or a magic face, greys it out
// while the flow cannot pay for it, fades it while the player holds it, and flies a
// new card in from the deck.
class PickCardUIView : public Core::Runtime::View {
public:
    using CardClicked = std::function<void(Cards::Runtime::CardModel*, PickCardUIView*)>;

    PickGateCardUIView* _pickGateCardUIView = nullptr;
    PickMagicCardUIView* _pickMagicCardUIView = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    // Images whose material turns grey while the card cannot be afforded.
    std::vector<Engine::UI::Image*> _images;
    Engine::GameObject* _activeWhenAffordable = nullptr;
    Engine::UI::Image* _cardTypeIcon = nullptr;
    Engine::UI::Image* _cardTypeIcon1 = nullptr;
    // Shown while the slot is empty or its card is flying in.
    Engine::GameObject* _cardPlaceholder = nullptr;
    float _animationDuration = 0.3f;
    glm::vec3 _startScale{0.5f};
    Engine::Transform* _startPoint = nullptr;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    static void InitStatic(const PickCardUIViewSettings* settings) { _settings = settings; }
    static const PickCardUIViewSettings* Settings() { return _settings; }

    PickCardUIView* Init(CardClicked onCardClicked);
    // The view's own Show stays callable beside the one that fills it from a model.
    using Core::Runtime::View::Show;
    void Show(std::shared_ptr<const PickCardUIViewModel> model, bool shouldAnimate);
    void Hide() override;
    void SetAlpha(bool isFaded);
    void HandleFlowChanged(float flow);

    Cards::Runtime::CardModel* CardModel() const { return _cardModel; }
    bool IsAnimating() const;

    void OnDestroy() override;

private:
    void Animate();
    void Place(float weight);

    static inline const PickCardUIViewSettings* _settings = nullptr;

    glm::vec3 _targetScale{1.0f};
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _targetPosition{0.0f};
    std::shared_ptr<const PickCardUIViewModel> _pickCardUIViewModel;
    Cards::Runtime::CardModel* _cardModel = nullptr;
    float _currentAlpha = 1.0f;
    Core::Runtime::VoskTimer* _flight = nullptr;
};

}  // namespace Vosk::UI::Runtime
