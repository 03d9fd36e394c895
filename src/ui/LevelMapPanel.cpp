/*
 * Draws one page of the campaign map at a time and answers its buttons. Refresh takes a fresh
 * CampaignMap from the LevelManager and passes it through the header, node, reward and play steps;
 * page turns, choices and a collected reward all come back to it. What is kept between redraws is
 * the page index and the chosen level, so a choice survives turning to another page. OnEnable sets
 * both and connects the buttons, while OnDisable drops the connections and the page's objects.
 * Level numbers and page indices count from zero here, and texts add one where they name a level.
 */
#include "src/ui/LevelMapPanel.h"

#include <algorithm>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/NumberFormat.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/CampaignMap.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/DecorationShopPanel.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {
namespace {

using engine::Vector2;

// Gives null for an index outside the campaign's stage list, so callers must have a fallback for
// the name and the picture. The pointer leads into the list itself, not to a copy.
const StageInfo* InfoOf(const CampaignMap& map, int stageIndex) {
    const std::vector<StageInfo>& stages = map.Campaign().stages;
    if (stageIndex < 0 || static_cast<std::size_t>(stageIndex) >= stages.size()) return nullptr;
    return &stages[static_cast<std::size_t>(stageIndex)];
}

// A stage with no entry or an empty name is called by its place, counted from one: index 2 gives
// "Stage 3".
std::string NameOf(const CampaignMap& map, int stageIndex) {
    const StageInfo* info = InfoOf(map, stageIndex);
    return info && !info->name.empty() ? info->name : engine::Format("Stage {0}", stageIndex + 1);
}

// Locked leaves the switch for the final return, which also catches a value outside the three
// states, so each path returns a look.
MapNode::Look LookOf(CampaignMap::LevelState state) {
    switch (state) {
        case CampaignMap::LevelState::Done:
            return MapNode::Look::Done;
        case CampaignMap::LevelState::Current:
            return MapNode::Look::Current;
        case CampaignMap::LevelState::Locked:
            break;
    }
    return MapNode::Look::Locked;
}

}  // namespace

void LevelMapPanel::OnEnable() {
    // Update compares against this frame number to ignore the key press that opened the map.
    _openedFrame = time().FrameCount();
    const CampaignMap map = CampaignMap::Of(LevelManager::Require());
    // Opened on the stage of the level the café has come to, that level chosen when it may be
    // played.
    _chosen.reset();
    // When the saved level may not be played, as with a stage still closed, nothing is chosen and
    // ShowPlay leaves the play button off.
    if (map.IsPlayable(map.SavedLevel())) _chosen = map.SavedLevel();
    _page = 0;
    // The page after the last stage is the encore's: with 5 stages the stage pages are 0 to 4 and
    // the encore is 5. If neither branch finds a page, the map opens on page 0.
    if (map.PastTheList() && map.IsPlayable(map.SavedLevel())) {
        _page = static_cast<int>(map.Stages().size());
    } else if (const CampaignMap::Stage* stage = map.StageOf(map.SavedLevel())) {
        // The stage is found by address, which works because StageOf and Stages are asked of the
        // same map object; a second CampaignMap would not do here.
        for (std::size_t i = 0; i < map.Stages().size(); ++i)
            if (&map.Stages()[i] == stage) _page = static_cast<int>(i);
    }
    // The connections live in _clicks until OnDisable clears them, so opening the map again does
    // not leave a button with two listeners. The arrows read _page at the time of the press, and
    // ShowPage keeps the result in range.
    _clicks.emplace_back((*previousStageButton).onClick.Add([this] { ShowPage(_page - 1); }));
    _clicks.emplace_back((*nextStageButton).onClick.Add([this] { ShowPage(_page + 1); }));
    _clicks.emplace_back((*rewardButton).onClick.Add(this, &LevelMapPanel::OpenReward));
    _clicks.emplace_back((*decorateButton).onClick.Add(this, &LevelMapPanel::OpenDecorations));
    _clicks.emplace_back((*playButton).onClick.Add(this, &LevelMapPanel::PlayChosen));
    _clicks.emplace_back((*backButton).onClick.Add(this, &LevelMapPanel::Close));
    Refresh();
}

