/*
 * Shows a gate card's icon, price and width, and reports a click with the gate currently shown.
 */
#include "features/UI/PickGateCardUIView.h"

#include "core/Components/ClickDownButtonUIView.h"
#include "core/Components/VoskImage.h"
#include "features/Gates/GateModel.h"
#include "features/UI/PickGateCardUIViewModel.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI::Runtime {

void PickGateCardUIView::Init(std::function<void(Gates::Runtime::GateModel*)> onClicked) {
    // _gateModel is read when the click comes, so Init subscribes once and later Show calls need
    // no rewiring.
    _button->OnClick() += [this, onClicked = std::move(onClicked)] { onClicked(_gateModel); };
}

void PickGateCardUIView::Show(const PickGateCardUIViewModel& model) {
    _gateModel = model.GateModel;
    _priceText->text = model.PriceText;
    const int size = _gateModel ? _gateModel->Size() : 0;
    if (_gateModel) _iconImage->SetSprite(_gateModel->Icon());
    // A gate of size 2 lights the first two tiles; with no gate, size is 0 and all go dark.
    for (std::size_t i = 0; i < _tiles.size(); ++i) _tiles[i]->SetActive(static_cast<int>(i) < size);
    View::Show();
}

void PickGateCardUIView::HandleFlowChanged(float flow, int price, bool canAfford) {
    _loaderImage->SetEnabled(!canAfford);
    // Being unaffordable means price exceeds flow, so for a flow of zero or more the fraction
    // stays below 1: flow 3 at price 4 fills 0.75.
    if (!canAfford) _loaderImage->SetFillAmount(flow / static_cast<float>(price));
}

}  // namespace Vosk::UI::Runtime
