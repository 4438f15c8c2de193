/*
 * Drives one card slot. Init records where the card rests and wires both faces to one click
 * callback, Show picks the face by the run-time type of the view model, and HandleFlowChanged sets
 * the look from the current flow. Init has to come before an animated Show, because the flight
 * interpolates between the positions it recorded. SetAlpha and HandleFlowChanged share
 * _currentAlpha, so a held card keeps its fade across flow updates while it is affordable.
 */
#include "features/UI/PickCardUIView.h"

#include "core/Components/OwnTimer.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Cards/CardModel.h"
#include "features/UI/PickCardUIViewSettings.h"
#include "features/UI/PickGateCardUIView.h"
#include "features/UI/PickGateCardUIViewModel.h"
#include "features/UI/PickMagicCardUIView.h"
#include "features/UI/PickMagicCardUIViewModel.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/CanvasGroup.h"
#include "vosk/engine/ui/Image.h"

namespace Vosk::UI::Runtime {

PickCardUIView* PickCardUIView::Init(CardClicked onCardClicked) {
    _startPosition = _startPoint ? _startPoint->Position() : transform().Position();
    _targetScale = transform().LocalScale();
    _targetPosition = transform().Position();
    // The face's own argument is ignored and _cardModel is read at click time, so this one
    // subscription serves whatever card the slot shows later.
    _pickGateCardUIView->Init([this, onCardClicked](Gates::Runtime::GateModel*) { onCardClicked(_cardModel, this); });
    _pickMagicCardUIView->Init([this, onCardClicked](Magic::Runtime::MagicModel*) { onCardClicked(_cardModel, this); });
    return this;
}

void PickCardUIView::Show(std::shared_ptr<const PickCardUIViewModel> model, bool shouldAnimate) {
    _pickCardUIViewModel = std::move(model);
    _cardModel = _pickCardUIViewModel->CardModel;
    const std::string& icon = _settings->CardTypeIcon(_cardModel->CardType());
    _cardTypeIcon->SetSprite(icon);
    _cardTypeIcon1->SetSprite(icon);
    if (const auto* magic = dynamic_cast<const PickMagicCardUIViewModel*>(_pickCardUIViewModel.get())) {
        _pickGateCardUIView->Hide();
        _pickMagicCardUIView->Show(*magic);
    } else {
        _pickMagicCardUIView->Hide();
        // The cast is unchecked: it relies on a view model that is not magic being a gate one,
        // which holds for those made by PickCardUIViewModel::Create.
        _pickGateCardUIView->Show(static_cast<const PickGateCardUIViewModel&>(*_pickCardUIViewModel));
    }
    // Moving the card to its start point before View::Show keeps it from appearing at its rest
    // position first.
    if (shouldAnimate) Animate();
    View::Show();
}

void PickCardUIView::Hide() {
    _cardPlaceholder->SetActive(true);
    View::Hide();
}

void PickCardUIView::SetAlpha(bool isFaded) {
    _currentAlpha = isFaded ? _settings->AlphaWhenSelected() : 1.0f;
    _canvasGroup->alpha = _currentAlpha;
}

void PickCardUIView::HandleFlowChanged(float flow) {
    if (!_pickCardUIViewModel) return;
    const int price = _cardModel->Price();
    const bool canAfford = flow >= static_cast<float>(price);
    _pickGateCardUIView->HandleFlowChanged(flow, price, canAfford);
    _pickMagicCardUIView->HandleFlowChanged(flow, price, canAfford);
    // The grey alpha replaces the held-card alpha instead of multiplying with it. At price 5, a
    // flow of 4.9 gives the grey alpha and a flow of 5.0 brings _currentAlpha back.
    _canvasGroup->alpha = canAfford ? _currentAlpha : _settings->AlphaWhenGrayscale();
    _activeWhenAffordable->SetActive(canAfford);
    const auto& material = canAfford ? _settings->RegularMaterial() : _settings->GrayscaleMaterial();
    for (Engine::UI::Image* image : _images) image->material = material;
}

bool PickCardUIView::IsAnimating() const { return Core::Runtime::IsOwnTimerRunning(_flight, this); }

// The weight is not clamped: a curve that overshoots carries the card past its slot.
void PickCardUIView::Place(float weight) {
    transform().SetLocalScale(_startScale + (_targetScale - _startScale) * weight);
    transform().SetPosition(_startPosition + (_targetPosition - _startPosition) * weight);
}

void PickCardUIView::Animate() {
    Place(0.0f);
    _flight = Core::Runtime::VoskRoutineRunner::Run(
        this, _animationDuration, [this](float t) { Place(_animationCurve.Evaluate(t)); },
        [this] {
            // The final pose is set outright, so the card lands exactly on its slot even if the
            // curve does not end at 1.
            transform().SetLocalScale(_targetScale);
            transform().SetPosition(_targetPosition);
            _cardPlaceholder->SetActive(false);
        });
}

// A timer holding `this` must not outlive the slot.
void PickCardUIView::OnDestroy() { Core::Runtime::StopOwnTimer(_flight, this); }

}  // namespace Vosk::UI::Runtime
