#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "vosk/engine/GameObject.h"

namespace Vosk::Engine {

// Owns every scene object and drives the component hooks in creation order.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game runs in; set while a Scene exists.
    static Scene& Current();
    static bool HasCurrent();

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Hides and detaches at once; memory goes at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // Active objects only, like a by-name lookup in an engine.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : _components) {
            if (!IsSearched(*c, includeInactive)) continue;
            if (auto* found = dynamic_cast<T*>(c)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (Component* c : _components) {
            if (!IsSearched(*c, includeInactive)) continue;
            if (auto* found = dynamic_cast<T*>(c)) result.push_back(found);
        }
        return result;
    }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }
    std::size_t ObjectCount() const { return _objects.size(); }

    // While a template builds its hierarchy, Awake/OnEnable wait until the
    // whole hierarchy exists, so components can find their siblings.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return _buildDepth > 0; }

    void Update();
    void LateUpdate();
    void ReleaseDestroyed();

    // Called by components as they are attached, in creation order.
    void Register(Component* component);
    void QueueAwake(GameObject* object);

private:
    // What one walk of an update list found: the places of the components that
    // passed its check, in order, and how long the list was. While nothing has
    // changed since (see ChangeStamp), the next walk visits only those and the
    // places past the end; a change during a walk sends the rest of it through
    // every place.
    struct WalkRecord {
        std::vector<std::uint32_t> passed;
        std::size_t covered = 0;
        std::uint64_t stamp = 0;
        bool valid = false;
    };

    // Whatever could turn a component on or off moves this on.
    static std::uint64_t ChangeStamp() { return GameObject::HierarchyGeneration() + Component::_stateChanges; }
    // `step(component, passed)` runs one component's hook and says whether it
    // passed the check; `passed` tells it that it is known to.
    template <class Step>
    void Walk(const std::vector<Component*>& list, WalkRecord& record, Step step);
    void DropIdle();

    // What a search by type looks at: live components, on active objects unless told otherwise.
    static bool IsSearched(const Component& component, bool includeInactive) {
        return !component._destroyed && (includeInactive || component.gameObject().ActiveInHierarchy());
    }

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    // The components that may still update or late-update, in creation order.
    std::vector<Component*> _updating;
    std::vector<Component*> _lateUpdating;
    bool _updatingStale = false;
    WalkRecord _updateWalk;
    WalkRecord _lateUpdateWalk;
    std::vector<std::uint32_t> _walkScratch;
    std::vector<GameObject*> _pendingAwake;
    int _buildDepth = 0;
    std::size_t _buildStart = 0;
    bool _hasDestroyed = false;
};

}  // namespace Vosk::Engine
