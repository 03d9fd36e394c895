/*
 * Recycles copies of templates, using their active state as the only mark of being free. Awake
 * fills poolMap, GetFromPool picks or makes a copy and Prepare places and shows it, and Park hides
 * it again. Items keeps a reference to each copy whether handed out or not, so code that simply
 * deactivates a copy also frees it.
 */
#include "src/services/PoolManager.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Scene.h"

namespace GameAssets::Scripts {

void PoolManager::Awake() {
    for (const Pool& pool : pools) {
        // With defaultPoolAmount at 10, a Size of 0 gives ten copies and a Size of 3 gives three.
        const int count = pool.Size > 0 ? pool.Size : defaultPoolAmount;
        PoolData data{pool.Template, {}};
        for (int i = 0; i < count; ++i) data.Items.emplace_back(MakeCopy(*pool.Template));
        // A later pool of the same name wins; the earlier copies stay parked, unused.
        poolMap.insert_or_assign(pool.Name, std::move(data));
    }
}

engine::GameObject* PoolManager::GetFromPool(std::string_view name, engine::Vector3 position,
                                             engine::Transform* parent) {
    const auto it = poolMap.find(name);
    if (it == poolMap.end()) return nullptr;
    PoolData& pool = it->second;
    // The scan starts at the oldest copy and skips references whose object is gone. The test looks
    // at the whole hierarchy, so a copy under a switched-off parent also counts as free.
    for (const auto& item : pool.Items)
        if (engine::GameObject* copy = item.Get(); copy && !copy->ActiveInHierarchy())
            return &Prepare(*copy, position, copy->transform().Rotation(), parent);
    // The new copy joins Items before it is handed out, so later calls can reuse it. It takes the
    // template's rotation, while a reused copy keeps the rotation it has at that moment.
    engine::GameObject& copy = MakeCopy(*pool.Template);
    pool.Items.emplace_back(copy);
    return &Prepare(copy, position, pool.Template->transform().Rotation(), parent);
}

void PoolManager::ReturnToPool(engine::GameObject& obj, float delay) {
    if (delay <= 0.0f) {
        Park(obj);
        return;
    }
    // The wait is the manager's: it holds even if the object is switched off meanwhile.
    Invoke(delay, [this, object = engine::Ref<engine::GameObject>(obj)] {
        if (engine::GameObject* live = object.Get()) Park(*live);
    });
}

engine::GameObject& PoolManager::MakeCopy(const engine::GameObject& original) {
    engine::GameObject& copy = scene().Instantiate(original, &transform());
    // Created under the manager and switched off at once, so that the scan in GetFromPool finds it
    // free.
    copy.SetActive(false);
    return copy;
}

engine::GameObject& PoolManager::Prepare(engine::GameObject& obj, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent) {
    // The parent is set first, since changing it afterwards could move the copy away from the
    // requested place. Activation comes last, so the copy does not appear at its old position.
    obj.transform().SetParent(parent ? parent : &transform(), false);
    obj.transform().SetPosition(position);
    obj.transform().SetRotation(rotation);
    obj.SetActive(true);
    return obj;
}

void PoolManager::Park(engine::GameObject& obj) {
    obj.transform().SetParent(&transform(), false);
    obj.SetActive(false);
}

void PoolManager::Validate(engine::ValidationContext& context) const {
    for (std::size_t i = 0; i < pools.size(); ++i) {
        const std::string pointer = "/pools/" + std::to_string(i);
        if (pools[i].Name.empty()) context.Error(pointer + "/Name", "a pool needs a name");
        if (pools[i].Template.IsEmpty())
            context.Error(pointer + "/Template", "a pool needs a template to copy");
    }
    if (defaultPoolAmount < 1) context.Error("/defaultPoolAmount", "must be at least 1");
}

void PoolManager::Pool::Describe(engine::Fields<PoolManager::Pool>& f) {
    f("Name", &Pool::Name);
    f("Size", &Pool::Size);
    f("Template", &Pool::Template);
}

void PoolManager::Describe(engine::Fields<PoolManager>& f) {
    f("pools", &PoolManager::pools);
    f("defaultPoolAmount", &PoolManager::defaultPoolAmount);
}

}  // namespace GameAssets::Scripts
