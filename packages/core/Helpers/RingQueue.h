#pragma once
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace Vosk::Core::Runtime {

// A first-in first-out queue on one growing buffer. Pools use it instead of a
// deque because taking and returning objects in play must not allocate once
// the buffer has reached the largest size the pool has needed.
template <class T>
class RingQueue {
public:
    bool Empty() const { return _count == 0; }
    std::size_t Count() const { return _count; }

    // Values move in and out, so a free slot holds nothing: a pool of handles
    // then never touches the shared count of a handle it gave away long ago.
    void Enqueue(T value) {
        if (_count == _buffer.size()) Grow();
        _buffer[(_head + _count) % _buffer.size()] = std::move(value);
        ++_count;
    }

    T Dequeue() {
        assert(_count > 0);
        T value = std::move(_buffer[_head]);
        _head = (_head + 1) % _buffer.size();
        --_count;
        return value;
    }

    // Room for `capacity` entries, so that a pool which knows how many objects it has
    // made never grows while they come back.
    void Reserve(std::size_t capacity) {
        while (_buffer.size() < capacity) Grow();
    }

    // The i-th oldest entry.
    const T& operator[](std::size_t i) const { return _buffer[(_head + i) % _buffer.size()]; }

private:
    void Grow() {
        std::vector<T> grown(_buffer.empty() ? 16 : _buffer.size() * 2);
        for (std::size_t i = 0; i < _count; ++i) grown[i] = std::move(_buffer[(_head + i) % _buffer.size()]);
        _buffer.swap(grown);
        _head = 0;
    }

    std::vector<T> _buffer;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

}  // namespace Vosk::Core::Runtime
