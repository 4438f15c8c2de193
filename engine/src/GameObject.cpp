#include "vosk/engine/GameObject.h"

#include <algorithm>

#include "physics/ContactTracker.h"
#include "vosk/engine/Scene.h"

namespace Vosk::Engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (Transform* child : _transform.Children()) child->gameObject().SetLayerRecursively(layer);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    if (_silentNotices) ContactTracker::HearingMayGrow();
    _silentNotices = 0;
    _scene->Register(raw);
    _noticed.push_back(raw);
    if (Transform* parent = _transform.Parent()) parent->gameObject().MarkWantsNotices();
    if (!ActiveInHierarchy()) return;
    if (_scene->IsBuilding()) {
        _scene->QueueAwake(this);
        return;
    }
    ActivateComponent(*raw);
}

void GameObject::ActivateComponent(Component& c) {
    if (c._destroyed) return;
    if (!c._awoken) {
        c._awoken = true;
        ++Component::_stateChanges;
        c.Awake();
    }
    if (c._enabled && !c._onEnableCalled && ActiveInHierarchy() && !c._destroyed) {
        c._onEnableCalled = true;
        c.OnEnable();
    }
}

void GameObject::DeactivateComponent(Component& c) {
    if (c._onEnableCalled) {
        c._onEnableCalled = false;
        c.OnDisable();
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    ++_hierarchyGeneration;
    if (ActiveInHierarchy() != was) TellComponents();
}

// The old parent is gone by now; telling the components again is harmless,
// as each hears only a change of its own state.
void GameObject::HandleParentChanged() {
    ++_hierarchyGeneration;
    Transform* parent = _transform.Parent();
    if (parent && MayWantNotices()) parent->gameObject().MarkWantsNotices();
    if (_activeSelf) TellComponents();
}

bool GameObject::ResolveActiveInHierarchy() const {
    const Transform* parent = _transform.Parent();
    _activeInHierarchy = _activeSelf && !_destroyed && (!parent || parent->gameObject().ActiveInHierarchy());
    _activeStamp = _hierarchyGeneration;
    return _activeInHierarchy;
}

// Brings every component that wants it in line with whether its object is
// shown now, this object's first and then those below, in order. Objects
// switched off themselves are skipped: nothing above them changes their state.
void GameObject::TellComponents() {
    if (!MayWantNotices()) return;
    if (ActiveInHierarchy() && _scene->IsBuilding()) {
        _scene->QueueAwake(this);
    } else if (!_noticed.empty()) {
        TellOwnComponents();
    }
    if (!_childrenMayWantNotices) return;
    // By index, not over a copy: showing and hiding pooled objects must not allocate.
    const auto& children = _transform.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (child._activeSelf) child.TellComponents();
    }
    // Read after the walk: a hook on the way may have given a child new components.
    _childrenMayWantNotices = std::any_of(children.begin(), children.end(),
                                          [](const Transform* child) { return child->gameObject().MayWantNotices(); });
}

// The state is read again for each component: a hook may switch the object
// back, and the components after it must not hear the stale change.
void GameObject::TellOwnComponents() {
    const bool outermost = !_telling;
    _telling = true;
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < _noticed.size(); ++i) {
        Component& c = *_noticed[i];
        if (c._destroyed) continue;
        if (ActiveInHierarchy()) {
            ActivateComponent(c);
        } else {
            DeactivateComponent(c);
        }
    }
    if (!outermost) return;
    _telling = false;
    std::erase_if(_noticed, [](const Component* c) { return c->_destroyed || !c->WantsActivationNotices(); });
}

// Up to the root, without stopping at a marked parent: a walk under way
// there reads its children's marks only when it finishes.
void GameObject::MarkWantsNotices() {
    for (Transform* t = &_transform; t; t = t->Parent()) t->gameObject()._childrenMayWantNotices = true;
}

void GameObject::MarkDestroyed() {
    if (_destroyed) return;
    const auto children = _transform.Children();
    for (Transform* child : children) child->gameObject().MarkDestroyed();
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._destroyed) continue;
        if (ActiveInHierarchy()) DeactivateComponent(c);
        if (c._awoken) c.OnDestroy();
        c._destroyed = true;
        ++Component::_stateChanges;
        c.MarkDead();
    }
    _destroyed = true;
    ++_hierarchyGeneration;
    MarkDead();
}

}  // namespace Vosk::Engine
