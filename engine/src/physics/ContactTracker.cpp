#include "ContactTracker.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "ShapeContact.h"
#include "vosk/engine/Collider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Rigidbody.h"

namespace Vosk::Engine {
namespace {

std::uint64_t Hash(std::uint64_t key) { return key * 0x9E3779B97F4A7C15ull; }

// How far past the guess a pair is looked for before it is held back:
// far enough to step over the few contacts that ended beside it.
constexpr std::size_t GUESS_REACH = 4;

// Marks a held notice that turned out to have nothing to say.
constexpr std::size_t DROPPED = ~std::size_t{0};

// How many pairs ahead the detection fetches both shapes: a crowd's pairs
// hop over the shape list, so the misses overlap instead of queueing.
constexpr std::size_t PREFETCH_AHEAD = 8;

void Prefetch(const StepShape& shape) {
    const char* start = reinterpret_cast<const char*>(&shape);
    __builtin_prefetch(start);
    __builtin_prefetch(start + sizeof(StepShape) - 1);
}

constexpr std::uint8_t COLLISION_ENTER_BIT = 1u << 3;

// Either way round, so a pair has one whatever order the search gave it.
std::uint64_t SlotKey(int a, int b) {
    const auto low = static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(a, b)));
    const auto high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::max(a, b)));
    return (low << 32) | high;
}

}  // namespace

void ContactTracker::Reserve(std::size_t contacts, std::size_t colliders) {
    _unheardPairs.reserve(contacts);
    _lastUnheardPairs.reserve(contacts);
    _unheard.reserve(colliders);
    _lastUnheard.reserve(colliders);
    _lastShapes.reserve(colliders);
    _lastSlot.reserve(colliders);
    _left.reserve(colliders);
    _lastLeft.reserve(colliders);
    _contacts.reserve(contacts);
    _next.reserve(contacts);
    _pending.reserve(contacts);
    _untaken.reserve(contacts);
    _events.reserve(contacts);
    _index.reserve(contacts * 4);
    _slotContacts.reserve(contacts * 2);
    _triggers.reserve(contacts);
    _nextTriggers.reserve(contacts);
}

void ContactTracker::StartStep(std::vector<StepShape>& shapes, const std::vector<int>* newSlot, std::size_t slots) {
    // The last step's records are kept; the ones kept before are written over.
    _lastShapes.swap(shapes);
    _lastUnheard.swap(_unheard);
    _lastUnheardPairs.swap(_unheardPairs);
    _lastPairsSorted = false;
    _lastOffset = _stepOffset;
    _stepShapes = nullptr;
    _stepCandidates = nullptr;
    const std::size_t last = _lastShapes.size();
    _lastSlot.assign(slots, -1);
    if (newSlot) {
        for (std::size_t s = 0; s < std::min(last, newSlot->size()); ++s) {
            if ((*newSlot)[s] >= 0) _lastSlot[static_cast<std::size_t>((*newSlot)[s])] = static_cast<int>(s);
        }
    } else {
        for (std::size_t s = 0; s < std::min(last, slots); ++s) _lastSlot[s] = static_cast<int>(s);
    }
    _unheard.resize(slots);
}

// A notice reaches the collider's object and its body's, and an object some
// notice found silent stays silent until a component is added to it.
bool ContactTracker::IsUnheard(const Collider& collider) {
    if (collider.isTrigger) return false;
    const GameObject& object = collider.gameObject();
    if (!(object._silentNotices & COLLISION_ENTER_BIT)) return false;
    const Rigidbody* body = collider.AttachedRigidbody();
    return !body || &body->gameObject() == &object || (body->gameObject()._silentNotices & COLLISION_ENTER_BIT);
}

