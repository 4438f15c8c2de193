#pragma once
#include <cstdint>
#include <vector>

#include "StepShape.h"

namespace Vosk::Engine {

class Collider;
class GameObject;

// Remembers which pairs touched in the last step and turns this step's pairs
// into enter, stay and exit notices. Each step's notices are collected first
// and delivered together, in the order the pairs were found, once every body
// is in its final place.
class ContactTracker {
public:
    // Room for `contacts` contacts, so steps with as many never allocate.
    void Reserve(std::size_t contacts);
    void BeginStep();
    // A pair touching in this step, the lower serial first, with the slots
    // their colliders hold (a step's shapes stand in slot order).
    void Report(const StepShape& a, int slotA, const StepShape& b, int slotB, bool trigger);
    // `slots` is the number of collider slots of the step.
    void EndStep(std::size_t slots);
    void Deliver();
    // Ends every contact of the collider that held `slot` in the last step
    // and is leaving the world, with trigger exits delivered at once (unless
    // `notify` is false): its memory may be gone by the next step. Costs only
    // the collider's own contacts, so a crowd can leave in one frame.
    void Forget(int slot, bool notify);

private:
    enum class Notice { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Contact {
        Collider* a;
        Collider* b;
        std::uint32_t registrationA;
        std::uint32_t registrationB;
        std::uint64_t key;
        std::int32_t slotA;
        std::int32_t slotB;
        bool trigger;
        bool alive;
        // Its enter notice has gone out, so its end is worth an exit notice.
        bool announced;
    };
    struct Event {
        Notice notice;
        Contact contact;
        std::size_t index;  // of the contact in this step's list
    };

    static bool IsCurrent(const Contact& contact);
    static void Send(Notice notice, const Contact& contact);
    static void Notify(Notice notice, Collider& self, Collider& other);
    static void NotifyObject(Notice notice, GameObject& object, Collider& other);
    void BuildIndex();
    void BuildSlotRows(std::size_t slots);
    int Find(std::uint64_t key) const;

    std::vector<Contact> _contacts;
    std::vector<Contact> _next;
    std::vector<char> _seen;
    std::vector<std::int32_t> _index;
    std::uint64_t _indexMask = 0;
    std::vector<Event> _events;
    // The last step's contacts of each slot, in contact order (compressed rows).
    std::vector<std::uint32_t> _slotStart;
    std::vector<std::uint32_t> _slotContacts;
};

}  // namespace Vosk::Engine
