#pragma once
// PoolManager: named pools of ready copies of often-made objects (the gift popup's coins,
// effects), a scene singleton. When it is created each configured pool makes its copies
// (Size, or defaultPoolAmount when Size is 0 or less) under the manager's object, inactive.
// GetFromPool hands out the first inactive copy, or a new one when every copy is in use:
// pools only grow, and copies are never destroyed by the manager. A copy is free while it
// is inactive in the scene. ReturnToPool parks an object under the manager, inactive, at
// once or after a delay of game time; an object no pool made is parked the same way and
// never handed out. Needs SceneSingleton.

#include <map>
#include <string>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "src/core/SceneSingleton.h"

namespace GameAssets::Scripts {

class PoolManager : public Brimvale::SceneSingleton<PoolManager> {
public:
    struct Pool {
        std::string Name;
        int Size = 1;
        engine::Ref<engine::GameObject> Template;

        static void Describe(engine::Fields<Pool>& f);
    };
    struct PoolData {
        engine::Ref<engine::GameObject> Template;
        std::vector<engine::Ref<engine::GameObject>> Items;  // every copy made, in order
    };

    std::vector<Pool> pools;
    int defaultPoolAmount = 10;
    std::map<std::string, PoolData, std::less<>> poolMap;

    // Null for a pool name the manager does not know. parent null: the manager's object.
    engine::GameObject* GetFromPool(std::string_view name, engine::Vector3 position,
                                    engine::Transform* parent);
    void ReturnToPool(engine::GameObject& obj, float delay);

    static void Describe(engine::Fields<PoolManager>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;

private:
    engine::GameObject& MakeCopy(const engine::GameObject& original);
    engine::GameObject& Prepare(engine::GameObject& obj, engine::Vector3 position,
                                engine::Quaternion rotation, engine::Transform* parent);
    void Park(engine::GameObject& obj);
};

}  // namespace GameAssets::Scripts