// The page index and the choice are left as they are, since OnEnable sets both again before
// anything is drawn.
void LevelMapPanel::OnDisable() {
    _clicks.clear();
    ClearPage();
}

void LevelMapPanel::Update() {
    // The back key closes the map, not what it was opened over; the press that opened it
    // does not also close it.
    if (time().FrameCount() == _openedFrame) return;
    // An active shop lies over the map, so the back key is not the map's to act on while it is up.
    if (const DecorationShopPanel* shop = shopPanel.Get(); shop && shop->gameObject().ActiveInHierarchy())
        return;
    if (scene().System<engine::Input>().GetKeyDown(engine::KeyCode::Escape)) Close();
}

// Five stages make 5 pages, or 6 once the café is past the list. ShowPage clamps to this count and
// ShowHeader uses it to decide whether the next arrow shows.
int LevelMapPanel::PageCount() const {
    const CampaignMap map = CampaignMap::Of(LevelManager::Require());
    return static_cast<int>(map.Stages().size()) + (map.PastTheList() ? 1 : 0);
}

void LevelMapPanel::ShowPage(int page) {
    // With 5 pages a request for 7 lands on 4. The inner max keeps the upper bound at 0 when there
    // are no pages, because std::clamp needs its upper bound not to be below its lower one.
    _page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    Refresh();
}

// Asks a fresh map whether the level may be played rather than trusting the look its node was
// drawn with. Refresh then rebuilds the whole page, so the tapped node and its listener are
// dropped during the tap, and code after it must not use them.
bool LevelMapPanel::Choose(int levelNumber) {
    const CampaignMap map = CampaignMap::Of(LevelManager::Require());
    if (!map.IsPlayable(levelNumber)) return false;
    _chosen = levelNumber;
    Refresh();
    return true;
}

void LevelMapPanel::PlayChosen() {
    if (!_chosen) return;
    // The number is copied out before the panels are switched off, so starting the level does not
    // depend on what closing the map does to its state.
    const int level = *_chosen;
    LevelManagerLocalCanvas& canvas = LevelManager::Require().GetLevelManagerLocalCanvas();
    // What the map was opened over goes with the attempt it belonged to.
    canvas.EnableDisableSettingsPanel(false);
    canvas.EnableDisableLevelCompletePanel(false);
    Close();
    LevelManager::Require().PlayFromMap(level);
}

// Opens the first reward not yet opened: with 2 opened, index 2 is next, the third reward. The
// count is checked here as well as in ShowReward, since the method can be called without the
// button.
void LevelMapPanel::OpenReward() {
    const CampaignMap map = CampaignMap::Of(LevelManager::Require());
    if (map.RewardsWaiting() <= 0) return;
    const int index = map.RewardsOpened();
    PresentPanel& gift = *LevelManager::Require().GetLevelManagerLocalCanvas().giftPanel;
    // The popup calls back after its own press feedback, when the map may have been closed or
    // destroyed. The callback therefore holds a Ref and redraws only a map that is still there and
    // active.
    engine::Ref<LevelMapPanel> self = this;
    gift.OpenStarReward(index, map.RewardGold(index), [self] {
        if (LevelMapPanel* panel = self.Get(); panel && panel->gameObject().ActiveInHierarchy())
            panel->Refresh();
    });
}

void LevelMapPanel::OpenDecorations() {
    const CampaignMap map = CampaignMap::Of(LevelManager::Require());
    // The encore page has no stage behind it, so this must return before _page is used as an
    // index.
    if (_page >= static_cast<int>(map.Stages().size())) return;
    const CampaignMap::Stage& stage = map.Stages()[static_cast<std::size_t>(_page)];
    if (!stage.reached) return;
    (*shopPanel).Show(stage.index, NameOf(map, stage.index));
}

// Switching the object off is all that is needed, as OnDisable does the clearing up.
void LevelMapPanel::Close() {
    gameObject().SetActive(false);
}

