#pragma once
#include "features/Cards/CardType.h"
#include "features/Magic/Effects/MagicEffect.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Magic::Runtime {

class DropMagicView;

// The cards that act at once, at the frame of the release: the drop point only decides
// whether the card is used.
class DropMagicEffect : public MagicEffect {
public:
    void Execute(bool isPlayerPerforming) override;
    void Tick(float deltaTime, float unscaledDeltaTime) override;
    void Destroy() override;

protected:
    // Reports the card's values to its own callback.
    virtual void Perform(bool isPlayerPerforming) = 0;
    // The side the card may be dropped on.
    virtual Cards::Runtime::CardType DropCardType() const { return Cards::Runtime::CardType::DRAG_DROP; }

private:
    void Fire(bool isPlayerPerforming);

    Engine::Ref<DropMagicView> _dropView;
};

}  // namespace Vosk::Magic::Runtime
