#include "core/VoskRoutines/VoskRoutineRunner.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Vosk::Core::Runtime {
namespace {
// First-in first-out queue of free timers over a ring that always has room
// for every timer, so pushing and popping never allocate.
class TimerQueue {
public:
    // Unrolls the ring so the oldest timer lands in slot 0: with head 8 and 4 entries in a ring of
    // 10, slots 8, 9, 0 and 1 become 0 to 3. The capacity must not be below the current count.
    void Grow(std::size_t capacity) {
        std::vector<VoskTimer*> ring(capacity);
        for (std::size_t i = 0; i < _count; ++i) ring[i] = _ring[(_head + i) % _ring.size()];
        _ring = std::move(ring);
        _head = 0;
    }
    void Push(VoskTimer* timer) {
        _ring[(_head + _count) % _ring.size()] = timer;
        ++_count;
    }
    // Needs a queue that is not empty; Run grows the pool first.
    VoskTimer* Pop() {
        VoskTimer* timer = _ring[_head];
        _head = (_head + 1) % _ring.size();
        --_count;
        return timer;
    }
    bool Empty() const { return _count == 0; }
    std::size_t Count() const { return _count; }

private:
    std::vector<VoskTimer*> _ring;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

struct RunnerState {
    std::vector<std::unique_ptr<VoskTimer>> allTimers;
    TimerQueue timersPool;
    std::vector<VoskTimer*> runningTimers;
};

RunnerState& S() {
    static RunnerState state;
    return state;
}

void AddTimers(int count) {
    RunnerState& s = S();
    const std::size_t total = s.allTimers.size() + static_cast<std::size_t>(count);
    s.timersPool.Grow(total);
    // All timers can be listed at once, so room for all of them keeps the push_back in Run from
    // allocating.
    s.runningTimers.reserve(total);
    for (int i = 0; i < count; ++i) {
        s.allTimers.push_back(std::make_unique<VoskTimer>());
        s.timersPool.Push(s.allTimers.back().get());
    }
}

// The timer's place in the running list is emptied, not erased: a walk that
// recycles many timers (every blink of a crowd a blast ended) closes the gaps
// once at its end instead of shifting the list behind each one.
void Recycle(std::size_t index) {
    RunnerState& s = S();
    VoskTimer* timer = s.runningTimers[index];
    s.runningTimers[index] = nullptr;
    timer->Release();
    s.timersPool.Push(timer);
}
}  // namespace

void VoskRoutineRunner::Init() { AddTimers(INITIAL_POOL_SIZE); }
void VoskRoutineRunner::IncreasePoolSize() { AddTimers(POOL_BATCH_SIZE); }

VoskTimer* VoskRoutineRunner::Run(const void* owner, float time, std::function<void(float)> everyFrameAction,
                                  std::function<void()> endAction, float currentTime) {
    if (S().timersPool.Empty()) IncreasePoolSize();
    VoskTimer* timer = S().timersPool.Pop();
    timer->Run(owner, time, currentTime, std::move(everyFrameAction), std::move(endAction));
    S().runningTimers.push_back(timer);
    return timer;
}

void VoskRoutineRunner::Tick(float deltaTime) {
    // The range is fixed before the walk: timers started from callbacks are
    // appended behind it and first advance next frame. Callbacks on the way
    // see the places recycled so far empty.
    bool recycled = false;
    for (std::size_t i = S().runningTimers.size(); i-- > 0;) {
        VoskTimer* timer = S().runningTimers[i];
        if (!timer) continue;
        if (timer->IsRunning()) {
            timer->Tick(deltaTime);
        } else {
            Recycle(i);
            recycled = true;
        }
    }
    if (recycled) std::erase(S().runningTimers, nullptr);
}

void VoskRoutineRunner::ForceStopAll() {
    for (VoskTimer* timer : S().runningTimers) {
        if (timer) timer->ForceStop();
    }
}

void VoskRoutineRunner::StopAllOf(const void* owner) {
    for (VoskTimer* timer : S().runningTimers) {
        if (timer) timer->Stop(owner);
    }
}

int VoskRoutineRunner::PooledCount() { return static_cast<int>(S().timersPool.Count()); }

int VoskRoutineRunner::RunningCount() {
    int running = 0;
    for (const VoskTimer* timer : S().runningTimers) running += timer && timer->IsRunning() ? 1 : 0;
    return running;
}

}  // namespace Vosk::Core::Runtime