// Nodes that no longer exist are left out, so the result can be shorter than _nodes and an index
// into one need not fit the other.
std::vector<MapNode*> LevelMapPanel::Nodes() const {
    std::vector<MapNode*> nodes;
    for (const engine::Ref<MapNode>& node : _nodes)
        if (MapNode* live = node.Get()) nodes.push_back(live);
    return nodes;
}

// All four steps read the same map, so the header, nodes, reward and play button agree with each
// other. It relies on _page being in range, which OnEnable and ShowPage see to.
void LevelMapPanel::Refresh() {
    const CampaignMap map = CampaignMap::Of(LevelManager::Require());
    goldText->SetText(engine::Format("{0:f0}", SaveLoadManager::GetMoney(100.0f)));
    starsText->SetText(engine::Format("{0}", map.TotalStars()));
    ShowHeader(map);
    ShowNodes(map);
    ShowReward(map);
    ShowPlay(map);
}

void LevelMapPanel::ShowHeader(const CampaignMap& map) {
    const int stages = static_cast<int>(map.Stages().size());
    (*previousStageButton).gameObject().SetActive(_page > 0);
    (*nextStageButton).gameObject().SetActive(_page + 1 < PageCount());
    // The encore page borrows the last stage's picture and has nothing to decorate. It must return
    // here, because _page is one past the end of the stages that are indexed below.
    if (_page >= stages) {
        const StageInfo* last = stages > 0 ? InfoOf(map, map.Stages().back().index) : nullptr;
        stageNameText->SetText(kEncoreName);
        stageNoteText->SetText(kEncoreNote);
        (*stagePicture).sprite = last ? last->picture : std::string();
        (*decorateButton).interactable = false;
        return;
    }
    const CampaignMap::Stage& stage = map.Stages()[static_cast<std::size_t>(_page)];
    const StageInfo* info = InfoOf(map, stage.index);
    (*stagePicture).sprite = info ? info->picture : std::string();
    stageNameText->SetText(NameOf(map, stage.index));
    const std::string before =
        _page > 0 ? NameOf(map, map.Stages()[static_cast<std::size_t>(_page - 1)].index) : "";
    // The cases run from most to least progress. An open stage with firstLevel 10 and levelCount
    // 10 reads "Levels 11-20". A reached one that needs 25 stars with 18 collected asks for 7
    // more. In the two last cases firstLevel is used without adding one, since a zero-based first
    // level of 10 is also the one-based number of the level before it.
    if (stage.open)
        stageNoteText->SetText(engine::Format(kStageNote, stage.firstLevel + 1,
                                              stage.firstLevel + stage.levelCount, stage.stars,
                                              stage.maxStars));
    else if (stage.reached)
        stageNoteText->SetText(engine::Format(kMissingStars, stage.starsToOpen - stage.starsBefore, before));
    else if (stage.starsToOpen > 0)
        stageNoteText->SetText(engine::Format(kOpensWithStars, stage.firstLevel, stage.starsToOpen, before));
    else
        stageNoteText->SetText(engine::Format(kOpensAfter, stage.firstLevel));
    (*decorateButton).interactable = stage.reached;
}

// Positions are measured from the middle of the area's top edge, with y running down as negative.
// With a width of 800, 4 columns and a row height of 220, index 5 falls in row 1 at column 1,
// which turns into column 2, and so lies at x 100, y -330.
engine::Vector2 LevelMapPanel::NodePosition(int index) const {
    const float width = (*nodeArea).GetLocalRect().width;
    // At least one column, as the division and remainder below cannot take zero.
    const int perRow = std::max(columns, 1);
    const int row = index / perRow;
    int column = index % perRow;
    // A winding path: every other row runs back, so a short last row starts at the turn.
    if (row % 2 == 1) column = perRow - 1 - column;
    const float step = width / static_cast<float>(perRow);
    return {(static_cast<float>(column) + 0.5f) * step - width * 0.5f,
            -(static_cast<float>(row) + 0.5f) * rowHeight};
}

