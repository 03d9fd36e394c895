/*
 * Runs the gift popup from the opening box to the paid reward. SpawnAndScatterUIObjects bursts
 * coins out of the box and schedules FlyToCounter, which sends them to the gold counter and brings
 * up the next button. The counter's text is raised there, but the stored gold changes in
 * CollectClicked. Whether _starReward is set decides the flow: a star reward is paid, the popup
 * hides and its callback runs; otherwise the gift amount is paid and the game starts.
 */
#include "src/ui/PresentPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Check.h"
#include "engine/core/Scene.h"
#include "engine/math/NumberFormat.h"
#include "engine/render/Animator.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "src/core/CampaignProgress.h"
#include "src/core/GlobalGameManager.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/level/LevelManager.h"
#include "src/services/HapticManager.h"
#include "src/services/PoolManager.h"
#include "src/services/SoundManager.h"
#include "src/ui/ButtonFeedback.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {
namespace {

using engine::Vector2;

// Dereferences without a test, so the object must carry a RectTransform.
engine::RectTransform& Rect(engine::GameObject& object) {
    return *object.GetComponent<engine::RectTransform>();
}
engine::RectTransform& Rect(engine::Transform& transform) {
    return *transform.GetComponent<engine::RectTransform>();
}

// A curve with keys eases the tween; content may leave one out for the default ease.
engine::Tween Eased(engine::Tween tween, const engine::AnimationCurve& curve) {
    return curve.Keys().empty() ? tween : tween.SetEase(curve);
}

// Screen pixels per canvas unit where the element is drawn (its own scale left out: a coin
// growing in from zero still travels at full speed).
float CanvasScale(const engine::RectTransform& rect) {
    return rect.CanvasToScreen({1.0f, 1.0f}).x;
}

// Moves a canvas element to a screen point at a speed given in canvas units per second.
engine::Tween MoveOnScreen(engine::Scene& scene, engine::RectTransform& rect, Vector2 target, float speed) {
    // SetSpeedBased makes the fourth value a speed instead of a duration. Positions here are
    // screen pixels, hence the scaling: 500 canvas units a second at a scale of 2 is 1000 pixels a
    // second.
    return engine::tween::To<Vector2>(
               scene, [&rect] { return rect.ScreenPosition(); },
               [&rect](Vector2 point) { rect.SetScreenPosition(point); }, target, speed * CanvasScale(rect),
               engine::Ref<engine::Object>(&rect))
        .SetSpeedBased();
}

}  // namespace

void PresentPanel::Describe(engine::Fields<PresentPanel>& f) {
    using P = PresentPanel;
    f("coinGiftAmount", &P::coinGiftAmount);
    f("nextButton", &P::nextButton);
    f("currency", &P::currency);
    f("coinText", &P::coinText);
    f("boxCenter", &P::boxCenter);
    f("numberOfObjects", &P::numberOfObjects);
    f("scatterSpeed", &P::scatterSpeed);
    f("scaleSpeed", &P::scaleSpeed);
    f("scatterRadiusMin", &P::scatterRadiusMin);
    f("scatterRadiusMax", &P::scatterRadiusMax);
    f("scatterCurve", &P::scatterCurve);
    f("scaleCurve", &P::scaleCurve);
    f("moveSpeed", &P::moveSpeed);
    f("moveCurve", &P::moveCurve);
    f("currencyText", &P::currencyText);
}

void PresentPanel::Awake() {
    coinReward = static_cast<int>(coinGiftAmount);
}

void PresentPanel::OnEnable() {
    // Set up on every showing, not once: a later gift cycle must not find the last gift's
    // counter and next button.
    _collected = false;
    // The cast drops any fraction for the "+" text and the counter; CollectClicked pays from the
    // float amounts.
    coinReward = static_cast<int>(_starReward ? _starReward->gold : coinGiftAmount);
    currencyText->SetText(engine::Format("{0:f0}", SaveLoadManager::GetMoney(100.0f)));
    nextButton->gameObject().SetActive(false);
    coinText->gameObject().SetActive(false);
    _collect = nextButton->onClick.Add(this, &PresentPanel::CollectClicked);
    // The animator is optional. The box is put in its closed state before opening, as an earlier
    // showing may have left it open.
    if (engine::Animator* box = boxCenter->GetComponent<engine::Animator>()) {
        box->Play(kBoxClosed);
        box->Play(kBoxOpen);
    }
}

