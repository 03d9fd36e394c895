#pragma once
// PooledObject: a pooled copy that can put itself back. Spawn places and shows it and, with
// a positive lifeTime, returns it to the pool after that many seconds of game time; the
// timer is dropped if the object is switched off first (so a copy handed out again is not
// taken back by an old timer). Kill returns it at once. Needs PoolManager.
// Kept for content written to the design's type list: the game's own content uses none.

#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace GameAssets::Scripts {

class PooledObject : public engine::Component {
public:
    float lifeTime = 0.0f;  // 0 or less: no automatic return
    std::string poolName;

    void Spawn(std::string pool, engine::Vector3 position, engine::Quaternion rotation);
    void Kill();

    static void Describe(engine::Fields<PooledObject>& f);
};

}  // namespace GameAssets::Scripts
