#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigRecord.h"
#include "features/Cards/CardType.h"

namespace Vosk::Engine {
class Material;
}

namespace Vosk::UI::Runtime {

// How every hand slot looks as flow comes and goes, asset "CFG_PickCardUIViewSettings".
class PickCardUIViewSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // Seconds between a card being used and its replacement flying into the slot.
    float NewCardDelay() const { return _newCardDelay; }
    // The alpha of a card the player has picked up.
    float AlphaWhenSelected() const { return _alphaWhenSelected; }
    // The alpha of a card the flow cannot pay for.
    float AlphaWhenGrayscale() const { return _alphaWhenGrayscale; }
    const std::shared_ptr<const Engine::Material>& RegularMaterial() const { return _regularMaterial; }
    const std::shared_ptr<const Engine::Material>& GrayscaleMaterial() const { return _grayscaleMaterial; }
    // Sprite names, one per card type.
    const std::string& CardTypeIcon(Cards::Runtime::CardType type) const;

private:
    float _newCardDelay = 1.0f;
    float _alphaWhenSelected = 0.5f;
    float _alphaWhenGrayscale = 0.8f;
    std::shared_ptr<const Engine::Material> _regularMaterial;
    std::shared_ptr<const Engine::Material> _grayscaleMaterial;
    std::vector<std::string> _cardTypeIcons;
};

}  // namespace Vosk::UI::Runtime