void PresentPanel::OnDisable() {
    _collect.Disconnect();
    // A star reward shown once: the next showing is the gift cycle's again, unless opened anew.
    _starReward.reset();
}

// The order matters. Switching off first runs OnDisable on a popup that is showing, and that
// clears _starReward, so the reward is stored only afterwards. Switching on then runs OnEnable,
// which reads the gold from it.
void PresentPanel::OpenStarReward(int index, float gold, std::function<void()> afterCollect) {
    gameObject().SetActive(false);
    _starReward = StarReward{index, gold, std::move(afterCollect)};
    gameObject().SetActive(true);
}

// Prefers a pooled coin and makes a new one from the registry when there is no pool manager or the
// pool gives none. With neither source the check fails.
engine::GameObject& PresentPanel::TakeCoin() {
    const engine::Vector3 box = boxCenter->Position();
    if (auto* pools = GameAssets::Scripts::PoolManager::Instance())
        if (engine::GameObject* coin = pools->GetFromPool(kCoinPool, box, &transform())) return *coin;
    const GameDataManager* registry = GameDataManager::Instance();
    BRIMVALE_CHECK(registry && registry->uiCoin,
                   "the gift popup has neither a \"UICoin\" pool nor the registry's uiCoin");
    return scene().Instantiate(*registry->uiCoin, &transform());
}

void PresentPanel::SpawnAndScatterUIObjects() {
    engine::Random& random = scene().random();
    const Vector2 box = Rect(*boxCenter).ScreenPosition();
    // The box gives a little as it bursts open.
    engine::tween::KillTweensOf(*boxCenter, true);
    engine::tween::DOPunchScale(*boxCenter, {0.15f, 0.15f, 0.0f}, 0.35f, 8, 0.8f);
    for (int i = 0; i < numberOfObjects; ++i) {
        engine::GameObject& coin = TakeCoin();
        engine::RectTransform& rect = Rect(coin);
        rect.SetScreenPosition(box);
        coin.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        // Remembered so that FlyToCounter can find the coins after the delay.
        coins.emplace_back(coin);

        Vector2 direction = random.InsideUnitCircle();
        const float length = glm::length(direction);
        // A draw almost at the centre has no usable direction, so it becomes zero rather than
        // being divided by a tiny length, and that coin grows in place at the box.
        direction = length > 0.00001f ? direction / length : Vector2(0.0f);
        const float distance = random.Range(scatterRadiusMin, scatterRadiusMax);
        // The radius is in canvas units and the target in pixels: a distance of 100 straight right
        // at a scale of 2 ends 200 pixels from the box.
        const Vector2 target = box + direction * distance * CanvasScale(rect);
        Eased(MoveOnScreen(scene(), rect, target, scatterSpeed), scatterCurve);
        Eased(engine::tween::DOScale(coin.transform(), 1.0f, scaleSpeed).SetSpeedBased(), scaleCurve);
    }
    coinText->SetText(engine::Format("+{0}", coinReward));
    coinText->gameObject().SetActive(true);
    // The panel's own timer: closing the popup drops it.
    Invoke(kFlightDelay, [this] { FlyToCounter(); });
}