// Pairs come from the search in no order of serials; the lower goes first so
// each pair has one key.
void ContactTracker::Detect(const std::vector<StepShape>& shapes, const std::vector<StepPair>& candidates,
                            float contactOffset) {
    BeginStep();
    assert(_unheard.size() == shapes.size());
    _stepShapes = &shapes;
    _stepCandidates = &candidates;
    _stepOffset = contactOffset;
    if (_nowHeardDirty) {
        std::fill(_nowHeard.begin(), _nowHeard.end(), 0);
        _nowHeardDirty = false;
    }
    _unheardPairs.clear();
    const char* unheard = _unheard.data();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i + PREFETCH_AHEAD < candidates.size()) {
            const StepPair ahead = candidates[i + PREFETCH_AHEAD];
            if (!(unheard[ahead.a] && unheard[ahead.b])) {
                Prefetch(shapes[static_cast<std::size_t>(ahead.a)]);
                Prefetch(shapes[static_cast<std::size_t>(ahead.b)]);
            }
        }
        StepPair pair = candidates[i];
        if (unheard[pair.a] && unheard[pair.b]) {
            _unheardPairs.push_back(SlotKey(pair.a, pair.b));
            continue;
        }
        if (shapes[static_cast<std::size_t>(pair.b)].serial < shapes[static_cast<std::size_t>(pair.a)].serial) {
            std::swap(pair.a, pair.b);
        }
        const StepShape& a = shapes[static_cast<std::size_t>(pair.a)];
        const StepShape& b = shapes[static_cast<std::size_t>(pair.b)];
        const bool trigger = a.trigger || b.trigger;
        if (ShapeContact::SeparationBetween(a.shape, b.shape) > (trigger ? 0.0f : contactOffset)) continue;
        Report(a, pair.a, b, pair.b, trigger, static_cast<std::uint32_t>(i));
    }
    EndStep(shapes.size());
}

void ContactTracker::BeginStep() {
    _guess = 0;
    _next.clear();
    _pending.clear();
    _nextTriggers.clear();
    _events.clear();
}

// A pair has at most one live contact, so a key found here is the one any
// search would find.
int ContactTracker::Guess(std::uint64_t key) {
    const std::size_t reach = std::min(_contacts.size(), _guess + GUESS_REACH);
    for (std::size_t i = _guess; i < reach; ++i) {
        if (_contacts[i].key != key || !IsLive(_contacts[i])) continue;
        _guess = i + 1;
        return static_cast<int>(i);
    }
    return -1;
}

void ContactTracker::Report(const StepShape& a, int slotA, const StepShape& b, int slotB, bool trigger,
                            std::uint32_t candidate) {
    const std::uint64_t key = (static_cast<std::uint64_t>(a.serial) << 32) | b.serial;
    assert(a.collider->_slot == slotA && b.collider->_slot == slotB);
    Contact contact{a.collider, b.collider, a.registration, b.registration, key, slotA, slotB, trigger, true, false,
                    false, candidate};
    const std::size_t index = _next.size();
    const int known = Guess(key);
    if (known < 0) {
        // Held in its place among the notices until it is known whether it carries on.
        _pending.push_back({static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(_events.size())});
        if (trigger) _nextTriggers.push_back(static_cast<std::uint32_t>(index));
        _next.push_back(contact);
        _events.push_back({Notice::CollisionEnter, contact, index});
        return;
    }
    // A pair that turned from trigger to solid or back is a new contact.
    Contact& old = _contacts[static_cast<std::size_t>(known)];
    const bool continues = old.trigger == trigger;
    if (continues) {
        old.seen = true;
        contact.announced = old.announced;
    }
    _next.push_back(contact);
    if (trigger) {
        _nextTriggers.push_back(static_cast<std::uint32_t>(index));
        _events.push_back({continues ? Notice::TriggerStay : Notice::TriggerEnter, contact, index});
    } else if (!continues) {
        _events.push_back({Notice::CollisionEnter, contact, index});
    }
}

