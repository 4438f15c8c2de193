#pragma once
#include <cstdint>
#include <vector>

#include "StepPair.h"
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
    // This step's contacts among the candidate pairs of its shapes (which
    // stand in slot order). Triggers count from the moment they touch; solid
    // pairs stay in contact within `contactOffset`, so bodies resting against
    // each other after a separation do not leave and re-enter every step.
    void Detect(const std::vector<StepShape>& shapes, const std::vector<StepPair>& candidates, float contactOffset);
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
        // Reported again in the step after its own.
        bool seen;
    };
    // The key beside the contact's place, so a probe reads one entry.
    struct IndexEntry {
        std::uint64_t key;
        std::int32_t contact;
    };
    struct Event {
        Notice notice;
        Contact contact;
        std::size_t index;  // of the contact in this step's list
    };
    // A pair the guess missed: whether it carries on is settled at the end
    // of the step, against the last step's contacts no other pair took.
    struct Pending {
        std::uint32_t contact;  // in this step's list
        std::uint32_t event;
    };

    static bool IsCurrent(const Contact& contact);
    static void Send(Notice notice, const Contact& contact);
    static void Notify(Notice notice, Collider& self, Collider& other);
    static void NotifyObject(Notice notice, GameObject& object, Collider& other);
    void BeginStep();
    // A pair touching in this step, the lower serial first, with the slots
    // their colliders hold.
    void Report(const StepShape& a, int slotA, const StepShape& b, int slotB, bool trigger);
    // `slots` is the number of collider slots of the step.
    void EndStep(std::size_t slots);
    int Guess(std::uint64_t key);
    void Settle();
    // Indexes the last step's live contacts that no pair of this step took.
    void BuildIndex();
    int Find(std::uint64_t key) const;
    void BuildSlotRows();
    bool IsLive(const Contact& contact) const;

    std::vector<Contact> _contacts;
    std::vector<Contact> _next;
    std::vector<IndexEntry> _index;
    std::uint64_t _indexMask = 0;
    // Where the next pair is looked for: pairs come in much the order of the
    // step before, so most find their contact there without an index.
    std::size_t _guess = 0;
    std::vector<Pending> _pending;
    std::vector<std::uint32_t> _untaken;
    std::vector<Event> _events;
    // Where the trigger contacts stand in the step's list.
    std::vector<std::uint32_t> _triggers;
    std::vector<std::uint32_t> _nextTriggers;
    // The slots whose colliders left since the last step: their contacts are
    // over, so a crowd leaves without visiting each of its contacts.
    std::vector<char> _left;
    // The last step's trigger contacts of each slot, in contact order
    // (compressed rows), built at the first collider that leaves after the step.
    std::size_t _slots = 0;
    bool _slotRowsBuilt = false;
    std::vector<std::uint32_t> _slotStart;
    std::vector<std::uint32_t> _slotContacts;
};

}  // namespace Vosk::Engine
