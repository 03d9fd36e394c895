/*
 * Creates and finds components by type over one ordered, owning list. AddComponent builds the
 * object, pairs it with a copy function where the type allows one, and passes both to
 * AddComponentInstance. Lookups scan the list in order and skip components flagged as destroyed;
 * the two child searches share the recursive walk in VisitDown. The Component templates at the end
 * forward to the owner and sit here because they need GameObject's full definition.
 */
#pragma once
// GameObject: a named node of the scene tree with a Transform, a layer, a tag and an
// ordered list of components. Objects are owned by their Scene; hold them as Ref<GameObject>.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    Scene& scene() const { return *_scene; }
    Transform& transform() const { return *_transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // Kept when the scene manager replaces the scene (services that live for the whole run).
    bool IsPersistent() const { return _persistent; }
    void SetPersistent(bool persistent) { _persistent = persistent; }
    bool IsDestroyed() const { return _pendingDestroy; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Unlike the typed lookups, this also exposes components already flagged as destroyed.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Adds a component made elsewhere (the template loader); clone copies it for Instantiate.
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Component& AddComponentInstance(std::unique_ptr<Component> component, Cloner clone);

private:
    friend class Scene;

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        // The cast is unchecked, so this function may only be paired with a component built as T;
        // AddComponent ensures that by choosing both from the same type.
        return std::make_unique<T>(static_cast<const T&>(c));
    }

    void RemoveComponent(Component* component);
    // Returns true as soon as visit does, which ends the whole walk; false means every reachable
    // match was visited.
    template <class T, class Visit>
    bool VisitDown(bool includeInactive, Visit&& visit) const;

    Scene* _scene;
    // Non-owning shortcut to the first entry of _components, set once by the constructor.
    Transform* _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Cloner> _cloners;  // parallel to _components
    bool _activeSelf = true;
    bool _persistent = false;
    bool _pendingDestroy = false;
    std::size_t _sceneIndex = 0;  // its place in the scene's list of objects
    int _layer = 0;
    std::string _tag = "Untagged";
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    Cloner clone = nullptr;
    // A type that cannot be copied keeps a null cloner, so code that copies components must check
    // for null.
    if constexpr (std::is_copy_constructible_v<T>) clone = &CloneAs<T>;
    return static_cast<T&>(AddComponentInstance(std::make_unique<T>(std::forward<Args>(args)...), clone));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : _components)
        if (auto* t = ComponentCast::To<T>(c.get()); t && !c->_destroyed) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (auto& c : _components)
        if (auto* t = ComponentCast::To<T>(c.get()); t && !c->_destroyed) result.push_back(t);
    return result;
}

template <class T, class Visit>
bool GameObject::VisitDown(bool includeInactive, Visit&& visit) const {
    // Tested at each node, so an inactive child cuts off its whole subtree. A search started below
    // an inactive ancestor finds nothing unless includeInactive is set.
    if (!includeInactive && !ActiveInHierarchy()) return false;
    for (auto& c : _components)
        if (auto* t = ComponentCast::To<T>(c.get()); t && !c->_destroyed)
            if (visit(t)) return true;
    // An object's own components come before its children's, and each child's subtree is finished
    // before the next child. With children A and B, and C under A, the order is this object, A, C,
    // B.
    for (std::size_t i = 0; i < _transform->ChildCount(); ++i)
        if (_transform->GetChild(i).gameObject().VisitDown<T>(includeInactive, visit)) return true;
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDown<T>(includeInactive, [&](T* t) {
        found = t;
        // True stops the walk at the first match.
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    VisitDown<T>(includeInactive, [&](T* t) {
        result.push_back(t);
        // False keeps the walk going, so every match is collected.
        return false;
    });
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // The search starts at this object itself, then climbs to the root; active flags are not
    // consulted.
    for (const Transform* t = _transform; t; t = t->Parent())
        if (auto* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // The owner is set only after construction, in AddComponentInstance, so a component's
    // constructor cannot use these lookups.
    return _owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _owner->GetComponentInParent<T>();
}

}  // namespace engine
