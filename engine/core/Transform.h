#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent, and the
// ordered list of its children. World values are derived from the parent chain on request;
// the local-to-world matrix, and its inverse once asked for, are kept from one request to the
// next until this transform or one above it moves (or the chain changes), so a deep tree is
// not multiplied out again for every point, nor a parent inverted again for each child that
// walks under it. They are the same numbers as worked out afresh, so results never depend on it.
// Conventions: left-handed, +Y up, +Z forward; Euler angles in degrees applied Z, X, Y.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    // A copy takes the local pose only; the tree is rebuilt by whoever copies it.
    Transform(const Transform& other);
    ~Transform() override = default;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        Moved();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) {
        _localRotation = glm::normalize(q);
        Moved();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);
    Vector3 LocalEulerAngles() const { return EulerAngles(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) {
        _localRotation = Euler(degrees);
        Moved();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    Quaternion Rotation() const;
    void SetRotation(Quaternion worldRotation);
    Vector3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
    void SetEulerAnglesWorld(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation);
    // Scale in world space, ignoring any skew a rotated non-uniform parent adds.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return engine::Forward(Rotation()); }
    Vector3 Right() const { return engine::Right(Rotation()); }
    Vector3 Up() const { return engine::Up(Rotation()); }

    // Turns the forward axis to the target; the up hint defaults to world up.
    void LookAt(Vector3 worldTarget, Vector3 worldUp = {0, 1, 0});
    void LookAt(const Transform& target, Vector3 worldUp = {0, 1, 0}) { LookAt(target.Position(), worldUp); }
    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const;

    Transform* Parent() const { return _parent; }
    // With keepWorld the object stays where it is on screen; without, its local pose is kept.
    void SetParent(Transform* parent, bool keepWorld = true);
    std::size_t ChildCount() const { return _children.size(); }
    Transform& GetChild(std::size_t index) const { return *_children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A '/'-separated path of child names below this transform; null when nothing matches.
    Transform* Find(std::string_view path) const;
    Transform& Root();

private:
    friend class Scene;
    void Detach();
    // The kept matrix of this transform and of everything below it is out of date. A
    // transform whose matrix is out of date has every one below it out of date too, so the
    // walk stops at the first that already is.
    void Moved();

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4 _localToWorld{1.0f};
    mutable Matrix4 _worldToLocal{1.0f};
    mutable bool _localToWorldStale = true;
    // Only ever fresh while _localToWorld is, so one stale flag above covers both below.
    mutable bool _worldToLocalStale = true;
};

}  // namespace engine
