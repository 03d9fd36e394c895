#pragma once
// SceneSystem: a per-scene service with a place in the frame (input before the component
// updates, tweens after them). Created on first request through Scene::System<T>().

namespace engine {

class Scene;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Before any component's Start and Update of the frame.
    virtual void PreUpdate(Scene&) {}
    // After Update and routines, before LateUpdate.
    virtual void PostUpdate(Scene&) {}
    // After LateUpdate and the destruction of objects destroyed during the frame.
    // Systems may be created during any of these calls; they join from the next call on.
    virtual void EndFrame(Scene&) {}
};

}  // namespace engine
