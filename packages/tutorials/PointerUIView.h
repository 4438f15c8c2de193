#pragma once
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Components/View.h"
#include "tutorials/PointerShowAdvancedTargetParams.h"
#include "tutorials/PointerShowMultipleTargetsParams.h"
#include "tutorials/PointerShowSingleTargetParams.h"
#include "vosk/engine/Event.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/Routine.h"
#include "vosk/engine/Routines.h"

namespace Vosk::Engine {
class GameObject;
}
namespace Vosk::Engine::UI {
class Button;
class Canvas;
class Graphic;
class GraphicRaycaster;
class Image;
class RectTransform;
}  // namespace Vosk::Engine::UI

namespace Vosk::Tutorials::Runtime {

class PointerUIViewSettings;

// The animated pointing hand on a screen-space overlay. It either follows one UI element
// (lifted above the dim so it stays touchable), sweeps between two points, or plays a
// scripted loop of taps, presses and drags with a highlight rectangle.
class PointerUIView : public Core::Runtime::View {
public:
    using Queue = std::deque<std::shared_ptr<PointerShowParams>>;
    // Above every other canvas, so a pointed-at element draws over the dim.
    static constexpr int TARGET_SORTING_ORDER = 10000;

    Engine::UI::Image* _backgroundImage = nullptr;
    Engine::UI::Image* _pointerImage = nullptr;
    Engine::UI::RectTransform* _pointerRectTransform = nullptr;
    Engine::UI::Button* _cancelButton = nullptr;
    Engine::UI::Graphic* _selectionRectangle = nullptr;

    static PointerUIView* Create(const PointerUIViewSettings& settings, std::function<void()> defaultOnHide);
    void Init(std::function<void()> defaultOnHide);

    // The view's own Show stays callable beside the one that takes a queue.
    using Core::Runtime::View::Show;
    void Show(Queue queue);
    void ShowNext();
    void ShowNext(const std::shared_ptr<PointerShowParams>& request);
    void UpdatePointerPosition();
    void HandleButtonClicked();
    void RemoveButtonListener();
    void Disable();
    // Loops over `positions` until the view is hidden or another animation replaces it;
    // `onDone` is kept for callers that pass one and is never called.
    void AnimatePointerWithRectangle(std::vector<PointerShowAdvancedTargetParams> positions,
                                     std::function<void()> onDone);
    void Hide() override;

    bool IsAnimating() const;
    // The gesture the rectangle mode plays, for tools that follow the hand.
    const std::vector<PointerShowAdvancedTargetParams>& RectangleTargets() const { return _rectangleTargets; }
    const Queue& PendingRequests() const { return _pointerShowParams; }

private:
    static const std::array<glm::vec3, 4> OFFSETS;
    static const std::array<float, 4> ROTATIONS;

    void StopAnimation();
    void ShowSingleTarget(const PointerShowSingleTargetParams& request);
    void LiftTarget(Engine::Transform& target);
    void SetIcon(bool clicked);
    void PlaceHand(const glm::vec3& position);
    Engine::Routine RectangleRoutine(std::vector<PointerShowAdvancedTargetParams> positions);
    Engine::Routine FollowRoutine();
    Engine::Routine SweepRoutine(std::vector<glm::vec3> targets);

    static const PointerUIViewSettings* _settings;

    Engine::Ref<Engine::UI::Canvas> _targetCanvas;
    bool _hasCanvas = false;
    bool _canvasOverrideSorting = false;
    int _canvasSortingOrder = 0;
    Engine::Ref<Engine::UI::GraphicRaycaster> _targetGraphicRaycaster;
    // The target's object: a transform has no handle of its own.
    Engine::Ref<Engine::GameObject> _targetRectTransform;
    Engine::Ref<Engine::UI::Button> _targetButton;
    Engine::Event<>::Token _targetButtonToken{};
    glm::vec3 _offset{0.0f};
    Engine::RoutineHandle _animateRoutine = 0;
    bool _cancelable = false;
    std::function<void()> _onCancel;
    std::function<void()> _onHide;
    std::function<void()> _defaultOnHide;
    Queue _pointerShowParams;
    std::vector<PointerShowAdvancedTargetParams> _rectangleTargets;
};

}  // namespace Vosk::Tutorials::Runtime
