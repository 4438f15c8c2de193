/*
 * World matrices and rotations are computed on each call from local values, combined up the parent
 * links, and the inverse conversions go back through the same chain. SetParent changes both sides
 * of a link, the child's parent pointer and the parent's child list. The name search and sibling
 * order rely on that list.
 */
#include "vosk/engine/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "vosk/engine/GameObject.h"

namespace Vosk::Engine {

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

glm::quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * world : world);
}

// Up the parents in a loop: deeper hierarchies than a container at the top
// still ask this of every collider each physics step.
glm::vec3 Transform::TransformPointUp(const glm::vec3& local) const {
    glm::vec3 point = local;
    for (const Transform* t = this; t; t = t->_parent) point = t->ToParent(point);
    return point;
}

// Undoes the ancestors first, from the root down, then this transform's offset, rotation and
// scale, the reverse of how LocalToWorldMatrix applies them.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    const glm::vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    if (OnlyOffsets()) return inParent - _localPosition;
    const glm::vec3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
    // An axis scaled to 0 has no inverse, so its coordinate becomes 0 instead of infinity or NaN.
    auto safe = [](float s) { return s == 0.0f ? 0.0f : 1.0f / s; };
    return unrotated * glm::vec3(safe(_localScale.x), safe(_localScale.y), safe(_localScale.z));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Read before relinking, since afterwards the parent chain gives the new parent's pose.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        // World scale 6 under parent scale 2 gives local 3; under parent scale 0 it stays 6.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        SetLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
    }
    _gameObject->HandleParentChanged();
}

// Tries all direct children before searching each child's subtree in turn; this transform itself
// is not tested.
Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : _children) {
        if (child->gameObject().Name() == name) return child;
    }
    for (Transform* child : _children) {
        if (Transform* found = child->Find(name)) return found;
    }
    return nullptr;
}

void Transform::SetAsLastSibling() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    siblings.push_back(this);
}

}  // namespace Vosk::Engine
