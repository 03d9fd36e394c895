#pragma once
// PresentPanel: the gift popup at the end of a gift cycle. Each time it is shown it sets the
// popup's gold counter to the saved gold and hides the reward text and the next button;
// the present box's opening (its "PresentBox" animation event, through an
// AnimationEventSpawner) starts the coin shower:
//   numberOfObjects coin images (from the pool "UICoin", else made from the game data
//   registry's uiCoin) pop out of the box, scatter to random points around it and grow in;
//   "+{0}" shows coinReward; 0.7 s later (dropped if the popup closes first) the coins fly
//   to the counter and go back to the pool, the counter adds coinReward with a punch and
//   the next button shows.
// Next adds coinGiftAmount (a float; the counter showed it truncated) to the saved gold,
// gives the popups' press feedback and then starts the next level. It pays once per showing:
// a second press during the first one's feedback does nothing.
//
// The same popup opens the rewards that collected stars open (OpenStarReward, from the map):
// it shows that reward's gold, and its Next pays it and counts the reward opened, in one
// transaction, then closes the popup and leaves the level as it was.
// Speeds and radii are in canvas units. Needs LevelManager, the UI coin template or pool.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/PanelBase.h"

namespace Brimvale {

class PresentPanel : public PanelBase {
public:
    static constexpr float kFlightDelay = 0.7f;
    static constexpr const char* kCoinPool = "UICoin";
    // The present box's animator states: the popup closes the box and opens it again on
    // every showing, so every gift opens.
    static constexpr const char* kBoxClosed = "Closed";
    static constexpr const char* kBoxOpen = "Open";

    float coinGiftAmount = 0.0f;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Transform> currency;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Transform> boxCenter;
    int numberOfObjects = 0;
    float scatterSpeed = 1.0f;
    float scaleSpeed = 1.0f;
    float scatterRadiusMin = 0.0f;
    float scatterRadiusMax = 0.0f;
    engine::AnimationCurve scatterCurve;
    engine::AnimationCurve scaleCurve;
    float moveSpeed = 1.0f;
    engine::AnimationCurve moveCurve;
    engine::Ref<engine::Text> currencyText;
    std::vector<engine::Ref<engine::GameObject>> coins;
    int coinReward = 0;

    void SpawnAndScatterUIObjects();
    void CollectClicked();
    // Shows the popup for star reward `index` (0-based) worth `gold`; afterCollect runs once it
    // is paid and the popup closed.
    void OpenStarReward(int index, float gold, std::function<void()> afterCollect);
    bool ShowsStarReward() const { return _starReward.has_value(); }
    // For a next button bound in the scene: the front end's level-completed event, the
    // click feedback and the main-menu flag cleared. The café's popup uses CollectClicked.
    void NextClicked();

    static void Describe(engine::Fields<PresentPanel>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::GameObject& TakeCoin();
    void FlyToCounter();

    struct StarReward {
        int index = 0;
        float gold = 0.0f;
        std::function<void()> afterCollect;
    };

    engine::ScopedConnection _collect;
    bool _collected = false;
    std::optional<StarReward> _starReward;
};

}  // namespace Brimvale
