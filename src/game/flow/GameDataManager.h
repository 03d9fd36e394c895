#pragma once
// GameDataManager: the scene's registry of shared data — the templates of small objects
// that several parts of the game create (tip coins, lock pictures, merge effects, flying
// coins, machine timers). The first registry of a scene is the one; a second removes itself.

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Brimvale {

class GameDataManager : public engine::Component {
public:
    static GameDataManager* Instance() { return instance_.Get(); }

    engine::Ref<engine::GameObject> mergeParticle;
    engine::Ref<engine::GameObject> lockedImage;
    engine::Ref<engine::GameObject> tipGameObject;
    engine::Ref<engine::GameObject> uiCoin;
    engine::Ref<engine::GameObject> miniTimer;

    static void Describe(engine::Fields<GameDataManager>& f) {
        using G = GameDataManager;
        f("mergeParticle", &G::mergeParticle);
        f("lockedImage", &G::lockedImage);
        f("tipGameObject", &G::tipGameObject);
        f("uiCoin", &G::uiCoin);
        f("miniTimer", &G::miniTimer);
    }

protected:
    void Awake() override;

private:
    static inline engine::Ref<GameDataManager> instance_;
};

}  // namespace Brimvale
