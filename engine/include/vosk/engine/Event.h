#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace Vosk::Engine {

// A multicast callback property. Handlers run in the order they were added;
// raising an empty event does nothing. `+=` returns a token for `-=`, because
// std::function values cannot be compared the way delegates can.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::size_t;

    Token operator+=(Handler handler) {
        const Token token = ++_lastToken;
        _entries.push_back({token, std::move(handler)});
        return token;
    }

    void operator-=(Token token) {
        for (auto& entry : _entries) {
            if (entry.token == token && entry.handler) {
                entry.handler = nullptr;
                ++_removed;
                break;
            }
        }
        Compact();
    }

    explicit operator bool() const { return _entries.size() > _removed; }
    std::size_t Count() const { return _entries.size() - _removed; }

    void Clear() {
        if (_raising > 0) {
            for (auto& entry : _entries) entry.handler = nullptr;
            _removed = _entries.size();
        } else {
            _entries.clear();
            _removed = 0;
        }
    }

    // Handlers added while raising wait for the next raise, as with a delegate's
    // fixed invocation list; handlers removed while raising are skipped.
    void operator()(Args... args) {
        const std::size_t count = _entries.size();
        ++_raising;
        for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
            if (_entries[i].handler) _entries[i].handler(args...);
        }
        --_raising;
        Compact();
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };

    void Compact() {
        if (_raising > 0 || _removed == 0) return;
        std::erase_if(_entries, [](const Entry& e) { return !e.handler; });
        _removed = 0;
    }

    // A deque keeps references to running handlers valid while others are added.
    std::deque<Entry> _entries;
    std::size_t _removed = 0;
    int _raising = 0;
    Token _lastToken = 0;
};

}  // namespace Vosk::Engine
