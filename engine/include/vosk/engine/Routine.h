#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace Vosk::Engine {

// What a routine waits for when it yields.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};

// A multi-frame routine: a coroutine that runs a step per frame and may wait a
// frame (`co_yield NextFrame{}`) or some scaled seconds (`co_yield WaitForSeconds{0.5f}`).
class Routine {
public:
    struct promise_type {
        float waitSeconds = 0.0f;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(NextFrame) noexcept {
            waitSeconds = 0.0f;
            return {};
        }
        std::suspend_always yield_value(WaitForSeconds wait) noexcept {
            waitSeconds = wait.seconds;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !_handle || _handle.done(); }
    // Runs to the next yield; returns the seconds it now waits.
    float Resume() {
        if (Done()) return 0.0f;
        _handle.resume();
        return _handle.promise().waitSeconds;
    }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    std::coroutine_handle<promise_type> _handle;
};

}  // namespace Vosk::Engine
