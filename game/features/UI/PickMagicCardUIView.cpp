/*
 * Shows a magic card's icon, background and price, and reports a click with the card currently
 * shown.
 */
#include "features/UI/PickMagicCardUIView.h"

#include "core/Components/ClickDownButtonUIView.h"
#include "core/Components/VoskImage.h"
#include "features/Magic/MagicModel.h"
#include "features/UI/PickMagicCardUIViewModel.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI::Runtime {

void PickMagicCardUIView::Init(std::function<void(Magic::Runtime::MagicModel*)> onClicked) {
    // Each call adds a handler, so a second Init would make one click report twice.
    _button->OnClick() += [this, onClicked = std::move(onClicked)] { onClicked(_magicModel); };
}

void PickMagicCardUIView::Show(const PickMagicCardUIViewModel& model) {
    _magicModel = model.MagicModel;
    _priceText->text = model.PriceText;
    // Unlike the gate face, this one needs a model: a null MagicModel would be dereferenced here.
    _iconImage->SetSprite(_magicModel->Icon());
    _backgroundImage->SetSprite(_magicModel->BackgroundIcon());
    View::Show();
}

void PickMagicCardUIView::HandleFlowChanged(float flow, int price, bool canAfford) {
    _loaderImage->SetEnabled(!canAfford);
    // The loader shows the share of the price already gathered, so flow 2 at price 8 fills a
    // quarter.
    if (!canAfford) _loaderImage->SetFillAmount(flow / static_cast<float>(price));
}

}  // namespace Vosk::UI::Runtime
