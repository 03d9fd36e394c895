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

    Scene& scene() const { return *scene_; }
    Transform& transform() const { return *transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Kept when the scene manager replaces the scene (services that live for the whole run).
    bool IsPersistent() const { return persistent_; }
    void SetPersistent(bool persistent) { persistent_ = persistent; }
    bool IsDestroyed() const { return pendingDestroy_; }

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

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Adds a component made elsewhere (the template loader); clone copies it for Instantiate.
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Component& AddComponentInstance(std::unique_ptr<Component> component, Cloner clone);

private:
    friend class Scene;

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }

    void RemoveComponent(Component* component);
    template <class T, class Visit>
    bool VisitDown(bool includeInactive, Visit&& visit) const;

    Scene* scene_;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Cloner> cloners_;  // parallel to components_
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool pendingDestroy_ = false;
    std::size_t sceneIndex_ = 0;  // its place in the scene's list of objects
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    Cloner clone = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) clone = &CloneAs<T>;
    return static_cast<T&>(AddComponentInstance(std::make_unique<T>(std::forward<Args>(args)...), clone));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = ComponentCast::To<T>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (auto& c : components_)
        if (auto* t = ComponentCast::To<T>(c.get()); t && !c->destroyed_) result.push_back(t);
    return result;
}

template <class T, class Visit>
bool GameObject::VisitDown(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return false;
    for (auto& c : components_)
        if (auto* t = ComponentCast::To<T>(c.get()); t && !c->destroyed_)
            if (visit(t)) return true;
    for (std::size_t i = 0; i < transform_->ChildCount(); ++i)
        if (transform_->GetChild(i).gameObject().VisitDown<T>(includeInactive, visit)) return true;
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDown<T>(includeInactive, [&](T* t) {
        found = t;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    VisitDown<T>(includeInactive, [&](T* t) {
        result.push_back(t);
        return false;
    });
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->Parent())
        if (auto* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine
