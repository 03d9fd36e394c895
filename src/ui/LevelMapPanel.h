#pragma once
// LevelMapPanel: the level map — the campaign as a path of levels through its stages, one stage
// a page. A page shows the stage's header (its room's picture, its name, how many of its stars
// are collected or what opens it) and its levels as a winding path of nodes (MapNode): each
// with its best stars, the level to play now highlighted, locked ones greyed. Arrows turn to
// the stage before or after; past the last stage, while the café plays on beyond the list, one
// more page holds the level it has come to.
//
// Tapping a level that may be played chooses it, and Play starts it: the saved level, or a
// finished one as a replay (LevelManager::PlayFromMap), closing the map and whatever it was
// opened over. The stars collected open rewards (every CampaignOptions::starsPerReward); one
// waiting shows its button, which opens it in the gift popup. Decorate opens the shop of the
// page's stage once that stage is reached. Back (or the back key) closes the map, leaving what
// it was opened over as it was.
//
// Opened from the completed panel and the settings popup, and by the level flow when the saved
// level's stage is still closed. Needs the LevelManager and its canvas.

#include <optional>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/MapNode.h"

namespace Brimvale {

class CampaignMap;
class DecorationShopPanel;

class LevelMapPanel : public engine::Component {
public:
    static constexpr const char* kStageNote = "Levels {0}-{1}   {2}/{3}<sprite=2>";
    static constexpr const char* kOpensAfter = "Opens after level {0}";
    static constexpr const char* kOpensWithStars = "Opens after level {0} with {1}<sprite=2> from {2}";
    static constexpr const char* kMissingStars = "Collect {0} more <sprite=2> in {1} to open it";
    static constexpr const char* kEncoreName = "Encore";
    static constexpr const char* kEncoreNote = "The café plays on, with everything you have";
    static constexpr const char* kNextReward = "Next reward at {0}<sprite=2>";
    static constexpr const char* kRewardWaits = "A reward waits!";
    static constexpr const char* kPlayLevel = "Play level {0}";
    static constexpr const char* kReplayLevel = "Replay level {0}";
    static constexpr const char* kChooseLevel = "Choose a level";

    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> starsText;
    engine::Ref<engine::Image> stagePicture;
    engine::Ref<engine::Text> stageNameText;
    engine::Ref<engine::Text> stageNoteText;
    engine::Ref<engine::Button> previousStageButton;
    engine::Ref<engine::Button> nextStageButton;
    engine::Ref<engine::RectTransform> nodeArea;
    engine::Ref<MapNode> nodeTemplate;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> rewardFill;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Button> decorateButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> playLabel;
    engine::Ref<engine::Button> backButton;
    engine::Ref<DecorationShopPanel> shopPanel;
    // The path: nodes per row, the height of a row, the track between nodes.
    int columns = 4;
    float rowHeight = 220.0f;
    float pathWidth = 16.0f;
    engine::Color pathColor{0.85f, 0.75f, 0.62f, 1.0f};

    // Pages: one per stage of the campaign, then the encore's while the café is past the list.
    int PageCount() const;
    int ShownPage() const { return _page; }
    void ShowPage(int page);
    // Chooses a level that may be played now; false (nothing changes) for one that may not.
    bool Choose(int levelNumber);
    std::optional<int> Chosen() const { return _chosen; }
    void PlayChosen();
    void OpenReward();
    void OpenDecorations();
    void Close();
    // The nodes of the page shown, in path order.
    std::vector<MapNode*> Nodes() const;

    static void Describe(engine::Fields<LevelMapPanel>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    void ShowHeader(const CampaignMap& map);
    void ShowNodes(const CampaignMap& map);
    void ShowReward(const CampaignMap& map);
    void ShowPlay(const CampaignMap& map);
    engine::Vector2 NodePosition(int index) const;
    void AddTrack(engine::Vector2 from, engine::Vector2 to);
    void ClearPage();

    int _page = 0;
    std::optional<int> _chosen;
    std::vector<engine::Ref<engine::GameObject>> _pageObjects;
    std::vector<engine::Ref<MapNode>> _nodes;
    std::vector<engine::ScopedConnection> _clicks;
    std::vector<engine::ScopedConnection> _nodeClicks;
    std::int64_t _openedFrame = -1;
};

}  // namespace Brimvale