// The pairs the guess missed, looked up among the last step's contacts no
// other pair took; a solid pair found carrying on has no notice to give.
void ContactTracker::Settle() {
    if (_pending.empty()) return;
    BuildIndex();
    bool dropped = false;
    for (const Pending& pending : _pending) {
        Contact& contact = _next[pending.contact];
        const int known = Find(contact.key);
        const bool continues = known >= 0
                                   ? _contacts[static_cast<std::size_t>(known)].trigger == contact.trigger
                                   : !contact.trigger && TouchedUnheard(contact.slotA, contact.slotB);
        if (continues && known >= 0) {
            Contact& old = _contacts[static_cast<std::size_t>(known)];
            old.seen = true;
            contact.announced = old.announced;
        }
        Event& event = _events[pending.event];
        event.contact = contact;
        if (contact.trigger) {
            event.notice = continues ? Notice::TriggerStay : Notice::TriggerEnter;
        } else if (continues) {
            event.index = DROPPED;
            dropped = true;
        }
    }
    if (dropped) std::erase_if(_events, [](const Event& event) { return event.index == DROPPED; });
}

// Open addressing over the last step's live contacts that no pair took yet.
void ContactTracker::BuildIndex() {
    _untaken.clear();
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        if (IsLive(_contacts[i]) && !_contacts[i].seen) _untaken.push_back(static_cast<std::uint32_t>(i));
    }
    std::size_t size = 16;
    while (size < _untaken.size() * 2) size *= 2;
    _index.assign(size, {0, -1});
    _indexMask = size - 1;
    for (const std::uint32_t i : _untaken) {
        std::uint64_t slot = Hash(_contacts[i].key) & _indexMask;
        while (_index[slot].contact >= 0) slot = (slot + 1) & _indexMask;
        _index[slot] = {_contacts[i].key, static_cast<std::int32_t>(i)};
    }
}

int ContactTracker::Find(std::uint64_t key) const {
    for (std::uint64_t slot = Hash(key) & _indexMask; _index[slot].contact >= 0; slot = (slot + 1) & _indexMask) {
        if (_index[slot].key == key) return _index[slot].contact;
    }
    return -1;
}

void ContactTracker::EndStep(std::size_t slots) {
    Settle();
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        const Contact& old = _contacts[i];
        if (old.alive && old.trigger && old.announced && !old.seen) _events.push_back({Notice::TriggerExit, old, i});
    }
    _contacts.swap(_next);
    _triggers.swap(_nextTriggers);
    _lastLeft.swap(_left);
    _left.assign(slots, 0);
    _slots = slots;
    _slotRowsBuilt = false;
}

bool ContactTracker::IsLive(const Contact& contact) const {
    return contact.alive && !_left[static_cast<std::size_t>(contact.slotA)] &&
           !_left[static_cast<std::size_t>(contact.slotB)];
}

// Only a collider that starts to hear ever asks, so the last step's pairs are
// sorted the first time one does.
bool ContactTracker::TouchedUnheard(int slotA, int slotB) {
    const int a = _lastSlot[static_cast<std::size_t>(slotA)];
    const int b = _lastSlot[static_cast<std::size_t>(slotB)];
    if (a < 0 || b < 0 || !_lastUnheard[static_cast<std::size_t>(a)] || !_lastUnheard[static_cast<std::size_t>(b)]) {
        return false;
    }
    if (!_lastPairsSorted) {
        std::sort(_lastUnheardPairs.begin(), _lastUnheardPairs.end());
        _lastPairsSorted = true;
    }
    if (!std::binary_search(_lastUnheardPairs.begin(), _lastUnheardPairs.end(), SlotKey(a, b))) return false;
    const StepShape* first = &_lastShapes[static_cast<std::size_t>(a)];
    const StepShape* second = &_lastShapes[static_cast<std::size_t>(b)];
    if (second->serial < first->serial) std::swap(first, second);
    return ShapeContact::SeparationBetween(first->shape, second->shape) <= _lastOffset;
}

