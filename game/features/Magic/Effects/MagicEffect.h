#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Config/ConfigRecord.h"
#include "core/DependencyInjection/ITickable.h"

namespace Vosk::Core::Runtime {
class RecordReader;
}
namespace Vosk::Engine {
class Camera;
}

namespace Vosk::Magic::Runtime {

// The work of one magic card. One effect record per definition, shared by every use of
// the card, the player's and the opponent's. For the player it runs the drag: it pays when
// the card is picked up, follows the finger, and on release fires or gives the price back.
// For the opponent it fires at once. It never touches units or flow itself: it reports to
// the callbacks the magic service gives it.
class MagicEffect : public Core::Runtime::ConfigRecord, public Core::Runtime::ITickable {
public:
    struct Casts {
        int player = 0;
        int enemy = 0;
    };

    ~MagicEffect() override;

    static void InitStatic(const Engine::Camera* mainCamera, std::function<void(float)> spendFlow,
                           std::function<void()> onMagicPerformed,
                           std::function<void(float)> onFailedToPerformMagic);
    // The effects the player is dragging.
    static const std::vector<MagicEffect*>& ActiveEffects();
    // Ends every drag, newest first, without refunds.
    static void DestroyAll();

    // Flow cost.
    int Price() const { return _price; }
    // True for the player's card: starts the drag. False for the opponent's: fires at once.
    virtual void Execute(bool isPlayerPerforming) = 0;
    // Ends the player's drag without a refund.
    virtual void Destroy() = 0;

    // Casts that fired or started so far, per side; for the run's report.
    const Casts& CastCounts() const { return _casts; }

protected:
    void ReadPrice(Core::Runtime::RecordReader& reader);

    // Pay and join the tick: the first steps of every player drag.
    void StartDrag();
    void JoinActiveEffects();
    void StopTicking();
    void LeaveActiveEffects();
    void CountCast(bool isPlayerPerforming);

    // The ground point under the finger.
    static glm::vec3 PointUnderFinger();
    static bool WasReleased();
    static void ReportPerformed();
    static void ReportFailed(float amount);

private:
    int _price = 0;
    Casts _casts;
};

}  // namespace Vosk::Magic::Runtime
