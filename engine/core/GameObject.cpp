#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene) {
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->owner_ = this;
    components_.push_back(std::move(transform));
    cloners_.push_back(nullptr);  // the tree copy rebuilds transforms itself
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->Parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_->NoteLayoutChange();
    scene_->RefreshActivation(*this);
}

Component& GameObject::AddComponentInstance(std::unique_ptr<Component> component, Cloner clone) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    cloners_.push_back(clone);
    scene_->RegisterComponent(c);
    return c;
}

void GameObject::RemoveComponent(Component* component) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() == component) {
            components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(i));
            cloners_.erase(cloners_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

}  // namespace engine
