#pragma once
#include <memory>
#include <string>

#include "vosk/engine/Ref.h"

namespace Vosk::Engine {

// Base of everything the scene owns: game objects and their components.
class Object {
public:
    Object() : _life(std::make_shared<ObjectLife>()) {}
    virtual ~Object() { _life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

protected:
    void MarkDead() { _life->alive = false; }

private:
    std::shared_ptr<ObjectLife> _life;
};

}  // namespace Vosk::Engine
