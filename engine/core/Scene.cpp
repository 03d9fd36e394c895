/*
 * Builds, copies, steps and destroys a tree of game objects, calling their components as they
 * wake, go live, update and end. RefreshComponent brings one component in line with its object's
 * activity; registering, activating and instantiating lead to it. Step drives a frame: starts,
 * updates, routines and late updates, with the systems called in between, then queued destruction
 * and sweeping. Removal leaves null holes, so slot numbers hold during callbacks until
 * CompactLists renumbers them. Destroy queues an id for the end of the frame, while
 * DestroyImmediate acts at once.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/Check.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/RefRemap.h"

namespace engine {

namespace {
std::vector<Scene*>& LoadedScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}

// Worth a sweep: a quarter of the list is holes.
bool ManyHoles(std::size_t holes, std::size_t size) {
    // With 12 entries, 3 holes are enough (12 >= 12) and 2 are not (8 < 12). The first test keeps
    // an empty list from counting as due.
    return holes > 0 && holes * 4 >= size;
}
}  // namespace

const std::vector<Scene*>& Scene::Loaded() {
    return LoadedScenes();
}

// The counter is shared by all scenes, so a number handed out once is not handed out again.
std::size_t Scene::NextSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

Scene::Scene(std::string name, bool dormant) : _name(std::move(name)), _dormant(dormant) {
    // A dormant scene is left out of the loaded list; Step and RefreshComponent also return early
    // for it, so its components are neither woken nor updated.
    if (!_dormant) LoadedScenes().push_back(this);
}

Scene::~Scene() {
    std::erase(LoadedScenes(), this);
    // Destruction stops each component's routines before the component goes.
    while (!_roots.empty()) DestroyNow(_roots.back()->gameObject());
    _objects.clear();
    _systems.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    // DestroyNow empties the object's slot through this index without a search, so it must match
    // the position in the list; CompactLists rewrites it after a sweep.
    object._sceneIndex = _objects.size() - 1;
    ++_liveObjects;
    if (parent) {
        object.transform()._parent = parent;
        parent->_children.push_back(&object.transform());
    } else {
        _roots.push_back(&object.transform());
    }
    return object;
}

void Scene::AddRoot(GameObject& object) {
    _roots.push_back(&object.transform());
}

void Scene::RemoveRoot(GameObject& object) {
    // From the back: the root leaving is most often one just made (a template's objects are
    // all made as roots, then parented).
    const auto it = std::find(_roots.rbegin(), _roots.rend(), &object.transform());
    // A reverse iterator's base() is one past its element. With roots A, B, C and a match on B,
    // it.base() is C and next(it).base() is B, the one to erase.
    if (it != _roots.rend()) _roots.erase(std::next(it).base());
}

void Scene::SetRootIndex(GameObject& object, std::size_t index) {
    NoteLayoutChange();
    RemoveRoot(object);
    // The index is clamped after the removal: with three roots, index 5 becomes 2 and the object
    // goes last.
    _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, _roots.size())),
                  &object.transform());
}

void Scene::RegisterComponent(Component& component) {
    const std::size_t type = ComponentCast::IndexOf(component);
    if (type >= _byType.size()) _byType.resize(type + 1);
    TypeMembers& members = _byType[type];
    // The type has no member left, or never had one, and now gains one. Cached query answers may
    // lack it, so the version moves on and TypesPassing rebuilds them.
    if (members.members.size() == members.holes) ++_typesVersion;
    component._typeSlot = members.members.size();
    // Appending while the order number only grows keeps each type's members in creation order,
    // which FirstOfType relies on to stop early.
    component._order = _nextOrder++;
    members.members.push_back(&component);
    // While a tree is being copied this is held back; InstantiateImpl refreshes the whole copy
    // once it is complete.
    if (_suppressLifecycle == 0) RefreshComponent(component);
}

void Scene::UnregisterComponent(Component& component) {
    // Transforms are their objects' own and never join the lists.
    if (&component == &component.gameObject().transform()) return;
    TypeMembers& type = _byType[ComponentCast::IndexOf(component)];
    // The slot must still hold this very component, so a repeated call finds null there and does
    // not count a second hole.
    if (component._typeSlot < type.members.size() && type.members[component._typeSlot] == &component) {
        type.members[component._typeSlot] = nullptr;
        ++type.holes;
        _newComponentHoles = true;
    }
}

Component* Scene::TypeMembers::Sample() const {
    for (Component* c : members)
        if (c) return c;
    return nullptr;
}

// A component already marked destroyed is left out even when inactive ones are wanted, since it
// can still be in the lists while OnDestroy runs.
bool Scene::Eligible(const Component& c, bool includeInactive) {
    return !c._destroyed && (includeInactive || c.gameObject().ActiveInHierarchy());
}

const std::vector<std::size_t>& Scene::TypesPassing(TypeTest test) const {
    if (_typeQueriesVersion != _typesVersion) {
        _typeQueries.clear();
        _typeQueriesVersion = _typesVersion;
    }
    for (const TypeQuery& query : _typeQueries)
        if (query.test == test) return query.types;
    // An answer is kept even when it is empty, so asking again for a type nobody has costs no new
    // scan.
    TypeQuery& query = _typeQueries.emplace_back(TypeQuery{test, {}});
    for (std::size_t i = 0; i < _byType.size(); ++i) {
        // A concrete type is a T or not for all its members alike: one of them answers. A
        // type without members now joins the answer when it gains one, through _typesVersion.
        Component* sample = _byType[i].Sample();
        if (sample && test(*sample)) query.types.push_back(i);
    }
    return query.types;
}

Component* Scene::FirstOfType(TypeTest test, bool includeInactive) const {
    Component* first = nullptr;
    for (const std::size_t index : TypesPassing(test)) {
        for (Component* c : _byType[index].members) {
            if (!c) continue;
            // Members are in creation order, so nothing further on can be earlier. If the best so
            // far has order 7 and this type holds 9 and 12, the loop ends at 9.
            if (first && c->_order > first->_order) break;
            if (Eligible(*c, includeInactive)) {
                first = c;
                break;
            }
        }
    }
    return first;
}

// Matches are appended to what the vector already holds, and the sort, when there is one, covers
// the whole vector.
void Scene::AllOfType(TypeTest test, bool includeInactive, std::vector<Component*>& found) const {
    const std::vector<std::size_t>& types = TypesPassing(test);
    for (const std::size_t index : types)
        for (Component* c : _byType[index].members)
            if (c && Eligible(*c, includeInactive)) found.push_back(c);
    // Several types' members interleave in creation order.
    if (types.size() > 1)
        std::sort(found.begin(), found.end(),
                  [](const Component* a, const Component* b) { return a->_order < b->_order; });
}

void Scene::GoLive(Component& c) {
    c._live = true;
    NoteLayoutChange();
    // The started flag is not cleared on going dormant, so Start runs once however often the
    // component is disabled and enabled again.
    if (!c._started) _toStart.Add(c, c._order);
    if (c._updates) _toUpdate.Add(c, c._order);
    if (c._lateUpdates) _toLateUpdate.Add(c, c._order);
}

void Scene::GoDormant(Component& c) {
    c._live = false;
    NoteLayoutChange();
    _toStart.Remove(c._order);
    _toUpdate.Remove(c._order);
    _toLateUpdate.Remove(c._order);
}

// Compares what the component should be with what it is and makes only the missing calls, so
// repeating it without a change does nothing. Awake depends on the object being active, not on the
// component being enabled; OnEnable needs both.
void Scene::RefreshComponent(Component& c) {
    if (_dormant || _suppressLifecycle > 0 || c._destroyed || !c._owner) return;
    const bool active = c._owner->ActiveInHierarchy();
    if (active && !c._awoken) {
        // Set before the call, so a refresh caused from inside Awake does not run Awake again.
        c._awoken = true;
        c.Awake();
    }
    // Awake may have disabled or destroyed it.
    const bool shouldBeLive = active && c._enabled && !c._destroyed && c._owner->ActiveInHierarchy();
    if (shouldBeLive && !c._live) {
        // The component is live and listed before OnEnable runs; if OnEnable disables it, the
        // nested refresh sees it live and takes it out again.
        GoLive(c);
        c.OnEnable();
    } else if (!shouldBeLive && c._live) {
        GoDormant(c);
        // Its routines end before OnDisable is called, so a routine started earlier does not
        // outlive the enabled state.
        _routines.StopAll(c.Id());
        c.OnDisable();
    }
}

void Scene::RefreshActivation(GameObject& object) {
    // Collect first: callbacks may reshape the tree under us.
    std::vector<Ref<Component>> order;
    std::vector<Transform*> stack{&object.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (auto& c : t->gameObject()._components)
            if (c.get() != t) order.emplace_back(c.get());
        // Children are pushed in reverse so they pop in order: for children B and C, C is pushed
        // first and B is visited first, with its whole subtree, before C.
        for (auto it = t->_children.rbegin(); it != t->_children.rend(); ++it) stack.push_back(*it);
    }
    // An earlier callback may have destroyed a later component; its Ref then reads null and it is
    // skipped.
    for (auto& ref : order)
        if (Component* c = ref.Get()) RefreshComponent(*c);
}

GameObject& Scene::CloneTree(const GameObject& source, Transform* parent, RefRemapScope& scope) {
    GameObject& copy = CreateObject(source.Name(), parent);
    copy._activeSelf = source._activeSelf;
    copy._layer = source._layer;
    copy._tag = source._tag;
    Transform& t = copy.transform();
    const Transform& st = source.transform();
    t._localPosition = st._localPosition;
    t._localRotation = st._localRotation;
    t._localScale = st._localScale;
    // Each original id is paired with its copy's id, for objects, transforms and components alike,
    // so Apply can redirect Refs of all three kinds.
    scope.Map(source.Id(), copy.Id());
    scope.Map(st.Id(), t.Id());
    // Component 0 is the transform, which CreateObject already made and whose fields were copied
    // above, so cloning begins at 1.
    for (std::size_t i = 1; i < source._components.size(); ++i) {
        const Component& original = *source._components[i];
        const auto clone = source._cloners[i];
        BRIMVALE_CHECK(clone, "'" + source.Name() + "' has a component that cannot be copied (" +
                                  typeid(original).name() + ")");
        // The cloner is handed on with the new component, so the copy can itself be copied.
        Component& c = copy.AddComponentInstance(clone(original), clone);
        scope.Map(original.Id(), c.Id());
    }
    for (const Transform* child : st._children) CloneTree(child->gameObject(), &t, scope);
    return copy;
}

GameObject& Scene::InstantiateImpl(const GameObject& original, Transform* parent, const Vector3* position,
                                   const Quaternion* rotation, RefRemapScope& scope) {
    // Holds back Awake and OnEnable until the tree is whole, its Refs point at the copies and its
    // position is set. It is a count, so nested uses do not release each other.
    ++_suppressLifecycle;
    GameObject* copy = nullptr;
    try {
        copy = &CloneTree(original, parent, scope);
    } catch (...) {
        // Without this a failed copy would leave the count raised, and no component in the scene
        // would be refreshed again.
        --_suppressLifecycle;
        throw;
    }
    // Must wait for the complete tree: a Ref in the first object may point at one that is copied
    // last.
    scope.Apply();
    if (position) copy->transform().SetPosition(*position);
    if (rotation) copy->transform().SetRotation(*rotation);
    --_suppressLifecycle;
    if (copy->ActiveInHierarchy()) RefreshActivation(*copy);
    return *copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    RefRemapScope scope;
    return InstantiateImpl(original, parent, nullptr, nullptr, scope);
}

GameObject& Scene::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    RefRemapScope scope;
    return InstantiateImpl(original, parent, &position, &rotation, scope);
}

void Scene::Destroy(GameObject& object) {
    if (object._pendingDestroy) return;
    // The flag keeps an object from being queued twice. Until the flush the object stays in the
    // tree and its components go on being called.
    object._pendingDestroy = true;
    _pendingObjects.push_back(object.Id());
}

void Scene::Destroy(Component& component) {
    if (&component == &component.gameObject().transform()) {
        Destroy(component.gameObject());
        return;
    }
    // An id is queued, not a pointer, as the component may be gone by the flush. Queued twice, it
    // is destroyed once: the second time its id resolves to nothing or its destroyed flag stops
    // the work.
    _pendingComponents.push_back(component.Id());
}

void Scene::DestroyImmediate(GameObject& object) {
    DestroyNow(object);
}

void Scene::DestroyImmediate(Component& component) {
    if (&component == &component.gameObject().transform())
        DestroyNow(component.gameObject());
    else
        DestroyComponentNow(component);
}

void Scene::DestroyComponentNow(Component& c) {
    if (c._destroyed) return;
    _routines.StopAll(c.Id());
    if (c._live) {
        GoDormant(c);
        c.OnDisable();
    }
    // Set before OnDestroy, so a request from inside it to destroy this component immediately
    // returns at the top.
    c._destroyed = true;
    // A component that was never woken gets no OnDestroy, which keeps the two calls paired.
    if (c._awoken) c.OnDestroy();
    // Leaving the type list reads the component and its object, so it comes before the owner lets
    // go of it; nothing touches the component afterwards.
    UnregisterComponent(c);
    c._owner->RemoveComponent(&c);
}

// Works in passes over the whole tree: every component is disabled before the first OnDestroy, and
// no object is freed until the last OnDestroy has run, so these callbacks can still reach the rest
// of the tree.
void Scene::DestroyNow(GameObject& object) {
    std::vector<GameObject*> tree;
    std::vector<Transform*> stack{&object.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        tree.push_back(&t->gameObject());
        for (auto it = t->_children.rbegin(); it != t->_children.rend(); ++it) stack.push_back(*it);
    }
    // Marks the whole tree first, so a callback that calls Destroy on one of these objects queues
    // nothing.
    for (GameObject* go : tree) go->_pendingDestroy = true;
    for (GameObject* go : tree)
        for (auto& c : go->_components) {
            _routines.StopAll(c->Id());
            if (c->_live) {
                GoDormant(*c);
                c->OnDisable();
            }
        }
    for (GameObject* go : tree)
        for (auto& c : go->_components) {
            if (c->_destroyed) continue;
            c->_destroyed = true;
            if (c->_awoken) c->OnDestroy();
            UnregisterComponent(*c);
        }
    // Only the top is unlinked, from its parent or from the roots; everything below it goes with
    // it.
    Transform& t = object.transform();
    if (t._parent)
        t.Detach();
    else
        RemoveRoot(object);
    // Each object knows its slot: the list is swept once, between frames.
    for (GameObject* go : tree) _objects[go->_sceneIndex].reset();
    // The list keeps its length here, so its size minus this count is the number of holes
    // CompactLists weighs.
    _liveObjects -= tree.size();
}

void Scene::FlushDestroyed() {
    // Destruction callbacks may destroy more; keep going until nothing is left.
    while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
        // Takes the batch and leaves an empty list behind, so requests made by callbacks go into
        // the next round and do not disturb this loop.
        auto components = std::exchange(_pendingComponents, {});
        for (ObjectId id : components)
            if (auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id))) DestroyComponentNow(*c);
        auto objects = std::exchange(_pendingObjects, {});
        for (ObjectId id : objects)
            if (auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(id))) DestroyNow(*go);
    }
}

void Scene::CompactLists() {
    // Clear can be called from a component's callback in the middle of a frame; sweeping then
    // would move entries under the running loops, so it waits for the end of Step.
    if (_iterating > 0) return;
    _toStart.Compact();
    _toUpdate.Compact();
    _toLateUpdate.Compact();
    // Reading the flag also resets it, so the types are walked only after some component has left
    // its list.
    if (std::exchange(_newComponentHoles, false))
        for (TypeMembers& type : _byType)
            if (ManyHoles(type.holes, type.members.size())) {
                std::erase(type.members, nullptr);
                // The sweep shifted the members, and UnregisterComponent finds them by slot, so
                // each is numbered anew.
                for (std::size_t i = 0; i < type.members.size(); ++i) type.members[i]->_typeSlot = i;
                type.holes = 0;
            }
    if (ManyHoles(_objects.size() - _liveObjects, _objects.size())) {
        std::erase(_objects, nullptr);
        for (std::size_t i = 0; i < _objects.size(); ++i) _objects[i]->_sceneIndex = i;
    }
}

void Scene::Step(float deltaTime) {
    if (_dormant) return;
    _time.Advance(deltaTime);
    // Goes by index, re-reading the size, so a system added during the call does not break the
    // loop and is reached in it too.
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->PreUpdate(*this);

    ++_iterating;
    // Only what existed when the frame began takes part in it.
    const std::uint64_t frameBegan = _nextOrder;
    _toStart.Pass(frameBegan, [this](Component& c) {
        if (!c._live || c._started) return;
        c._started = true;
        // Done before Start, which may destroy the component. The removal leaves a hole and does
        // not shift the list, so the pass keeps its place.
        _toStart.Remove(c._order);
        c.Start();
    });
    // Nothing is read from a component after its call: the call may have destroyed it.
    _toUpdate.Pass(frameBegan, [](Component& c) {
        // A component enabled after the Start pass went by is already in this list but not
        // started; it waits, so Start comes before its first Update.
        if (c._live && c._started) c.Update();
    });
    // Routines resume after all Updates and before PostUpdate and LateUpdate, so those see what
    // the routines changed.
    _routines.Tick(_time.CurrentTimePrecise(), _time.FrameCount());
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->PostUpdate(*this);
    _toLateUpdate.Pass(frameBegan, [](Component& c) {
        if (c._live && c._started) c.LateUpdate();
    });
    // Must be back to zero before CompactLists below, which otherwise returns without sweeping.
    --_iterating;

    FlushDestroyed();
    CompactLists();
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->EndFrame(*this);
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // Root names need not be unique: for "A/B", each root named A is tried until one has a B below
    // it. Without a slash the first root of that name is the answer.
    for (Transform* root : _roots) {
        if (root->gameObject().Name() != rootName) continue;
        if (slash == std::string_view::npos) return &root->gameObject();
        if (Transform* t = root->Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Scene::Clear() {
    // Roots are gathered first because DestroyNow edits the root list, and as Refs because
    // destroying one may lead a callback to destroy another. Persistence is asked of the root
    // alone and decides for its whole tree.
    std::vector<Ref<GameObject>> doomed;
    for (Transform* root : _roots)
        if (!root->gameObject().IsPersistent()) doomed.emplace_back(&root->gameObject());
    for (auto& ref : doomed)
        if (GameObject* go = ref.Get()) DestroyNow(*go);
    CompactLists();
}

}  // namespace engine
