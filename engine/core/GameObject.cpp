/*
 * Builds a scene node around its Transform and keeps components and their copy functions in step,
 * telling the scene when a component is added or the active flag changes. The Transform goes in
 * first and directly, so RegisterComponent is not called for it here.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene) {
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    _transform->_owner = this;
    _components.push_back(std::move(transform));
    _cloners.push_back(nullptr);  // the tree copy rebuilds transforms itself
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = _transform; t; t = t->Parent())
        if (!t->gameObject()._activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _scene->NoteLayoutChange();
    _scene->RefreshActivation(*this);
}

Component& GameObject::AddComponentInstance(std::unique_ptr<Component> component, Cloner clone) {
    Component& c = *component;
    c._owner = this;
    _components.push_back(std::move(component));
    _cloners.push_back(clone);
    // Registered last, once the owner is set and both lists hold the component.
    _scene->RegisterComponent(c);
    return c;
}

void GameObject::RemoveComponent(Component* component) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i].get() == component) {
            // Erasing the entry destroys the component; the cloner at the same index must go with
            // it.
            _components.erase(_components.begin() + static_cast<std::ptrdiff_t>(i));
            _cloners.erase(_cloners.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

}  // namespace engine