void PresentPanel::FlyToCounter() {
    const Vector2 counter = Rect(*currency).ScreenPosition();
    for (const auto& held : coins) {
        engine::GameObject* coin = held.Get();
        if (!coin) continue;
        engine::Tween flight = MoveOnScreen(scene(), Rect(*coin), counter, moveSpeed);
        // The landing callback holds a Ref, because the coin may be gone before it arrives. A coin
        // that lands goes back to the pool, or is just hidden when there is no pool manager.
        Eased(flight, moveCurve).OnComplete([object = held] {
            engine::GameObject* landed = object.Get();
            if (!landed) return;
            if (auto* pools = GameAssets::Scripts::PoolManager::Instance())
                pools->ReturnToPool(*landed, 0.0f);
            else
                landed->SetActive(false);
        });
    }
    // The flown coins are the pool's again; a later shower takes its own.
    coins.clear();
    // The new total is worked out from the text on screen: "340" with a reward of 25 becomes
    // "365". Reading stops at the first character that is not a digit, and text with no leading
    // number counts as 0.
    int shown = 0;
    const std::string& text = currencyText->GetText();
    std::from_chars(text.data(), text.data() + text.size(), shown);
    currencyText->SetText(std::to_string(shown + coinReward));
    engine::Transform& counterText = currencyText->transform();
    engine::tween::KillTweensOf(counterText, true);
    engine::tween::DOPunchScale(counterText, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1.0f);
    // The button OnEnable hid comes back as the coins set off, without waiting for them to land.
    nextButton->gameObject().SetActive(true);
}

void PresentPanel::CollectClicked() {
    // The button stays live through its press feedback: only the first press pays.
    if (_collected) return;
    _collected = true;
    if (_starReward) {
        {
            // The group spans the gold and the opened count and ends with the inner braces, before
            // the press feedback begins.
            const engine::PlayerPrefs::WriteGroup reward;
            LevelManager::Require().MoneyAmountChanged(_starReward->gold);
            // The count never goes down: opening index 3 makes it 4, while index 1 with 3 already
            // opened leaves it at 3.
            CampaignProgress::SetStarRewardsOpened(
                std::max(CampaignProgress::StarRewardsOpened(), _starReward->index + 1));
        }
        // The callback is copied into the lambda because hiding the popup runs OnDisable, which
        // resets _starReward before the callback is called.
        GiveButtonFeedback(nextButton->transform(), [this, after = _starReward->afterCollect] {
            gameObject().SetActive(false);
            if (after) after();
        });
        return;
    }
    SaveLoadManager::IncreaseMoney(coinGiftAmount);
    GiveButtonFeedback(nextButton->transform(), [] { LevelManager::Require().StartGame(); });
}

// Neither pays nor hides the popup. The level is completed only if a GameManager exists, and the
// haptic tick likewise depends on its manager.
void PresentPanel::NextClicked() {
    if (const GameManager* front = GameManager::Instance()) front->CompleteLevel();
    SoundManager::Cue("UIClick");
    if (auto* haptics = GameAssets::Scripts::HapticManager::Instance())
        haptics->HapticFeedback(GameAssets::Scripts::HapticType::Light);
    engine::PlayerPrefs::SetInt(SaveKeys::StartFromMainMenu, 0);
}

void PresentPanel::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the gift popup",
                    {{"/nextButton", !nextButton.IsEmpty()},
                     {"/currency", !currency.IsEmpty()},
                     {"/coinText", !coinText.IsEmpty()},
                     {"/boxCenter", !boxCenter.IsEmpty()},
                     {"/currencyText", !currencyText.IsEmpty()}});
    // Zero is allowed: no coins fly, but the amount and the next button still appear.
    if (numberOfObjects < 0) context.Error("/numberOfObjects", "cannot be negative");
    if (scatterRadiusMin > scatterRadiusMax) context.Error("/scatterRadiusMin", "is above scatterRadiusMax");
    // These speeds drive speed-based tweens, which could not finish at zero. The negated test
    // refuses NaN as well.
    for (const auto& [pointer, speed] :
         {std::pair{"/scatterSpeed", scatterSpeed}, std::pair{"/scaleSpeed", scaleSpeed},
          std::pair{"/moveSpeed", moveSpeed}})
        if (!(speed > 0.0f)) context.Error(pointer, "must be above 0");
}

}  // namespace Brimvale