// Asked during this step's delivery: the last step's followed contacts are
// then in `_next`, and `_lastLeft` says which of their slots had gone.
bool ContactTracker::TouchedLastStep(std::uint64_t key, int slotA, int slotB) {
    for (const Contact& old : _next) {
        if (old.key == key && !old.trigger && old.alive && !_lastLeft[static_cast<std::size_t>(old.slotA)] &&
            !_lastLeft[static_cast<std::size_t>(old.slotB)]) {
            return true;
        }
    }
    return TouchedUnheard(slotA, slotB);
}

void ContactTracker::CatchUp(std::size_t delivered) {
    _hearingSeen = _hearingChanges;
    if (!_stepShapes) return;
    const Event event = _events[delivered];
    // Exits come after every pair of the step: nothing is owed after one.
    if (event.notice == Notice::TriggerExit) return;
    const std::vector<StepShape>& shapes = *_stepShapes;
    const std::vector<StepPair>& candidates = *_stepCandidates;
    _nowHeard.resize(shapes.size());
    _nowHeardDirty = true;
    // 2 marks who started to hear during this notice, 1 who did before it.
    bool any = false;
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        if (!_unheard[s] || _nowHeard[s] || _left[s] || IsUnheard(*shapes[s].collider)) continue;
        _nowHeard[s] = 2;
        any = true;
    }
    if (!any) return;
    _caughtUp.clear();
    for (std::size_t i = event.contact.candidate + 1; i < candidates.size(); ++i) {
        StepPair pair = candidates[i];
        const auto a = static_cast<std::size_t>(pair.a);
        const auto b = static_cast<std::size_t>(pair.b);
        if (!_unheard[a] || !_unheard[b]) continue;
        if ((_nowHeard[a] != 2 && _nowHeard[b] != 2) || _nowHeard[a] == 1 || _nowHeard[b] == 1) continue;
        if (shapes[b].serial < shapes[a].serial) std::swap(pair.a, pair.b);
        const StepShape& first = shapes[static_cast<std::size_t>(pair.a)];
        const StepShape& second = shapes[static_cast<std::size_t>(pair.b)];
        if (ShapeContact::SeparationBetween(first.shape, second.shape) > _stepOffset) continue;
        const std::uint64_t key = (static_cast<std::uint64_t>(first.serial) << 32) | second.serial;
        if (TouchedLastStep(key, pair.a, pair.b)) continue;
        const Contact contact{first.collider, second.collider, first.registration, second.registration,
                              key,            pair.a,          pair.b,             false,
                              true,           false,           false,              static_cast<std::uint32_t>(i)};
        _caughtUp.push_back({Notice::CollisionEnter, contact, DROPPED});
    }
    for (char& heard : _nowHeard) heard = heard ? 1 : 0;
    if (_caughtUp.empty()) return;
    // The notices still to go stand in candidate order, the exits after them.
    const auto next = _events.begin() + static_cast<std::ptrdiff_t>(delivered) + 1;
    const auto exits = std::find_if(next, _events.end(), [](const Event& e) { return e.notice == Notice::TriggerExit; });
    _merged.clear();
    std::merge(next, exits, _caughtUp.begin(), _caughtUp.end(), std::back_inserter(_merged),
               [](const Event& x, const Event& y) { return x.contact.candidate < y.contact.candidate; });
    const auto at = _events.erase(next, exits);
    _events.insert(at, _merged.begin(), _merged.end());
}

// Counting sort of the trigger contacts by the slots of both colliders.
void ContactTracker::BuildSlotRows() {
    const std::size_t slots = _slots;
    _slotRowsBuilt = true;
    _slotStart.assign(slots + 2, 0);
    for (const std::uint32_t i : _triggers) {
        ++_slotStart[static_cast<std::size_t>(_contacts[i].slotA) + 2];
        ++_slotStart[static_cast<std::size_t>(_contacts[i].slotB) + 2];
    }
    for (std::size_t s = 2; s < _slotStart.size(); ++s) _slotStart[s] += _slotStart[s - 1];
    _slotContacts.resize(_triggers.size() * 2);
    for (const std::uint32_t i : _triggers) {
        _slotContacts[_slotStart[static_cast<std::size_t>(_contacts[i].slotA) + 1]++] = i;
        _slotContacts[_slotStart[static_cast<std::size_t>(_contacts[i].slotB) + 1]++] = i;
    }
}

