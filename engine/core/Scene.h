#pragma once
// Scene: owns a tree of GameObjects and runs one frame of it at a time.
//
// A frame (Step) runs: time advances; systems' PreUpdate; Start of components that are
// live and not yet started (only those that existed when the frame began); Update of the
// same components; routines; systems' PostUpdate; LateUpdate; then objects destroyed
// during the frame are removed (OnDisable, OnDestroy, Refs read empty) and systems'
// EndFrame. Objects created during a frame first update on the next frame.
//
// Each pass walks a list of its own (FrameList) that holds only the live components with
// work in it, so an idle component costs a frame nothing; destroying a tree costs the size
// of the tree (holes left in the lists are swept once they make up a quarter of a list).
//
// A dormant scene holds templates: its objects get no lifecycle calls and never update.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/FrameList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"

namespace engine {

class RefRemapScope;

class Scene {
public:
    explicit Scene(std::string name = "Scene", bool dormant = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // Every live scene that is not dormant, oldest first: where services look for their
    // single instance.
    static const std::vector<Scene*>& Loaded();
    bool IsDormant() const { return _dormant; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Deep copy of an object tree (from this scene or a template scene). Refs inside the
    // copied tree that point at objects of the original tree point at the copies.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Same, returning the copy of the given component.
    template <class T>
    T& Instantiate(const T& original, Transform* parent = nullptr);
    template <class T>
    T& Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

    // Deferred to the end of the frame; children go too. Destroying twice is harmless.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    // First match in creation order among objects active in the hierarchy (or all). Only the
    // component types that are a T are looked through, not the whole scene.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // A '/'-separated path from a root object ("Level/Machines/Coffee").
    GameObject* Find(std::string_view path) const;

    void Step(float deltaTime);

    Time& time() { return _time; }
    const Time& time() const { return _time; }
    Random& random() { return _random; }
    RoutineScheduler& routines() { return _routines; }

    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;

    const std::vector<Transform*>& RootTransforms() const { return _roots; }
    std::size_t ObjectCount() const { return _liveObjects; }

    // Counts changes that can move, show or hide part of a UI tree: activation, a
    // component going live or dormant, parenting, sibling order, local scale, and what
    // layout components report through NoteLayoutChange. Whoever lays out caches by it.
    std::uint64_t LayoutVersion() const { return _layoutVersion; }
    void NoteLayoutChange() { ++_layoutVersion; }

    // Removes every object not marked persistent, with the usual destruction calls.
    void Clear();

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void SetRootIndex(GameObject& object, std::size_t index);

    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    // Brings every component under 'object' in line with its active and enabled state.
    void RefreshActivation(GameObject& object);
    void RefreshComponent(Component& component);
    // The one place _live changes: joins or leaves the frame's passes.
    void GoLive(Component& component);
    void GoDormant(Component& component);

    GameObject& CloneTree(const GameObject& source, Transform* parent, RefRemapScope& scope);
    GameObject& InstantiateImpl(const GameObject& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation, RefRemapScope& scope);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FlushDestroyed();
    void CompactLists();

    using TypeTest = bool (*)(Component&);
    // The searches behind FindObject(s)OfType, over the types that pass `test`.
    Component* FirstOfType(TypeTest test, bool includeInactive) const;
    void AllOfType(TypeTest test, bool includeInactive, std::vector<Component*>& found) const;
    static bool Eligible(const Component& component, bool includeInactive);
    // The indexes in _byType of the types that pass `test`.
    const std::vector<std::size_t>& TypesPassing(TypeTest test) const;

    // A dense number per system type, handed out on first use, so finding a system is one
    // vector read and not a hash of its type.
    static std::size_t NextSystemSlot();
    template <class T>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }

    std::string _name;
    bool _dormant;
    int _suppressLifecycle = 0;
    int _iterating = 0;
    Time _time;
    Random _random;
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<SceneSystem>> _systems;
    // By each system type's slot (SystemSlot<T>), null where the scene has none.
    std::vector<SceneSystem*> _systemsBySlot;
    // Destroyed entries leave holes, swept out once they are a good part of the list: a
    // sweep costs the list's length, so it is paid for by that many destructions.
    std::vector<std::unique_ptr<GameObject>> _objects;  // creation order; null where destroyed
    std::size_t _liveObjects = 0;
    std::vector<Transform*> _roots;
    // The components of each concrete type (by ComponentCast::IndexOf), in creation order,
    // null where destroyed; swept like the objects.
    struct TypeMembers {
        std::vector<Component*> members;
        std::size_t holes = 0;
        Component* Sample() const;
    };
    std::vector<TypeMembers> _byType;
    bool _newComponentHoles = false;  // since the last look for lists worth a sweep
    // Which types answer each search that has been made, kept until a type that had no
    // members gains one (only then can a search's answer take in another type).
    struct TypeQuery {
        TypeTest test;
        std::vector<std::size_t> types;
    };
    mutable std::vector<TypeQuery> _typeQueries;
    mutable std::uint64_t _typeQueriesVersion = 0;
    std::uint64_t _typesVersion = 0;
    std::uint64_t _nextOrder = 0;
    std::uint64_t _layoutVersion = 0;
    FrameList _toStart;
    FrameList _toUpdate;
    FrameList _toLateUpdate;
    std::vector<ObjectId> _pendingObjects;
    std::vector<ObjectId> _pendingComponents;
};

template <class T>
T& Scene::Instantiate(const T& original, Transform* parent) {
    GameObject& copy = Instantiate(original.gameObject(), parent);
    const auto& sourceComponents = original.gameObject().Components();
    for (std::size_t i = 0; i < sourceComponents.size(); ++i)
        if (sourceComponents[i].get() == &original) return static_cast<T&>(*copy.Components()[i]);
    BRIMVALE_CHECK(false, "component missing from its own object");
}

template <class T>
T& Scene::Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject& copy = Instantiate(original.gameObject(), position, rotation, parent);
    const auto& sourceComponents = original.gameObject().Components();
    for (std::size_t i = 0; i < sourceComponents.size(); ++i)
        if (sourceComponents[i].get() == &original) return static_cast<T&>(*copy.Components()[i]);
    BRIMVALE_CHECK(false, "component missing from its own object");
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    return ComponentCast::To<T>(FirstOfType(&ComponentCast::IsA<T>, includeInactive));
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<Component*> found;
    AllOfType(&ComponentCast::IsA<T>, includeInactive, found);
    std::vector<T*> result;
    result.reserve(found.size());
    for (Component* c : found) result.push_back(ComponentCast::To<T>(c));
    return result;
}

template <class T>
T& Scene::System() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto system = std::make_unique<T>();
    T& ref = *system;
    const std::size_t slot = SystemSlot<T>();
    if (slot >= _systemsBySlot.size()) _systemsBySlot.resize(slot + 1, nullptr);
    _systemsBySlot[slot] = system.get();
    _systems.push_back(std::move(system));
    return ref;
}

template <class T>
T* Scene::FindSystem() const {
    const std::size_t slot = SystemSlot<T>();
    return slot < _systemsBySlot.size() ? static_cast<T*>(_systemsBySlot[slot]) : nullptr;
}

}  // namespace engine
