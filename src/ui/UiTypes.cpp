/*
 * Ties the C++ classes of the interface to the strings by which content asks for them. One
 * function fills two registries of the database it is handed: first the asset types, then the
 * component types. It keeps nothing of its own, so the names last as long as that database does.
 */
#include "src/ui/UiTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "src/ui/AnimationEventSpawner.h"
#include "src/ui/BonusGoalBar.h"
#include "src/ui/CurrencyMovementHandler.h"
#include "src/ui/CurrencyPopup.h"
#include "src/ui/CurrencySO.h"
#include "src/ui/DecorationShopItem.h"
#include "src/ui/DecorationShopPanel.h"
#include "src/ui/FullscreenButton.h"
#include "src/ui/GoldEarnedText.h"
#include "src/ui/InGamePanelLocal.h"
#include "src/ui/LevelCompletedFillBar.h"
#include "src/ui/LevelCompletedLocal.h"
#include "src/ui/LevelFailedLocal.h"
#include "src/ui/LevelGoalText.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/LevelMapPanel.h"
#include "src/ui/MapNode.h"
#include "src/ui/PresentPanel.h"
#include "src/ui/SaveFailureNotice.h"
#include "src/ui/ScreenSpaceTextPanel.h"
#include "src/ui/SettingsPopup.h"
#include "src/ui/TutorialCensorImage.h"
#include "src/ui/TutorialImageMoving.h"
#include "src/ui/TutorialTextInfo.h"
#include "src/ui/UpgradePanelLocal.h"

namespace Brimvale {

// A new panel or widget class needs its header included above and one line in here; without that
// line, content has no name by which to ask for it.
void RegisterUiTypes(engine::AssetDatabase& database) {
    // Registered for content written to the design's type list; the game's own content uses none.
    database.assetTypes().Register<GameAssets::Scripts::CurrencySO>("CurrencySO");

    // Held by reference so that the registrations land in the database's own registry; a copy
    // would be filled and then thrown away.
    engine::ComponentTypes& components = database.componentTypes();
    // The string is what content writes and the template argument is the class behind it. The two
    // are independent: a class can be renamed freely while its string stays, but a changed string
    // breaks the content that uses it.
    components.Register<LevelManagerLocalCanvas>("LevelManagerLocalCanvas");
    components.Register<InGamePanelLocal>("InGamePanelLocal");
    components.Register<BonusGoalBar>("BonusGoalBar");
    components.Register<LevelCompletedLocal>("LevelCompletedLocal");
    components.Register<LevelCompletedFillBar>("LevelCompletedFillBar");
    components.Register<LevelFailedLocal>("LevelFailedLocal");
    components.Register<UpgradePanelLocal>("UpgradePanelLocal");
    components.Register<LevelGoalText>("LevelGoalText");
    components.Register<LevelMapPanel>("LevelMapPanel");
    components.Register<MapNode>("MapNode");
    components.Register<DecorationShopPanel>("DecorationShopPanel");
    components.Register<DecorationShopItem>("DecorationShopItem");
    components.Register<ScreenSpaceTextPanel>("ScreenSpaceTextPanel");
    components.Register<SaveFailureNotice>("SaveFailureNotice");
    components.Register<GoldEarnedText>("GoldEarnedText");
    components.Register<SettingsPopup>("SettingsPopup");
    components.Register<FullscreenButton>("FullscreenButton");
    components.Register<PresentPanel>("PresentPanel");
    components.Register<AnimationEventSpawner>("AnimationEventSpawner");
    components.Register<TutorialCensorImage>("TutorialCensorImage");
    components.Register<TutorialImageMoving>("TutorialImageMoving");
    components.Register<TutorialTextInfo>("TutorialTextInfo");
    // The namespace qualifies only the C++ class. The registered name is the bare string, as for
    // the others.
    components.Register<AppAssets::Scripts::CurrencyMovementHandler>("CurrencyMovementHandler");
    // Registered for content written to the design's type list; the game's own content uses none.
    components.Register<GameAssets::Scripts::UI::CurrencyPopup>("CurrencyPopup");
}

}  // namespace Brimvale