void ContactTracker::Deliver() {
    // A handler may switch colliders off; Forget then ends their contacts, and
    // the notices still queued for them are dropped here.
    _hearingSeen = _hearingChanges;
    for (std::size_t i = 0; i < _events.size(); ++i) {
        const Event event = _events[i];
        if (!IsCurrent(event.contact)) continue;
        if (event.notice == Notice::TriggerEnter) _contacts[event.index].announced = true;
        Send(event.notice, event.contact);
        if (_hearingChanges != _hearingSeen) CatchUp(i);
    }
}

void ContactTracker::Forget(int slot, bool notify) {
    // Slots given after the last step hold no contacts.
    if (slot < 0 || static_cast<std::size_t>(slot) >= _slots) return;
    // Solid contacts end with the slot; only trigger contacts have an exit to give.
    _left[static_cast<std::size_t>(slot)] = 1;
    if (!_slotRowsBuilt) BuildSlotRows();
    const std::size_t row = static_cast<std::size_t>(slot);
    for (std::uint32_t e = _slotStart[row]; e < _slotStart[row + 1]; ++e) {
        Contact& contact = _contacts[_slotContacts[e]];
        if (!contact.alive) continue;
        contact.alive = false;
        if (!contact.trigger || !contact.announced || !notify) continue;
        const Contact ended = contact;
        Notify(Notice::TriggerExit, *ended.a, *ended.b);
        Notify(Notice::TriggerExit, *ended.b, *ended.a);
    }
}

// The registration numbers must match as well as the slots being held, so a collider registered
// anew does not receive notices from its earlier registration.
bool ContactTracker::IsCurrent(const Contact& contact) {
    return contact.a->_slot >= 0 && contact.b->_slot >= 0 && contact.a->_registration == contact.registrationA &&
           contact.b->_registration == contact.registrationB;
}

void ContactTracker::Send(Notice notice, const Contact& contact) {
    if (!IsCurrent(contact)) return;
    Notify(notice, *contact.a, *contact.b);
    // Checked again because the first side's handler may have ended the contact.
    if (IsCurrent(contact)) Notify(notice, *contact.b, *contact.a);
}

// The collider's own object hears of the contact, and so does its body's
// object when the collider sits on a child.
void ContactTracker::Notify(Notice notice, Collider& self, Collider& other) {
    GameObject& object = self.gameObject();
    NotifyObject(notice, object, other);
    Rigidbody* body = self.AttachedRigidbody();
    // A body on the collider's own object is skipped, or its components would hear the notice
    // twice.
    if (body && &body->gameObject() != &object) NotifyObject(notice, body->gameObject(), other);
}

// Disabled components hear of contacts too, as in common engines, so a
// component can switch itself on when something arrives.
void ContactTracker::NotifyObject(Notice notice, GameObject& object, Collider& other) {
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(notice));
    if (object._silentNotices & bit) return;
    if (!object.ActiveInHierarchy()) return;
    const std::size_t count = object.Components().size();
    bool silent = true;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = object.Components()[i].get();
        if (!component->IsAlive()) continue;
        switch (notice) {
            case Notice::TriggerEnter: component->OnTriggerEnter(other); break;
            case Notice::TriggerStay: component->OnTriggerStay(other); break;
            case Notice::TriggerExit: component->OnTriggerExit(other); break;
            case Notice::CollisionEnter: component->OnCollisionEnter(other); break;
        }
        silent = silent && (component->_silentNotices & bit);
    }
    // A component added by one of the hooks has not been asked yet.
    if (silent && object.Components().size() == count) object._silentNotices |= bit;
}

}  // namespace Vosk::Engine
