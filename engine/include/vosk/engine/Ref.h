#pragma once
#include <memory>

namespace Vosk::Engine {

// Shared by an object and every handle to it; flips to dead when the object is
// destroyed, before its memory goes at the end of the frame.
struct ObjectLife {
    bool alive = true;
};

// A weak handle to a scene object or component: false once the object is
// destroyed ("the view still exists").
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* object) : _ptr(object), _life(object ? object->Life() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : _ptr(other.Raw()), _life(other.LifeToken()) {}

    explicit operator bool() const { return _ptr && _life && _life->alive; }
    T* Get() const { return *this ? _ptr : nullptr; }
    T* operator->() const { return _ptr; }
    T& operator*() const { return *_ptr; }

    T* Raw() const { return _ptr; }
    const std::shared_ptr<ObjectLife>& LifeToken() const { return _life; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._ptr == b._ptr; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<ObjectLife> _life;
};

}  // namespace Vosk::Engine
