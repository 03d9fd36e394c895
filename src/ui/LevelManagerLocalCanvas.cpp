/*
 * Switches the level's panels as the LevelManager reports moments of play. Awake subscribes to the
 * manager's level moments and floating-text requests; ShowPanelsFor turns a moment into panel
 * switches, and text requests go to the screen-space text panel. The canvas and the manager are
 * components of the same object and find each other through GetComponent, keeping the result. Two
 * LevelManager methods are defined here too, so the manager's way to its canvas sits beside the
 * canvas code.
 */
#include "src/ui/LevelManagerLocalCanvas.h"

#include <optional>

#include "engine/assets/Fields.h"
#include "engine/core/Check.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {
namespace {

// A level opens with none of play's panels showing.
void HidePlayPanels(LevelManagerLocalCanvas& canvas) {
    canvas.EnableDisableInGamePanel(false);
    canvas.EnableDisableLevelCompletePanel(false);
    canvas.EnableDisableLevelFailedPanel(false);
}

// A case touches just the panels it names and the others keep their state, so what is on screen
// depends on the order of moments: BoardOpened, BoardClosed, PlayStarted shows the upgrade panel,
// then nothing in its place, then the in-game panel.
void ShowPanelsFor(LevelManagerLocalCanvas& canvas, LevelManager::LevelMoment moment) {
    using Moment = LevelManager::LevelMoment;
    switch (moment) {
        case Moment::GameEntered:
            canvas.EnableDisableScreenSpacePanel(true);
            break;
        case Moment::LevelLoaded:
            // These three can still be open over the previous level when the next one loads.
            canvas.EnableDisableGiftPanel(false);
            canvas.EnableDisableMapPanel(false);
            canvas.EnableDisableShopPanel(false);
            break;
        case Moment::BoardSkipped:
            canvas.EnableDisableUpgradePanel(false);
            // The in-game panel stays off here too; PlayStarted turns it on.
            HidePlayPanels(canvas);
            break;
        case Moment::BoardOpened:
            // Off and on again, so the panel's enable-time set-up runs for this level.
            canvas.EnableDisableUpgradePanel(false);
            canvas.EnableDisableUpgradePanel(true);
            HidePlayPanels(canvas);
            canvas.EnableDisableSettingsPanel(false);
            canvas.EnableDisableGiftPanel(false);
            break;
        case Moment::BoardClosed:
            canvas.EnableDisableUpgradePanel(false);
            break;
        case Moment::PlayStarted:
            canvas.EnableDisableInGamePanel(true);
            break;
        case Moment::WinCelebrated:
            // The in-game panel is left as it is; the next BoardSkipped, BoardOpened or
            // StageLocked hides it through HidePlayPanels.
            canvas.EnableDisableLevelCompletePanel(true);
            break;
        case Moment::LevelFailed:
            canvas.EnableDisableLevelFailedPanel(true);
            canvas.EnableDisableInGamePanel(false);
            break;
        case Moment::ExtraTimeBought:
            canvas.EnableDisableLevelFailedPanel(false);
            // Enabling the panel again runs its OnEnable, which subscribes afresh and redraws
            // gold, combo and timer after the LevelFailed case had switched it off.
            canvas.EnableDisableInGamePanel(true);
            break;
        case Moment::StageLocked:
            // Nothing to play until the stars are there: the map says what opens the stage.
            canvas.EnableDisableUpgradePanel(false);
            HidePlayPanels(canvas);
            canvas.EnableDisableSettingsPanel(false);
            canvas.EnableDisableGiftPanel(false);
            canvas.EnableDisableShopPanel(false);
            // Off first, so that a map already open is enabled anew rather than left as it was.
            canvas.EnableDisableMapPanel(false);
            canvas.EnableDisableMapPanel(true);
            break;
    }
}

}  // namespace

LevelManagerLocalCanvas& LevelManager::GetLevelManagerLocalCanvas() {
    // Looked up on first use and kept, so the order in which the two components wake does not
    // matter to callers.
    if (!_levelCanvas) _levelCanvas = GetComponent<LevelManagerLocalCanvas>();
    BRIMVALE_CHECK(_levelCanvas, "the LevelManager's object has no level canvas");
    return *_levelCanvas;
}

bool LevelManager::HasLevelCanvas() const {
    // Lets a caller ask without running into the check in GetLevelManagerLocalCanvas; being const,
    // it leaves the kept pointer alone.
    return GetComponent<LevelManagerLocalCanvas>() != nullptr;
}

void LevelManagerLocalCanvas::Awake() {
    // Both handlers capture this, so they must not be called once the canvas is gone; what the
    // subscriptions return is stored in members.
    _levelMoments = levelManager().OnLevelMoment(
        [this](LevelManager::LevelMoment moment) { ShowPanelsFor(*this, moment); });
    _floatingTexts = levelManager().OnFloatingText([this](const LevelManager::FloatingText& request) {
        screenSpaceTextPanel->CreateText(request.text, request.worldPosition, std::nullopt, request.time);
    });
}

LevelManager& LevelManagerLocalCanvas::levelManager() {
    // The mirror of GetLevelManagerLocalCanvas. Awake already calls it, so a canvas placed on an
    // object without a manager is caught at start-up.
    if (!_levelManager) _levelManager = GetComponent<LevelManager>();
    BRIMVALE_CHECK(_levelManager, "the level canvas sits on an object without a LevelManager");
    return *_levelManager;
}

bool LevelManagerLocalCanvas::MapOrShopShown() const {
    // A generic lambda, so it accepts references to different panel types. It tests the whole
    // hierarchy: a panel switched on under a hidden parent does not count as shown, nor does an
    // unwired one.
    const auto shown = [](const auto& panel) { return panel && panel->gameObject().ActiveInHierarchy(); };
    return shown(mapPanel) || shown(shopPanel);
}

void LevelManagerLocalCanvas::Switch(engine::GameObject* panel, bool enable) {
    // A null panel is passed over, so switching one that is not there does nothing.
    if (panel) panel->SetActive(enable);
}

void LevelManagerLocalCanvas::Validate(engine::ValidationContext& context) const {
    // Covers the same nine references that Describe exposes, under the same names.
    RequireElements(context, "the level canvas",
                    {{"/upgradePanel", !upgradePanel.IsEmpty()},
                     {"/inGamePanel", !inGamePanel.IsEmpty()},
                     {"/screenSpaceTextPanel", !screenSpaceTextPanel.IsEmpty()},
                     {"/levelCompletePanel", !levelCompletePanel.IsEmpty()},
                     {"/levelFailedPanel", !levelFailedPanel.IsEmpty()},
                     {"/giftPanel", !giftPanel.IsEmpty()},
                     {"/settingsPanel", !settingsPanel.IsEmpty()},
                     {"/mapPanel", !mapPanel.IsEmpty()},
                     {"/shopPanel", !shopPanel.IsEmpty()}});
}

void LevelManagerLocalCanvas::Describe(engine::Fields<LevelManagerLocalCanvas>& f) {
    using C = LevelManagerLocalCanvas;
    f("upgradePanel", &C::upgradePanel);
    f("inGamePanel", &C::inGamePanel);
    f("screenSpaceTextPanel", &C::screenSpaceTextPanel);
    f("levelCompletePanel", &C::levelCompletePanel);
    f("levelFailedPanel", &C::levelFailedPanel);
    f("giftPanel", &C::giftPanel);
    f("settingsPanel", &C::settingsPanel);
    f("mapPanel", &C::mapPanel);
    f("shopPanel", &C::shopPanel);
}

}  // namespace Brimvale
