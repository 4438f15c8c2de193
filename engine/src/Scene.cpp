#include "vosk/engine/Scene.h"

#include <algorithm>
#include <cassert>

namespace Vosk::Engine {
namespace {
Scene* g_current = nullptr;
}

Scene::Scene() { g_current = this; }

Scene::~Scene() {
    for (auto& object : _objects) object->MarkDestroyed();
    // A newer scene may have taken over already, and its registration must survive this one's end.
    if (g_current == this) g_current = nullptr;
}

Scene& Scene::Current() {
    assert(g_current && "no scene exists");
    return *g_current;
}

bool Scene::HasCurrent() { return g_current != nullptr; }

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    // Objects are held by pointer, so the returned address stays valid when the vector grows.
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = _objects.back().get();
    if (parent) object->transform().SetParent(parent, false);
    return object;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->_destroyed) return;
    object->MarkDestroyed();
    object->transform().SetParent(nullptr, true);
    _hasDestroyed = true;
}

void Scene::Destroy(Component* component) {
    if (!component || component->_destroyed) return;
    GameObject& owner = component->gameObject();
    // The component is deactivated before it is marked, and OnDestroy runs only for one that has
    // been awoken.
    if (owner.ActiveInHierarchy()) owner.DeactivateComponent(*component);
    if (component->_awoken) component->OnDestroy();
    component->_destroyed = true;
    ++Component::_stateChanges;
    component->MarkDead();
    _hasDestroyed = true;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : _objects) {
        if (!object->_destroyed && object->ActiveInHierarchy() && object->Name() == name) return object.get();
    }
    return nullptr;
}

void Scene::BeginBuild() {
    // Builds can nest; only the outermost one notes where its new components begin.
    if (_buildDepth++ == 0) _buildStart = _components.size();
}

void Scene::EndBuild() {
    assert(_buildDepth > 0);
    if (--_buildDepth > 0) return;
    std::vector<GameObject*> pending;
    // Taken out of the member first, so objects queued by the hooks below go into a fresh list
    // rather than the one being walked.
    pending.swap(_pendingAwake);
    // Components made by the build, in creation order; a hook may add more.
    for (std::size_t i = _buildStart; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c->_destroyed && c->gameObject().ActiveInHierarchy()) c->gameObject().ActivateComponent(*c);
    }
    // Older objects that were switched on during the build.
    for (GameObject* object : pending) {
        if (!object->ActiveInHierarchy()) continue;
        // Indexed for the same reason as above: a hook may add components to this very object.
        for (std::size_t i = 0; i < object->_components.size(); ++i) object->ActivateComponent(*object->_components[i]);
    }
}

void Scene::Register(Component* component) {
    // Every component starts in both update lists; DropIdle later removes those that turn out not
    // to need them.
    _components.push_back(component);
    _updating.push_back(component);
    _lateUpdating.push_back(component);
}

void Scene::QueueAwake(GameObject* object) { _pendingAwake.push_back(object); }

// A crowd's hidden pooled objects keep their updating components listed; once
// a walk has found them off, the next ones pass them by without reading them
// for as long as nothing has been switched on or off. For the same reason a
// component that passed the check then passes it again: `step` is told so
// and need not read the component's object.
template <class Step>
void Scene::Walk(const std::vector<Component*>& list, WalkRecord& record, Step step) {
    const std::size_t count = list.size();
    const std::uint64_t stamp = ChangeStamp();
    _walkScratch.clear();
    std::size_t next = 0;
    if (record.valid && record.stamp == stamp) {
        bool unchanged = true;
        for (const std::uint32_t place : record.passed) {
            if (ChangeStamp() != stamp) {
                unchanged = false;
                break;
            }
            next = place + 1;
            if (step(list[place], true)) _walkScratch.push_back(place);
        }
        if (unchanged && ChangeStamp() == stamp) next = record.covered;
    }
    for (std::size_t i = next; i < count; ++i) {
        if (step(list[i], false)) _walkScratch.push_back(static_cast<std::uint32_t>(i));
    }
    record.passed.swap(_walkScratch);
    record.covered = count;
    record.stamp = stamp;
    record.valid = ChangeStamp() == stamp;
}

void Scene::Update() {
    Walk(_updating, _updateWalk, [this](Component* c, bool passed) {
        if (!passed && (!c->IsActiveAndEnabled() || !c->_awoken)) return false;
        if (!c->_started) {
            c->_started = true;
            ++Component::_stateChanges;
            c->Start();
            if (!c->IsActiveAndEnabled()) return true;
        }
        c->Update();
        _updatingStale = _updatingStale || !c->_updates;
        return true;
    });
}

void Scene::LateUpdate() {
    Walk(_lateUpdating, _lateUpdateWalk, [this](Component* c, bool passed) {
        if (!passed && (!c->_started || !c->IsActiveAndEnabled())) return false;
        c->LateUpdate();
        _updatingStale = _updatingStale || !c->_lateUpdates;
        return true;
    });
    DropIdle();
}

// After the frame's loops, so no loop loses its place.
void Scene::DropIdle() {
    if (!_updatingStale) return;
    _updatingStale = false;
    // Dropped only once started: Update is also where a component's Start comes from.
    std::erase_if(_updating, [](const Component* c) { return !c->_updates && c->_started; });
    std::erase_if(_lateUpdating, [](const Component* c) { return !c->_lateUpdates; });
    // The records store positions in these lists, which erasing has shifted.
    _updateWalk.valid = _lateUpdateWalk.valid = false;
}

void Scene::ReleaseDestroyed() {
    if (!_hasDestroyed) return;
    _hasDestroyed = false;
    // The lists of bare pointers are cleaned before the owning lists below free the components,
    // since the test reads each component. No walk may be running, as entries move.
    std::erase_if(_components, [](Component* c) { return c->_destroyed; });
    std::erase_if(_updating, [](Component* c) { return c->_destroyed; });
    std::erase_if(_lateUpdating, [](Component* c) { return c->_destroyed; });
    _updateWalk.valid = _lateUpdateWalk.valid = false;
    for (auto& object : _objects) {
        // The notice list first: it only points at components the other list frees.
        std::erase_if(object->_noticed, [](const Component* c) { return c->_destroyed; });
        auto& list = object->_components;
        std::erase_if(list, [](const std::unique_ptr<Component>& c) { return c->_destroyed; });
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_destroyed; });
}

}  // namespace Vosk::Engine
