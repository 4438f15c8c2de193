/*
 * Checks the order in which TickService calls the objects on its two static lists, and what
 * happens when a list changes during the walk. Recorders write every call into a vector owned by
 * the test, which is then compared as a whole. Because the lists outlast a test, a recorder takes
 * itself off them when destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DependencyInjection/ILateTickable.h"
#include "core/DependencyInjection/ITickable.h"
#include "core/DependencyInjection/TickService.h"

using Vosk::Core::Runtime::ILateTickable;
using Vosk::Core::Runtime::ITickable;
using Vosk::Core::Runtime::TickService;

namespace {
class Recorder : public ITickable, public ILateTickable {
public:
    Recorder(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    // The lists outlive every case, and the next case's frame would tick a
    // recorder left on them. No case lists one more than twice.
    ~Recorder() override {
        // One call removes one entry and a call for an absent object does nothing, so two rounds
        // also suit recorders listed once or never.
        for (int i = 0; i < 2; ++i) {
            TickService::UnregisterTickable(this);
            TickService::UnregisterLateTickable(this);
        }
    }
    std::function<void()> onTick;

    void Tick(float deltaTime, float unscaledDeltaTime) override {
        // Three characters are enough for times below ten: "0.500000" becomes "0.5".
        _calls.push_back(_name + ":" + std::to_string(deltaTime).substr(0, 3) + "/" +
                         std::to_string(unscaledDeltaTime).substr(0, 3));
        // Runs after the recording, so an entry that unregisters itself here still shows its last
        // tick.
        if (onTick) onTick();
    }
    void LateTick(float, float) override { _calls.push_back(_name + ":late"); }

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

using Calls = std::vector<std::string>;
}  // namespace

TEST(TickService, TicksInRegistrationOrderThenLateTickablesWithBothFrameTimes) {
    Calls calls;
    Recorder a("a", calls), b("b", calls);
    TickService::RegisterTickable(&b);
    TickService::RegisterTickable(&a);
    TickService::RegisterLateTickable(&a);
    // Two different times, so that swapped arguments would show in the text.
    TickService::Tick(0.5f, 1.0f);
    EXPECT_EQ(calls, (Calls{"b:0.5/1.0", "a:0.5/1.0", "a:late"}));
}

TEST(TickService, ObjectRegisteredTwiceTicksTwiceUntilUnregisteredTwice) {
    Calls calls;
    Recorder a("a", calls), b("b", calls);
    TickService::RegisterTickable(&a);
    TickService::RegisterTickable(&b);
    TickService::RegisterTickable(&a);

    TickService::Tick(0.1f, 0.1f);
    EXPECT_EQ(calls, (Calls{"a:0.1/0.1", "b:0.1/0.1", "a:0.1/0.1"}));

    calls.clear();
    TickService::UnregisterTickable(&a);  // the first occurrence goes
    TickService::Tick(0.1f, 0.1f);
    EXPECT_EQ(calls, (Calls{"b:0.1/0.1", "a:0.1/0.1"}));

    calls.clear();
    TickService::UnregisterTickable(&a);
    TickService::UnregisterTickable(&a);  // absent now: nothing happens
    TickService::Tick(0.1f, 0.1f);
    EXPECT_EQ(calls, (Calls{"b:0.1/0.1"}));
}

TEST(TickService, EntryThatLeavesDuringItsTickMakesTheNextOneWaitAFrame) {
    Calls calls;
    Recorder a("a", calls), b("b", calls), c("c", calls);
    a.onTick = [&] { TickService::UnregisterTickable(&a); };
    TickService::RegisterTickable(&a);
    TickService::RegisterTickable(&b);
    TickService::RegisterTickable(&c);

    TickService::Tick(0.1f, 0.1f);
    // When a leaves slot 0, b moves into it while the walk goes on to slot 1, which now holds c. b
    // is passed over once and ticks again in the next frame.
    EXPECT_EQ(calls, (Calls{"a:0.1/0.1", "c:0.1/0.1"}));

    calls.clear();
    TickService::Tick(0.1f, 0.1f);
    EXPECT_EQ(calls, (Calls{"b:0.1/0.1", "c:0.1/0.1"}));
}

TEST(TickService, EntryRegisteredDuringTheWalkTicksInTheSameFrame) {
    Calls calls;
    Recorder a("a", calls), b("b", calls);
    a.onTick = [&] {
        TickService::RegisterTickable(&b);
        a.onTick = nullptr;
    };
    TickService::RegisterTickable(&a);
    TickService::Tick(0.1f, 0.1f);
    // b is added behind a, and the walk goes on to the list's current end, so it still reaches b.
    EXPECT_EQ(calls, (Calls{"a:0.1/0.1", "b:0.1/0.1"}));
}
