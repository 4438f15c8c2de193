#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vosk/engine/Component.h"
#include "vosk/engine/Object.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Engine {

class Scene;

// A named scene object: a transform, a layer, an active flag and components.
// Owned by the scene; everyone else holds a Ref.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // A designer's label that trigger areas tell their visitors apart by.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    // Read from the parents when the hierarchy has changed since the last
    // read, so hiding an object never walks the objects below it.
    bool ActiveInHierarchy() const {
        return _activeStamp == _hierarchyGeneration ? _activeInHierarchy : ResolveActiveInHierarchy();
    }
    void SetActive(bool active);
    // Grows with every change that may turn some object on or off.
    static std::uint64_t HierarchyGeneration() { return _hierarchyGeneration; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }
    bool IsDestroyed() const { return _destroyed; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->_destroyed) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : _components) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->_destroyed) result.push_back(found);
        }
        return result;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : _transform.Children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* own : GetComponents<T>()) out.push_back(own);
        for (Transform* child : _transform.Children()) child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }

    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &_transform; t; t = t->Parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class ContactTracker;

    void Attach(std::unique_ptr<Component> component);
    void HandleParentChanged();
    bool ResolveActiveInHierarchy() const;
    bool MayWantNotices() const { return !_noticed.empty() || _childrenMayWantNotices; }
    void TellComponents();
    void TellOwnComponents();
    void MarkWantsNotices();
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void MarkDestroyed();

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyed = false;
    // Whether an object below may hold a component that wants to hear its
    // object turn on or off; false once a walk found none.
    bool _childrenMayWantNotices = false;
    // Set while this object tells its own components, so a hook that switches
    // it again does not tidy the list under the outer loop.
    bool _telling = false;
    // The physics notices (one bit each) none of the components hears; a
    // component added may hear them all.
    std::uint8_t _silentNotices = 0;
    mutable bool _activeInHierarchy = true;
    // The hierarchy generation _activeInHierarchy was read at; any change of an
    // active flag, a parent or a destruction starts a new generation.
    mutable std::uint64_t _activeStamp = 0;
    static inline std::uint64_t _hierarchyGeneration = 1;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    // The components that still want notices, in the order they were added:
    // a hidden or shown object visits these and no other component.
    std::vector<Component*> _noticed;
};

}  // namespace Vosk::Engine
