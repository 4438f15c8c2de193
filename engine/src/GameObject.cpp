#include "vosk/engine/GameObject.h"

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
    _scene->Register(raw);
    if (!_activeInHierarchy) return;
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
        c.Awake();
    }
    if (c._enabled && !c._onEnableCalled && _activeInHierarchy && !c._destroyed) {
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
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::HandleParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = _transform.Parent();
    const bool now = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy) && !_destroyed;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    if (now && _scene->IsBuilding()) {
        _scene->QueueAwake(this);
    } else {
        // Index loops: a hook may add components to this object.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            Component& c = *_components[i];
            if (now) {
                ActivateComponent(c);
            } else {
                DeactivateComponent(c);
            }
        }
    }
    // By index, not over a copy: showing and hiding pooled objects must not allocate.
    const auto& children = _transform.Children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->gameObject().RefreshActiveInHierarchy();
}

void GameObject::MarkDestroyed() {
    if (_destroyed) return;
    const auto children = _transform.Children();
    for (Transform* child : children) child->gameObject().MarkDestroyed();
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._destroyed) continue;
        if (_activeInHierarchy) DeactivateComponent(c);
        if (c._awoken) c.OnDestroy();
        c._destroyed = true;
        c.MarkDead();
    }
    _destroyed = true;
    _activeInHierarchy = false;
    MarkDead();
}

}  // namespace Vosk::Engine
