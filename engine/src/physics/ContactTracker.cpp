#include "ContactTracker.h"

#include <algorithm>
#include <cassert>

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

}  // namespace

void ContactTracker::Reserve(std::size_t contacts) {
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

// Pairs come from the search in no order of serials; the lower goes first so
// each pair has one key.
void ContactTracker::Detect(const std::vector<StepShape>& shapes, const std::vector<StepPair>& candidates,
                            float contactOffset) {
    BeginStep();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i + PREFETCH_AHEAD < candidates.size()) {
            const StepPair ahead = candidates[i + PREFETCH_AHEAD];
            Prefetch(shapes[static_cast<std::size_t>(ahead.a)]);
            Prefetch(shapes[static_cast<std::size_t>(ahead.b)]);
        }
        StepPair pair = candidates[i];
        if (shapes[static_cast<std::size_t>(pair.b)].serial < shapes[static_cast<std::size_t>(pair.a)].serial) {
            std::swap(pair.a, pair.b);
        }
        const StepShape& a = shapes[static_cast<std::size_t>(pair.a)];
        const StepShape& b = shapes[static_cast<std::size_t>(pair.b)];
        const bool trigger = a.trigger || b.trigger;
        if (ShapeContact::SeparationBetween(a.shape, b.shape) > (trigger ? 0.0f : contactOffset)) continue;
        Report(a, pair.a, b, pair.b, trigger);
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

void ContactTracker::Report(const StepShape& a, int slotA, const StepShape& b, int slotB, bool trigger) {
    const std::uint64_t key = (static_cast<std::uint64_t>(a.serial) << 32) | b.serial;
    assert(a.collider->_slot == slotA && b.collider->_slot == slotB);
    Contact contact{a.collider, b.collider, a.registration, b.registration, key, slotA, slotB, trigger, true, false,
                    false};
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
        const bool continues = known >= 0 && _contacts[static_cast<std::size_t>(known)].trigger == contact.trigger;
        if (continues) {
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
    _left.assign(slots, 0);
    _slots = slots;
    _slotRowsBuilt = false;
}

bool ContactTracker::IsLive(const Contact& contact) const {
    return contact.alive && !_left[static_cast<std::size_t>(contact.slotA)] &&
           !_left[static_cast<std::size_t>(contact.slotB)];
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
    for (std::size_t i = 0; i < _events.size(); ++i) {
        const Event event = _events[i];
        if (!IsCurrent(event.contact)) continue;
        if (event.notice == Notice::TriggerEnter) _contacts[event.index].announced = true;
        Send(event.notice, event.contact);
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

bool ContactTracker::IsCurrent(const Contact& contact) {
    return contact.a->_slot >= 0 && contact.b->_slot >= 0 && contact.a->_registration == contact.registrationA &&
           contact.b->_registration == contact.registrationB;
}

void ContactTracker::Send(Notice notice, const Contact& contact) {
    if (!IsCurrent(contact)) return;
    Notify(notice, *contact.a, *contact.b);
    if (IsCurrent(contact)) Notify(notice, *contact.b, *contact.a);
}

// The collider's own object hears of the contact, and so does its body's
// object when the collider sits on a child.
void ContactTracker::Notify(Notice notice, Collider& self, Collider& other) {
    GameObject& object = self.gameObject();
    NotifyObject(notice, object, other);
    Rigidbody* body = self.AttachedRigidbody();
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
