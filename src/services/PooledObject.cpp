/*
 * Shows one object at a given place and later gives it back, on a timer or on request. Both ways
 * end in Kill.
 */
#include "src/services/PooledObject.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "src/services/PoolManager.h"

namespace GameAssets::Scripts {

void PooledObject::Spawn(std::string pool, engine::Vector3 position, engine::Quaternion rotation) {
    poolName = std::move(pool);
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    // Activation follows placement, so the object appears where it belongs, and precedes the
    // timer, which runs only while the object is on.
    gameObject().SetActive(true);
    // The component's own timer: switching the object off stops it.
    if (lifeTime > 0.0f) Invoke(lifeTime, [this] { Kill(); });
}

void PooledObject::Kill() {
    // With a manager, the zero delay parks the object within this call; without one, it is hidden
    // but keeps its parent.
    if (PoolManager* pools = PoolManager::Instance())
        pools->ReturnToPool(gameObject(), 0.0f);
    else
        gameObject().SetActive(false);
}

void PooledObject::Describe(engine::Fields<PooledObject>& f) {
    f("lifeTime", &PooledObject::lifeTime);
    f("poolName", &PooledObject::poolName);
}

}  // namespace GameAssets::Scripts
