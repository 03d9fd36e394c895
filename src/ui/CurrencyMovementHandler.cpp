/*
 * Lends pooled coins to flights and takes them back. Awake creates the coins inactive and queues
 * them; Animate takes them from the front of coinsQueue, places them and starts a tween for each;
 * Land, called when a tween completes, hides the coin and puts it at the back. A coin in flight is
 * therefore absent from the queue and cannot be lent twice.
 */
#include "src/ui/CurrencyMovementHandler.h"

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "src/ui/UiValidation.h"

namespace AppAssets::Scripts {

void CurrencyMovementHandler::Awake() {
    _instance = this;
    const engine::Vector2 landing = target->ScreenPosition();
    targetPosition = {landing.x, landing.y, 0.0f};
    for (int i = 0; i < maxCoins; ++i) {
        engine::GameObject& coin = scene().Instantiate(*animatedCoinTemplate, &transform());
        coin.SetActive(false);
        coinsQueue.emplace_back(coin);
    }
}

void CurrencyMovementHandler::Update() {
    if (scene().System<engine::Input>().GetKeyDown(engine::KeyCode::S)) Animate({0.0f, 0.0f, 0.0f}, 10);
}

void CurrencyMovementHandler::Animate(engine::Vector3 collectedCoinPosition, int amount) {
    engine::Random& random = scene().random();
    for (int i = 0; i < amount; ++i) {
        // With 4 coins left, an amount of 10 sends 4 and drops the other 6. An amount of zero or
        // less sends none.
        if (coinsQueue.empty()) continue;
        engine::GameObject& coin = *coinsQueue.front();
        coinsQueue.pop_front();
        coin.SetActive(true);
        engine::RectTransform& rect = *coin.GetComponent<engine::RectTransform>();
        // Only x is scattered: with a spread of 50, a coin requested at x 300 starts between 250
        // and 350.
        const float scatter = random.Range(-spread, spread);
        rect.SetScreenPosition({collectedCoinPosition.x + scatter, collectedCoinPosition.y});
        const float duration = random.Range(minAnimDuration, maxAnimDuration);
        // The tween reads and writes screen pixels, the same space in which Awake measured
        // targetPosition.
        engine::tween::To<engine::Vector2>(
            scene(), [&rect] { return rect.ScreenPosition(); },
            [&rect](engine::Vector2 p) { rect.SetScreenPosition(p); }, {targetPosition.x, targetPosition.y},
            duration, engine::Ref<engine::Object>(&rect))
            .SetEase(easeType)
            .OnComplete([this, &coin] { Land(coin); });
    }
}

void CurrencyMovementHandler::Land(engine::GameObject& coin) {
    coin.SetActive(false);
    coinsQueue.emplace_back(coin);
}

void CurrencyMovementHandler::Validate(engine::ValidationContext& context) const {
    Brimvale::RequireElements(
        context, "the coin flight",
        {{"/animatedCoinTemplate", !animatedCoinTemplate.IsEmpty()}, {"/target", !target.IsEmpty()}});
    // An empty template is already reported above, so its component is looked up only when there
    // is a template to ask.
    if (animatedCoinTemplate && !animatedCoinTemplate->GetComponent<engine::RectTransform>())
        context.Error("/animatedCoinTemplate", "a flying coin needs a RectTransform to be placed by");
    // Equal limits pass and give every flight the same length, as the defaults of 0.65 do.
    if (minAnimDuration > maxAnimDuration)
        context.Error("/minAnimDuration", "the shortest flight is longer than the longest");
}

void CurrencyMovementHandler::Describe(engine::Fields<CurrencyMovementHandler>& f) {
    using H = CurrencyMovementHandler;
    f("animatedCoinTemplate", &H::animatedCoinTemplate);
    f("target", &H::target);
    f("maxCoins", &H::maxCoins);
    f("minAnimDuration", &H::minAnimDuration);
    f("maxAnimDuration", &H::maxAnimDuration);
    f("spread", &H::spread);
}

}  // namespace AppAssets::Scripts
