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
//
// A solid pair only ever says that it began. Where nobody on either side can
// hear that (a crowd of units pushing each other), the pair is not followed:
// the step keeps its shapes and those pairs instead, so a collider that starts
// to hear, between two steps or in the middle of a delivery, is told exactly
// what it would have been told had every pair been followed.
class ContactTracker {
public:
    // Room for `contacts` contacts and `colliders` slots, so steps with as
    // many never allocate.
    void Reserve(std::size_t contacts, std::size_t colliders);
    // Before the step's shapes are written: `shapes` then holds the last step's
    // records, which are kept here and swapped for older ones. `newSlot` maps
    // the last step's slots to this step's when the colliders were packed.
    void StartStep(std::vector<StepShape>& shapes, const std::vector<int>* newSlot, std::size_t slots);
    // Per slot of this step, written with the shapes: solid, and nothing on
    // the collider's objects hears a collision.
    std::vector<char>& Unheard() { return _unheard; }
    static bool IsUnheard(const Collider& collider);
    // A component was added to an object some notice had found silent, or a
    // registered collider took another body: somebody may hear more now.
    static void HearingMayGrow() { ++_hearingChanges; }
    // This step's contacts among the candidate pairs of its shapes (which
    // stand in slot order). Triggers count from the moment they touch; solid
    // pairs stay in contact within `contactOffset`, so bodies resting against
    // each other after a separation do not leave and re-enter every step.
    // Both lists must stay as they are until the step's delivery is over.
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
        // Where the pair stands among the step's candidates.
        std::uint32_t candidate;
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
    void Report(const StepShape& a, int slotA, const StepShape& b, int slotB, bool trigger, std::uint32_t candidate);
    // `slots` is the number of collider slots of the step.
    void EndStep(std::size_t slots);
    int Guess(std::uint64_t key);
    void Settle();
    // Indexes the last step's live contacts that no pair of this step took.
    void BuildIndex();
    int Find(std::uint64_t key) const;
    void BuildSlotRows();
    bool IsLive(const Contact& contact) const;
    // Whether this step's slots held a solid pair in the last step that was
    // not followed and touched.
    bool TouchedUnheard(int slotA, int slotB);
    // Whether the solid pair of this step's slots touched in the last step.
    bool TouchedLastStep(std::uint64_t key, int slotA, int slotB);
    // After a notice during which somebody may have started to hear: the
    // pairs not followed in this step that now have a listener get the
    // collision notices they are owed, where they stand among the rest.
    void CatchUp(std::size_t delivered);

    static inline std::uint32_t _hearingChanges = 0;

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

    // This step's solid pairs nobody hears, as keys of their slots (lower
    // first), and the same of the last step with its shapes, flags, contact
    // offset and where its slots went.
    std::vector<char> _unheard;
    std::vector<std::uint64_t> _unheardPairs;
    std::vector<char> _lastUnheard;
    std::vector<std::uint64_t> _lastUnheardPairs;
    bool _lastPairsSorted = false;
    std::vector<StepShape> _lastShapes;
    float _lastOffset = 0.0f;
    std::vector<int> _lastSlot;
    // The last step's `_left` as this step's detection saw it.
    std::vector<char> _lastLeft;
    // Kept for the delivery, which may have to go back to them.
    const std::vector<StepShape>* _stepShapes = nullptr;
    const std::vector<StepPair>* _stepCandidates = nullptr;
    float _stepOffset = 0.0f;
    std::uint32_t _hearingSeen = 0;
    // Per slot: 1 once an unheard collider was found to hear in this delivery.
    std::vector<char> _nowHeard;
    bool _nowHeardDirty = false;
    std::vector<Event> _caughtUp;
    std::vector<Event> _merged;
};

}  // namespace Vosk::Engine
