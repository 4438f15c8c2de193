#include "ContactTracker.h"

#include <algorithm>
#include <cassert>

#include "vosk/engine/Collider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Rigidbody.h"

namespace Vosk::Engine {
namespace {

std::uint64_t Hash(std::uint64_t key) { return key * 0x9E3779B97F4A7C15ull; }

// How far past the guess a pair is looked for before the index is asked:
// far enough to step over the few contacts that ended beside it.
constexpr std::size_t GUESS_REACH = 4;

}  // namespace

void ContactTracker::Reserve(std::size_t contacts) {
    _contacts.reserve(contacts);
    _next.reserve(contacts);
    _events.reserve(contacts);
    _index.reserve(contacts * 4);
    _slotContacts.reserve(contacts * 2);
}

void ContactTracker::BeginStep() {
    _indexBuilt = false;
    _guess = 0;
    _next.clear();
    _events.clear();
}

// Open addressing over the last step's live contacts.
void ContactTracker::BuildIndex() {
    std::size_t size = 16;
    while (size < _contacts.size() * 2) size *= 2;
    _index.assign(size, {0, -1});
    _indexMask = size - 1;
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        if (!_contacts[i].alive) continue;
        std::uint64_t slot = Hash(_contacts[i].key) & _indexMask;
        while (_index[slot].contact >= 0) slot = (slot + 1) & _indexMask;
        _index[slot] = {_contacts[i].key, static_cast<std::int32_t>(i)};
    }
    _indexBuilt = true;
}

// A pair has at most one live contact, so the guess and the index agree on it.
int ContactTracker::Find(std::uint64_t key) {
    const std::size_t reach = std::min(_contacts.size(), _guess + GUESS_REACH);
    for (std::size_t i = _guess; i < reach; ++i) {
        if (_contacts[i].key != key || !_contacts[i].alive) continue;
        _guess = i + 1;
        return static_cast<int>(i);
    }
    if (!_indexBuilt) BuildIndex();
    for (std::uint64_t slot = Hash(key) & _indexMask; _index[slot].contact >= 0; slot = (slot + 1) & _indexMask) {
        if (_index[slot].key != key) continue;
        _guess = static_cast<std::size_t>(_index[slot].contact) + 1;
        return _index[slot].contact;
    }
    return -1;
}

void ContactTracker::Report(const StepShape& a, int slotA, const StepShape& b, int slotB, bool trigger) {
    const std::uint64_t key = (static_cast<std::uint64_t>(a.serial) << 32) | b.serial;
    assert(a.collider->_slot == slotA && b.collider->_slot == slotB);
    Contact contact{a.collider, b.collider, a.registration, b.registration, key, slotA, slotB, trigger, true, false,
                    false};
    const int known = Find(contact.key);
    // A pair that turned from trigger to solid or back is a new contact.
    const bool continues = known >= 0 && _contacts[static_cast<std::size_t>(known)].trigger == trigger;
    if (continues) {
        Contact& old = _contacts[static_cast<std::size_t>(known)];
        old.seen = true;
        contact.announced = old.announced;
    }
    const std::size_t index = _next.size();
    _next.push_back(contact);
    if (trigger) {
        _events.push_back({continues ? Notice::TriggerStay : Notice::TriggerEnter, contact, index});
    } else if (!continues) {
        _events.push_back({Notice::CollisionEnter, contact, index});
    }
}

void ContactTracker::EndStep(std::size_t slots) {
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        const Contact& old = _contacts[i];
        if (old.alive && old.trigger && old.announced && !old.seen) _events.push_back({Notice::TriggerExit, old, i});
    }
    _contacts.swap(_next);
    _slots = slots;
    _slotRowsBuilt = false;
}

// Counting sort of the contacts by the slots of both colliders.
void ContactTracker::BuildSlotRows() {
    const std::size_t slots = _slots;
    _slotRowsBuilt = true;
    _slotStart.assign(slots + 2, 0);
    for (const Contact& c : _contacts) {
        ++_slotStart[static_cast<std::size_t>(c.slotA) + 2];
        ++_slotStart[static_cast<std::size_t>(c.slotB) + 2];
    }
    for (std::size_t s = 2; s < _slotStart.size(); ++s) _slotStart[s] += _slotStart[s - 1];
    _slotContacts.resize(_contacts.size() * 2);
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        _slotContacts[_slotStart[static_cast<std::size_t>(_contacts[i].slotA) + 1]++] = static_cast<std::uint32_t>(i);
        _slotContacts[_slotStart[static_cast<std::size_t>(_contacts[i].slotB) + 1]++] = static_cast<std::uint32_t>(i);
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
    if (!object.ActiveInHierarchy()) return;
    const std::size_t count = object.Components().size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = object.Components()[i].get();
        if (!component->IsAlive()) continue;
        switch (notice) {
            case Notice::TriggerEnter: component->OnTriggerEnter(other); break;
            case Notice::TriggerStay: component->OnTriggerStay(other); break;
            case Notice::TriggerExit: component->OnTriggerExit(other); break;
            case Notice::CollisionEnter: component->OnCollisionEnter(other); break;
        }
    }
}

}  // namespace Vosk::Engine
