#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/RefRemap.h"

namespace engine {

namespace {
std::vector<Scene*>& LoadedScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}

// Worth a sweep: a quarter of the list is holes.
bool ManyHoles(std::size_t holes, std::size_t size) { return holes > 0 && holes * 4 >= size; }
}  // namespace

const std::vector<Scene*>& Scene::Loaded() { return LoadedScenes(); }

std::size_t Scene::NextSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

Scene::Scene(std::string name, bool dormant) : name_(std::move(name)), dormant_(dormant) {
    if (!dormant_) LoadedScenes().push_back(this);
}

Scene::~Scene() {
    std::erase(LoadedScenes(), this);
    // Destruction stops each component's routines before the component goes.
    while (!roots_.empty()) DestroyNow(roots_.back()->gameObject());
    objects_.clear();
    systems_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    object.sceneIndex_ = objects_.size() - 1;
    ++liveObjects_;
    if (parent) {
        object.transform().parent_ = parent;
        parent->children_.push_back(&object.transform());
    } else {
        roots_.push_back(&object.transform());
    }
    return object;
}

void Scene::AddRoot(GameObject& object) { roots_.push_back(&object.transform()); }

void Scene::RemoveRoot(GameObject& object) { std::erase(roots_, &object.transform()); }

void Scene::SetRootIndex(GameObject& object, std::size_t index) {
    NoteLayoutChange();
    RemoveRoot(object);
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots_.size())), &object.transform());
}

void Scene::RegisterComponent(Component& component) {
    component.sceneIndex_ = components_.size();
    component.order_ = nextOrder_++;
    components_.push_back(&component);
    if (suppressLifecycle_ == 0) RefreshComponent(component);
}

void Scene::UnregisterComponent(Component& component) {
    if (component.sceneIndex_ < components_.size() && components_[component.sceneIndex_] == &component) {
        components_[component.sceneIndex_] = nullptr;
        ++componentHoles_;
    }
}

void Scene::GoLive(Component& c) {
    c.live_ = true;
    NoteLayoutChange();
    if (!c.started_) toStart_.Add(c, c.order_);
    if (c.updates_) toUpdate_.Add(c, c.order_);
    if (c.lateUpdates_) toLateUpdate_.Add(c, c.order_);
}

void Scene::GoDormant(Component& c) {
    c.live_ = false;
    NoteLayoutChange();
    toStart_.Remove(c.order_);
    toUpdate_.Remove(c.order_);
    toLateUpdate_.Remove(c.order_);
}

void Scene::RefreshComponent(Component& c) {
    if (dormant_ || suppressLifecycle_ > 0 || c.destroyed_ || !c.owner_) return;
    const bool active = c.owner_->ActiveInHierarchy();
    if (active && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have disabled or destroyed it.
    const bool shouldBeLive = active && c.enabled_ && !c.destroyed_ && c.owner_->ActiveInHierarchy();
    if (shouldBeLive && !c.live_) {
        GoLive(c);
        c.OnEnable();
    } else if (!shouldBeLive && c.live_) {
        GoDormant(c);
        routines_.StopAll(c.Id());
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
        for (auto& c : t->gameObject().components_)
            if (c.get() != t) order.emplace_back(c.get());
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
    }
    for (auto& ref : order)
        if (Component* c = ref.Get()) RefreshComponent(*c);
}

GameObject& Scene::CloneTree(const GameObject& source, Transform* parent, RefRemapScope& scope) {
    GameObject& copy = CreateObject(source.Name(), parent);
    copy.activeSelf_ = source.activeSelf_;
    copy.layer_ = source.layer_;
    copy.tag_ = source.tag_;
    Transform& t = copy.transform();
    const Transform& st = source.transform();
    t.localPosition_ = st.localPosition_;
    t.localRotation_ = st.localRotation_;
    t.localScale_ = st.localScale_;
    scope.Map(source.Id(), copy.Id());
    scope.Map(st.Id(), t.Id());
    for (std::size_t i = 1; i < source.components_.size(); ++i) {
        const Component& original = *source.components_[i];
        const auto clone = source.cloners_[i];
        if (!clone)
            throw std::logic_error("'" + source.Name() + "' has a component that cannot be copied (" +
                                   typeid(original).name() + ")");
        Component& c = copy.AddComponentInstance(clone(original), clone);
        scope.Map(original.Id(), c.Id());
    }
    for (const Transform* child : st.children_) CloneTree(child->gameObject(), &t, scope);
    return copy;
}

GameObject& Scene::InstantiateImpl(const GameObject& original, Transform* parent, const Vector3* position,
                                   const Quaternion* rotation, RefRemapScope& scope) {
    ++suppressLifecycle_;
    GameObject* copy = nullptr;
    try {
        copy = &CloneTree(original, parent, scope);
    } catch (...) {
        --suppressLifecycle_;
        throw;
    }
    scope.Apply();
    if (position) copy->transform().SetPosition(*position);
    if (rotation) copy->transform().SetRotation(*rotation);
    --suppressLifecycle_;
    if (copy->ActiveInHierarchy()) RefreshActivation(*copy);
    return *copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    RefRemapScope scope;
    return InstantiateImpl(original, parent, nullptr, nullptr, scope);
}

GameObject& Scene::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    RefRemapScope scope;
    return InstantiateImpl(original, parent, &position, &rotation, scope);
}

