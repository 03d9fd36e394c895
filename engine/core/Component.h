#pragma once
// Component: behaviour attached to a GameObject. The scene calls, in this order:
//   Awake      once, when the object is first active in the hierarchy (enabled or not)
//   OnEnable   each time it becomes active and enabled (right after Awake the first time)
//   Start      once, before its first Update, on the frame after it was created
//   Update     every frame while active and enabled
//   LateUpdate every frame after all Updates and routines
//   OnDisable  each time it stops being active and enabled (also just before OnDestroy)
//   OnDestroy  once, when it or its object is destroyed
// Components live in a "dormant" scene (a store of templates) without any of these calls.
//
// Only components that override Update or LateUpdate are visited in those passes: the
// first call of the empty default tells the scene the component has nothing to do there.
// (An override must therefore not call Component::Update() or Component::LateUpdate().)
//
// A component is copied by its copy constructor when its object is instantiated; Refs it
// holds into the copied tree are rewritten to the copies. Hold other objects as Ref<T>.

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class ComponentCast;
class GameObject;
class Transform;
class Scene;
class Time;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject& gameObject() const { return *_owner; }
    // False while a component is being made, before it is added to an object.
    bool IsAttached() const { return _owner != nullptr; }
    Transform& transform() const;
    Scene& scene() const;
    const Time& time() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines and delayed calls belong to this component: they stop when it is disabled,
    // deactivated or destroyed. Starting one on an inactive component logs an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    RoutineHandle Invoke(float delaySeconds, std::function<void()> call);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { SkipUpdates(); }
    virtual void LateUpdate() { SkipLateUpdates(); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentCast;

    // The defaults' way of saying "nothing to do here": the pass stops visiting it.
    void SkipUpdates();
    void SkipLateUpdates();

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;  // OnEnable called, OnDisable not yet
    bool _started = false;
    bool _destroyed = false;
    // Until the defaults say otherwise, a component may have work in these passes.
    bool _updates = true;
    bool _lateUpdates = true;
    std::size_t _typeSlot = 0;               // position in the scene's list of its type's components
    std::uint64_t _order = 0;                // creation number in its scene: the order of every pass
    mutable ComponentCast* _type = nullptr;  // its concrete type's answers, found on first use
};

}  // namespace engine
