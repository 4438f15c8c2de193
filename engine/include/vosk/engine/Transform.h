#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Vosk::Engine {

class GameObject;

// Position, rotation and scale relative to a parent. World values are derived
// by walking up the parents; the lane's hierarchies are shallow.
class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}

    GameObject& gameObject() const { return *_gameObject; }

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p) { _localPosition = p; }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& r) {
        _localRotation = r;
        _unturned = IsUnturned(r);
    }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        _unitScale = IsUnitScale(s);
    }

    // Most objects sit at the top or in a container at the top that only
    // offsets them (the units', the effects'), and crowds ask these of each
    // several times a frame: those are answered here, in the caller, with the
    // very sums the walk up the parents would make.
    glm::vec3 Position() const {
        if (!_parent) return _localPosition;
        if (_parent->OnlyOffsetsAtTop()) return _parent->_localPosition + _localPosition;
        return _parent->TransformPoint(_localPosition);
    }
    void SetPosition(const glm::vec3& world) {
        if (!_parent) {
            _localPosition = world;
        } else if (_parent->OnlyOffsetsAtTop()) {
            _localPosition = world - _parent->_localPosition;
        } else {
            _localPosition = _parent->InverseTransformPoint(world);
        }
    }
    glm::vec3 TransformPoint(const glm::vec3& local) const {
        if (!_parent) return ToParent(local);
        if (_parent->OnlyOffsetsAtTop()) return _parent->_localPosition + ToParent(local);
        return TransformPointUp(local);
    }
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    // A parent at a scale of one changes no product, so the walk starts at the
    // nearest scaled one: the containers above most objects are passed over.
    glm::vec3 LossyScale() const {
        const Transform* scaled = _parent;
        while (scaled && scaled->_unitScale) scaled = scaled->_parent;
        return scaled ? scaled->LossyScale() * _localScale : _localScale;
    }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    Transform* Parent() const { return _parent; }
    // Keeps the world position by default, as moving an object in a hierarchy does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children[static_cast<std::size_t>(index)]; }
    const std::vector<Transform*>& Children() const { return _children; }
    // Depth-first search of the descendants by object name.
    Transform* Find(std::string_view name) const;
    void SetAsLastSibling();

private:
    bool OnlyOffsets() const { return _unturned && _unitScale; }
    bool OnlyOffsetsAtTop() const { return !_parent && OnlyOffsets(); }
    // Turning by no rotation at a scale of one changes nothing: most parents
    // (the containers of units and effects) skip it.
    glm::vec3 ToParent(const glm::vec3& local) const {
        return OnlyOffsets() ? _localPosition + local : _localPosition + _localRotation * (_localScale * local);
    }
    glm::vec3 TransformPointUp(const glm::vec3& local) const;
    // Whether this transform only offsets what it holds is asked of every
    // parent on every point it maps, and its rotation and scale change far less
    // often than that: the answer is kept, taken from the value being set (a
    // setter then only writes, which costs nothing on a transform out of cache).
    static bool IsUnturned(const glm::quat& r) { return r == glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
    static bool IsUnitScale(const glm::vec3& s) { return s == glm::vec3(1.0f); }

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    bool _unturned = true;
    bool _unitScale = true;
};

}  // namespace Vosk::Engine
