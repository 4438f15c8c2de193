#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "vosk/engine/Bounds.h"
#include "vosk/engine/ColliderShape.h"
#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {

class Rigidbody;

// A volume the physics step sees while the collider is enabled and its object
// active. A solid collider pushes dynamic bodies out; a trigger only reports
// who is inside. Its body is the nearest Rigidbody on its object or a parent,
// looked up when the collider is switched on or a Rigidbody is added above
// it (a collider moved under another body's object finds it when next
// switched on).
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;

    // Where the collider is now, read from its transform at the call.
    virtual ColliderShape WorldShape() const = 0;
    Vosk::Engine::Bounds Bounds() const { return WorldShape().GetBounds(); }
    // The point of the collider nearest to `position`; the position itself when inside.
    glm::vec3 ClosestPoint(const glm::vec3& position) const { return WorldShape().ClosestPoint(position); }

    Rigidbody* AttachedRigidbody() const { return _attachedRigidbody.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class Rigidbody;

    void FindAttachedRigidbody();

    Ref<Rigidbody> _attachedRigidbody;
    // Identity in the physics world: a stable serial for ordering and pair keys,
    // a slot while registered, and a count of registrations so a contact made
    // before the collider was switched off is never mistaken for a current one.
    std::uint32_t _serial = 0;
    std::uint32_t _registration = 0;
    int _slot = -1;
};

}  // namespace Vosk::Engine