void Scene::Destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    pendingObjects_.push_back(object.Id());
}

void Scene::Destroy(Component& component) {
    if (&component == &component.gameObject().transform()) {
        Destroy(component.gameObject());
        return;
    }
    pendingComponents_.push_back(component.Id());
}

void Scene::DestroyImmediate(GameObject& object) { DestroyNow(object); }

void Scene::DestroyImmediate(Component& component) {
    if (&component == &component.gameObject().transform())
        DestroyNow(component.gameObject());
    else
        DestroyComponentNow(component);
}

void Scene::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    routines_.StopAll(c.Id());
    if (c.live_) {
        GoDormant(c);
        c.OnDisable();
    }
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
    UnregisterComponent(c);
    c.owner_->RemoveComponent(&c);
}

void Scene::DestroyNow(GameObject& object) {
    std::vector<GameObject*> tree;
    std::vector<Transform*> stack{&object.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        tree.push_back(&t->gameObject());
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
    }
    for (GameObject* go : tree) go->pendingDestroy_ = true;
    for (GameObject* go : tree)
        for (auto& c : go->components_) {
            routines_.StopAll(c->Id());
            if (c->live_) {
                GoDormant(*c);
                c->OnDisable();
            }
        }
    for (GameObject* go : tree)
        for (auto& c : go->components_) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
            UnregisterComponent(*c);
        }
    Transform& t = object.transform();
    if (t.parent_)
        t.Detach();
    else
        RemoveRoot(object);
    // Each object knows its slot: the list is swept once, between frames.
    for (GameObject* go : tree) objects_[go->sceneIndex_].reset();
    liveObjects_ -= tree.size();
}

void Scene::FlushDestroyed() {
    // Destruction callbacks may destroy more; keep going until nothing is left.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto components = std::exchange(pendingComponents_, {});
        for (ObjectId id : components)
            if (auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id))) DestroyComponentNow(*c);
        auto objects = std::exchange(pendingObjects_, {});
        for (ObjectId id : objects)
            if (auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(id))) DestroyNow(*go);
    }
}

void Scene::CompactLists() {
    if (iterating_ > 0) return;
    toStart_.Compact();
    toUpdate_.Compact();
    toLateUpdate_.Compact();
    if (ManyHoles(componentHoles_, components_.size())) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->sceneIndex_ = i;
        componentHoles_ = 0;
    }
    if (ManyHoles(objects_.size() - liveObjects_, objects_.size())) {
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
    }
}

void Scene::Step(float deltaTime) {
    if (dormant_) return;
    time_.Advance(deltaTime);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->PreUpdate(*this);

    ++iterating_;
    // Only what existed when the frame began takes part in it.
    const std::uint64_t frameBegan = nextOrder_;
    toStart_.Pass(frameBegan, [this](Component& c) {
        if (!c.live_ || c.started_) return;
        c.started_ = true;
        toStart_.Remove(c.order_);
        c.Start();
    });
    // Nothing is read from a component after its call: the call may have destroyed it.
    toUpdate_.Pass(frameBegan, [](Component& c) {
        if (c.live_ && c.started_) c.Update();
    });
    routines_.Tick(time_.CurrentTimePrecise(), time_.FrameCount());
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->PostUpdate(*this);
    toLateUpdate_.Pass(frameBegan, [](Component& c) {
        if (c.live_ && c.started_) c.LateUpdate();
    });
    --iterating_;

    FlushDestroyed();
    CompactLists();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame(*this);
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Transform* root : roots_) {
        if (root->gameObject().Name() != rootName) continue;
        if (slash == std::string_view::npos) return &root->gameObject();
        if (Transform* t = root->Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Scene::Clear() {
    std::vector<Ref<GameObject>> doomed;
    for (Transform* root : roots_)
        if (!root->gameObject().IsPersistent()) doomed.emplace_back(&root->gameObject());
    for (auto& ref : doomed)
        if (GameObject* go = ref.Get()) DestroyNow(*go);
    CompactLists();
}

}  // namespace engine
