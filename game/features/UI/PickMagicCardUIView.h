#pragma once
#include <functional>

#include "core/Components/View.h"

namespace Vosk::Core::Runtime {
class ClickDownButtonUIView;
class VoskImage;
}  // namespace Vosk::Core::Runtime
namespace Vosk::Engine::UI {
class Image;
class Text;
}  // namespace Vosk::Engine::UI
namespace Vosk::Magic::Runtime {
class MagicModel;
}

namespace Vosk::UI::Runtime {

class PickMagicCardUIViewModel;

// The magic face of a hand card: the spell's icon on its background and its price.
class PickMagicCardUIView : public Core::Runtime::View {
public:
    Core::Runtime::ClickDownButtonUIView* _button = nullptr;
    Engine::UI::Text* _priceText = nullptr;
    Core::Runtime::VoskImage* _backgroundImage = nullptr;
    Core::Runtime::VoskImage* _iconImage = nullptr;
    Engine::UI::Image* _loaderImage = nullptr;

    void Init(std::function<void(Magic::Runtime::MagicModel*)> onClicked);
    // The view's own Show stays callable beside the one that fills it from a model.
    using Core::Runtime::View::Show;
    void Show(const PickMagicCardUIViewModel& model);
    void HandleFlowChanged(float flow, int price, bool canAfford);

    Magic::Runtime::MagicModel* MagicModel() const { return _magicModel; }

private:
    Magic::Runtime::MagicModel* _magicModel = nullptr;
};

}  // namespace Vosk::UI::Runtime
