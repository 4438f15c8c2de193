#pragma once
#include <string>

#include "features/Cards/CardModel.h"
#include "features/Magic/Effects/MagicEffect.h"

namespace Vosk::Magic::Runtime {

// A magic card. Its price is its effect's, so the two can never disagree.
class MagicModel : public Cards::Runtime::CardModel {
public:
    int Price() const override { return _magicEffect ? _magicEffect->Price() : 0; }
    Runtime::MagicEffect* MagicEffect() const { return _magicEffect; }
    // The sprite's name of the hand card's background.
    const std::string& BackgroundIcon() const { return _backgroundIcon; }
    bool IsPerformedOnPlayerArea() const { return _isPerformedOnPlayerArea; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    Runtime::MagicEffect* _magicEffect = nullptr;
    std::string _backgroundIcon;
    bool _isPerformedOnPlayerArea = false;
};

}  // namespace Vosk::Magic::Runtime
