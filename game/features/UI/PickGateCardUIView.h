#pragma once
#include <functional>
#include <vector>

#include "core/Components/View.h"

namespace Vosk::Core::Runtime {
class ClickDownButtonUIView;
class VoskImage;
}  // namespace Vosk::Core::Runtime
namespace Vosk::Engine {
class GameObject;
}
namespace Vosk::Engine::UI {
class Image;
class Text;
}  // namespace Vosk::Engine::UI
namespace Vosk::Gates::Runtime {
class GateModel;
}

namespace Vosk::UI::Runtime {

class PickGateCardUIViewModel;
class PickGateCardUIViewSettings;

// The gate face of a hand card: the gate's icon, price and width in cells.
class PickGateCardUIView : public Core::Runtime::View {
public:
    Core::Runtime::ClickDownButtonUIView* _button = nullptr;
    Engine::UI::Text* _priceText = nullptr;
    Core::Runtime::VoskImage* _iconImage = nullptr;
    // One per cell a gate can span.
    std::vector<Engine::GameObject*> _tiles;
    // Fills up as flow approaches the price.
    Engine::UI::Image* _loaderImage = nullptr;

    static void InitStatic(const PickGateCardUIViewSettings* settings) { _settings = settings; }
    static const PickGateCardUIViewSettings* Settings() { return _settings; }

    // `onClicked` gets the face's gate the moment a finger lands on it.
    void Init(std::function<void(Gates::Runtime::GateModel*)> onClicked);
    // The view's own Show stays callable beside the one that fills it from a model.
    using Core::Runtime::View::Show;
    void Show(const PickGateCardUIViewModel& model);
    void HandleFlowChanged(float flow, int price, bool canAfford);

    Gates::Runtime::GateModel* GateModel() const { return _gateModel; }

private:
    static inline const PickGateCardUIViewSettings* _settings = nullptr;
    Gates::Runtime::GateModel* _gateModel = nullptr;
};

}  // namespace Vosk::UI::Runtime