// Draws the stretch between two nodes as one upright rectangle around their midpoint. Neighbours
// on the winding path share a row or a column, so it comes out as a straight bar: nodes 200 apart
// with a path width of 16 give 216 by 16. The added width reaches half a width past both centres,
// which fills the corners at the turns. A diagonal pair would give a filled box instead.
void LevelMapPanel::AddTrack(Vector2 from, Vector2 to) {
    engine::GameObject& track = scene().CreateObject("Track", &(*nodeArea).transform());
    auto& rect = track.AddComponent<engine::RectTransform>();
    // The same top-centre anchor as the nodes get, so that NodePosition's values mean the same
    // place for both.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition((from + to) * 0.5f);
    rect.SetSizeDelta({std::abs(to.x - from.x) + pathWidth, std::abs(to.y - from.y) + pathWidth});
    auto& image = track.AddComponent<engine::Image>();
    image.SetColor(pathColor);
    // The track takes no taps, so it cannot catch one meant for a node.
    image.raycastTarget = false;
    _pageObjects.emplace_back(track);
}

void LevelMapPanel::ClearPage() {
    // The listeners go first, while the discs they are connected to are still there.
    _nodeClicks.clear();
    for (const engine::Ref<engine::GameObject>& held : _pageObjects)
        if (engine::GameObject* object = held.Get()) {
            // Switched off as well as destroyed, so the old page is hidden whenever Destroy takes
            // effect.
            object->SetActive(false);
            scene().Destroy(*object);
        }
    _pageObjects.clear();
    _nodes.clear();
}

void LevelMapPanel::ShowNodes(const CampaignMap& map) {
    ClearPage();
    // Holds pointers, either into the map's levels or to the single element of encore below, so it
    // is good only within this call. The encore level is added before its address is taken, and
    // nothing is added after it.
    std::vector<const CampaignMap::Level*> shown;
    std::vector<CampaignMap::Level> encore;
    if (_page < static_cast<int>(map.Stages().size())) {
        const CampaignMap::Stage& stage = map.Stages()[static_cast<std::size_t>(_page)];
        for (int i = 0; i < stage.levelCount; ++i)
            shown.push_back(
                &map.Levels()[static_cast<std::size_t>(stage.firstLevel) + static_cast<std::size_t>(i)]);
    } else {
        const int number = map.SavedLevel();
        // Zero stars out of zero makes MapNode::Show hide all the star images of the encore's
        // node.
        encore.push_back(
            {.number = number, .stars = 0, .maxStars = 0, .state = CampaignMap::LevelState::Current});
        shown.push_back(&encore.back());
    }
    const int count = static_cast<int>(shown.size());
    // One track fewer than nodes, and none for a page of one level or no levels. They are made
    // before the nodes, so they come earlier among the area's children.
    for (int i = 0; i + 1 < count; ++i) AddTrack(NodePosition(i), NodePosition(i + 1));
    for (int i = 0; i < count; ++i) {
        const CampaignMap::Level& level = *shown[static_cast<std::size_t>(i)];
        MapNode& node = scene().Instantiate(*nodeTemplate, &(*nodeArea).transform());
        // The copy is switched on explicitly, so the template itself may be kept inactive.
        node.gameObject().SetActive(true);
        auto* rect = node.GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetAnchoredPosition(NodePosition(i));
        node.SetLevelNumber(level.number);
        // Level number 6 is labelled "7". With nothing chosen the comparison is false for every
        // node, so no ring shows.
        node.Show(engine::Format("{0}", level.number + 1), level.stars, level.maxStars, LookOf(level.state),
                  _chosen == level.number);
        // Copied for the listener, which outlives this call, while level may refer to the local
        // encore entry.
        const int number = level.number;
        _nodeClicks.emplace_back((*node.disc).onClick.Add([this, number] { Choose(number); }));
        _pageObjects.emplace_back(node.gameObject());
        _nodes.emplace_back(node);
    }
}

