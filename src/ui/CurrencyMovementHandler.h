#pragma once
// CurrencyMovementHandler: coins flying to the gold counter. A fixed pool of coin images,
// made once when the handler is created, is lent out for each flight and taken back when
// the coin lands: at most maxCoins fly at once and a request beyond that is dropped. Each
// coin starts at the given point scattered sideways by up to `spread`, and flies to where
// the target stood when the handler was created, over a duration drawn between the
// shortest and the longest. Points are screen pixels, as the overlay canvas places things.
// Debug: S sends ten coins from the screen origin. Needs a canvas above it and the scene's
// TweenRunner (through the tweens).

#include <deque>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace AppAssets::Scripts {

class CurrencyMovementHandler : public engine::Component {
public:
    // The handler created last; null when none is alive.
    static CurrencyMovementHandler* Instance() { return _instance.Get(); }

    engine::Ref<engine::GameObject> animatedCoinTemplate;
    engine::Ref<engine::RectTransform> target;
    int maxCoins = 100;
    float minAnimDuration = 0.65f;
    float maxAnimDuration = 0.65f;
    // Not authored: content has no reader for eases, and the flight keeps its back-in pull.
    engine::Ease easeType = engine::Ease::InBack;
    float spread = 50.0f;
    std::deque<engine::Ref<engine::GameObject>> coinsQueue;
    engine::Vector3 targetPosition{0.0f};

    void AddCoins(engine::Vector3 collectedCoinPosition, int amount) {
        Animate(collectedCoinPosition, amount);
    }
    void Animate(engine::Vector3 collectedCoinPosition, int amount);

    static void Describe(engine::Fields<CurrencyMovementHandler>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Land(engine::GameObject& coin);

    static inline engine::Ref<CurrencyMovementHandler> _instance;
};

}  // namespace AppAssets::Scripts
