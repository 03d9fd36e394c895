/*
 * Converts poses between local and world space along the parent chain, and edits the tree of
 * parents and children. Points go through cached matrices: setters mark them stale through Moved,
 * and the next read rebuilds them from the topmost stale ancestor down. World rotation and scale
 * are worked out on each call instead. A transform is listed either by its parent or among the
 * scene's roots, so reparenting updates both sides together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

Vector3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 worldPosition) {
    _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
    Moved();
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion worldRotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left; normalizing
    // stops rounding errors from building up.
    _localRotation =
        glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * worldRotation : worldRotation);
    Moved();
}

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vector3 Transform::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 forward = worldTarget - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (glm::dot(forward, forward) < 1e-12f) return;
    SetRotation(LookRotation(forward, worldUp));
}

Matrix4 Transform::LocalToWorldMatrix() const {
    if (_localToWorldStale) {
        const Matrix4 local = TRS(_localPosition, _localRotation, _localScale);
        // The parent's call refreshes it first, so a fresh matrix here means fresh ones all the
        // way up, which the early return in Moved relies on.
        _localToWorld = _parent ? _parent->LocalToWorldMatrix() * local : local;
        _localToWorldStale = false;
    }
    return _localToWorld;
}

void Transform::Moved() {
    // Repeated moves with no read between them stop here, so only the first walks the subtree.
    if (_localToWorldStale) return;
    _localToWorldStale = true;
    _worldToLocalStale = true;
    for (Transform* child : _children) child->Moved();
}

Matrix4 Transform::WorldToLocalMatrix() const {
    const Matrix4 localToWorld = LocalToWorldMatrix();
    if (_worldToLocalStale) {
        _worldToLocal = glm::inverse(localToWorld);
        _worldToLocalStale = false;
    }
    return _worldToLocal;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return Vector3(LocalToWorldMatrix() * Vector4(localPoint, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return Vector3(WorldToLocalMatrix() * Vector4(worldPoint, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const {
    // Uses rotation alone, so neither position nor scale affects the result.
    return Rotate(Rotation(), localDirection);
}

// Leaves a former child in no list at all, so the caller must give it a new parent or make it a
// root.
void Transform::Detach() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    Moved();
}

void Transform::SetLocalScale(Vector3 s) {
    // Setting the same scale again must not count as a layout change.
    if (s == _localScale) return;
    _localScale = s;
    Moved();
    scene().NoteLayoutChange();
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
    scene().NoteLayoutChange();
    // The world pose and active state are read before the links change, while they still describe
    // the old place.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const bool wasActive = gameObject().ActiveInHierarchy();

    Scene& s = scene();
    if (_parent)
        Detach();
    else
        s.RemoveRoot(gameObject());
    _parent = parent;
    // Detach has already marked a former child; for a former root this is the call that does it.
    Moved();
    if (_parent)
        _parent->_children.push_back(this);
    else
        s.AddRoot(gameObject());

    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3; an axis where the parent
        // is 0 takes the world value, avoiding a division by zero.
        const Vector3 parentScale = _parent ? _parent->LossyScale() : Vector3(1.0f);
        _localScale = Vector3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                              parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                              parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
        Moved();
    }
    // Comes last, once parent and pose are settled.
    if (wasActive != gameObject().ActiveInHierarchy()) s.RefreshActivation(gameObject());
}

std::size_t Transform::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : scene().RootTransforms();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!_parent) {
        scene().SetRootIndex(gameObject(), index);
        return;
    }
    scene().NoteLayoutChange();
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts the list without this transform: in A, B, C, moving A to 1 gives B, A, C.
    // Larger indexes mean the end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(SIZE_MAX);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

// An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        // The first match in sibling order is final: if two children share a name, the second's
        // subtree is not searched.
        for (Transform* child : current->_children)
            if (child->gameObject().Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

}  // namespace engine