void LevelMapPanel::ShowReward(const CampaignMap& map) {
    // A reward step below 1 counts as 1, since the step is divided by below.
    const int per = std::max(map.Campaign().starsPerReward, 1);
    const bool waiting = map.RewardsWaiting() > 0;
    (*rewardButton).gameObject().SetActive(waiting);
    if (waiting) {
        rewardText->SetText(kRewardWaits);
        (*rewardFill).SetFillAmount(1.0f);
        return;
    }
    // With 20 stars a reward and 47 collected, the next comes at 60 and the bar stands at 7/20, or
    // 0.35. At exactly 40, once that reward is opened, the next is 60 and the bar is empty.
    const int next = (map.TotalStars() / per + 1) * per;
    rewardText->SetText(engine::Format(kNextReward, next));
    (*rewardFill).SetFillAmount(static_cast<float>(map.TotalStars() % per) / static_cast<float>(per));
}

void LevelMapPanel::ShowPlay(const CampaignMap& map) {
    // The choice is checked against the current map on each redraw, and the empty choice is ruled
    // out first because the rest dereferences it.
    const bool can = _chosen && map.IsPlayable(*_chosen);
    (*playButton).interactable = can;
    if (!can)
        playLabel->SetText(kChooseLevel);
    else if (*_chosen == map.SavedLevel())
        playLabel->SetText(engine::Format(kPlayLevel, *_chosen + 1));
    else
        playLabel->SetText(engine::Format(kReplayLevel, *_chosen + 1));
}

// Reports the references that the methods above use without a null test, under the same names that
// Describe gives them.
void LevelMapPanel::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the level map",
                    {{"/goldText", !goldText.IsEmpty()},
                     {"/starsText", !starsText.IsEmpty()},
                     {"/stagePicture", !stagePicture.IsEmpty()},
                     {"/stageNameText", !stageNameText.IsEmpty()},
                     {"/stageNoteText", !stageNoteText.IsEmpty()},
                     {"/previousStageButton", !previousStageButton.IsEmpty()},
                     {"/nextStageButton", !nextStageButton.IsEmpty()},
                     {"/nodeArea", !nodeArea.IsEmpty()},
                     {"/nodeTemplate", !nodeTemplate.IsEmpty()},
                     {"/rewardText", !rewardText.IsEmpty()},
                     {"/rewardFill", !rewardFill.IsEmpty()},
                     {"/rewardButton", !rewardButton.IsEmpty()},
                     {"/decorateButton", !decorateButton.IsEmpty()},
                     {"/playButton", !playButton.IsEmpty()},
                     {"/playLabel", !playLabel.IsEmpty()},
                     {"/backButton", !backButton.IsEmpty()},
                     {"/shopPanel", !shopPanel.IsEmpty()}});
    if (columns < 1) context.Error("/columns", "the path needs at least one node a row");
    // Written as a negation so that NaN is refused too.
    if (!(rowHeight > 0.0f)) context.Error("/rowHeight", "must be above 0");
}

void LevelMapPanel::Describe(engine::Fields<LevelMapPanel>& f) {
    using P = LevelMapPanel;
    // These names are the ones Validate reports as pointers, so a renamed field has to change in
    // both places.
    f("goldText", &P::goldText);
    f("starsText", &P::starsText);
    f("stagePicture", &P::stagePicture);
    f("stageNameText", &P::stageNameText);
    f("stageNoteText", &P::stageNoteText);
    f("previousStageButton", &P::previousStageButton);
    f("nextStageButton", &P::nextStageButton);
    f("nodeArea", &P::nodeArea);
    f("nodeTemplate", &P::nodeTemplate);
    f("rewardText", &P::rewardText);
    f("rewardFill", &P::rewardFill);
    f("rewardButton", &P::rewardButton);
    f("decorateButton", &P::decorateButton);
    f("playButton", &P::playButton);
    f("playLabel", &P::playLabel);
    f("backButton", &P::backButton);
    f("shopPanel", &P::shopPanel);
    f("columns", &P::columns);
    f("rowHeight", &P::rowHeight);
    f("pathWidth", &P::pathWidth);
    f("pathColor", &P::pathColor);
}

}  // namespace Brimvale
