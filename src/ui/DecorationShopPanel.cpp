/*
 * Rebuilds the list of rows whenever the panel is enabled and drops it when disabled. Show stores
 * the stage before it toggles the object, because OnEnable reads _stage to choose the decorations.
 * OnEnable creates the rows with placeholder flags, then Refresh sets ownership, affordability and
 * gold; Buy calls Refresh again after a purchase. The click connections are kept apart, so rows
 * can be cleared without touching the back button's.
 */
#include "src/ui/DecorationShopPanel.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/NumberFormat.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/decor/CafeDecorations.h"
#include "src/game/decor/DecorationSO.h"
#include "src/services/SoundManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void DecorationShopPanel::Show(int stageIndex, const std::string& stageName) {
    _stage = stageIndex;
    titleText->SetText(engine::Format(kTitleFormat, stageName));
    // Off and on again, so the rows are those of this stage.
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

void DecorationShopPanel::OnEnable() {
    // Update ignores Escape during this frame, so a key press that is still current when the panel
    // opens does not close it at once.
    _openedFrame = time().FrameCount();
    _clicks.emplace_back((*backButton).onClick.Add(this, &DecorationShopPanel::Close));
    ClearRows();
    for (const DecorationSO* decoration : CafeDecorations::OfStage(_stage)) {
        DecorationShopItem& row = scene().Instantiate(*itemTemplate, &(*listArea).transform());
        row.gameObject().SetActive(true);
        auto* rect = row.GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        // _rows does not hold this row yet, so its size is the row's index: at rowHeight 150 the
        // rows sit at y 0, -150, -300, down from the top edge.
        rect->SetAnchoredPosition({0.0f, -rowHeight * static_cast<float>(_rows.size())});
        // Ties the decoration to the row, which Refresh needs to find it; both flags are
        // placeholders until Refresh runs below.
        row.Show(*decoration, false, false);
        // The pointer is captured by value, so each button keeps its own decoration after the loop
        // moves on.
        _rowClicks.emplace_back((*row.buyButton).onClick.Add([this, decoration] { Buy(*decoration); }));
        _rows.emplace_back(row);
    }
    Refresh();
}

void DecorationShopPanel::OnDisable() {
    _clicks.clear();
    ClearRows();
}

void DecorationShopPanel::Update() {
    if (time().FrameCount() != _openedFrame &&
        scene().System<engine::Input>().GetKeyDown(engine::KeyCode::Escape))
        Close();
}

bool DecorationShopPanel::Buy(const DecorationSO& decoration) {
    // Any result but Bought leaves the sound, the gold and the rows as they were.
    if (CafeDecorations::Buy(decoration) != CafeDecorations::Purchase::Bought) return false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("PowerUpMerged", 1.0f);
    Refresh();
    return true;
}

void DecorationShopPanel::Close() {
    gameObject().SetActive(false);
}

std::vector<DecorationShopItem*> DecorationShopPanel::Items() const {
    std::vector<DecorationShopItem*> items;
    // Rows whose object is gone are skipped, so callers get no null pointers.
    for (const engine::Ref<DecorationShopItem>& row : _rows)
        if (DecorationShopItem* live = row.Get()) items.push_back(live);
    return items;
}

void DecorationShopPanel::Refresh() {
    const float gold = SaveLoadManager::GetMoney(100.0f);
    goldText->SetText(engine::Format("{0:f0}", gold));
    for (DecorationShopItem* row : Items())
        if (const DecorationSO* decoration = row->Decoration())
            row->Show(*decoration, CafeDecorations::IsOwned(*decoration), gold >= decoration->price);
}

void DecorationShopPanel::ClearRows() {
    // Connections go before the rows whose buttons they belong to.
    _rowClicks.clear();
    for (const engine::Ref<DecorationShopItem>& row : _rows)
        if (DecorationShopItem* live = row.Get()) {
            // Hidden first, so the row is out of view whenever Destroy takes effect.
            live->gameObject().SetActive(false);
            scene().Destroy(live->gameObject());
        }
    _rows.clear();
}

void DecorationShopPanel::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the decoration shop",
                    {{"/titleText", !titleText.IsEmpty()},
                     {"/goldText", !goldText.IsEmpty()},
                     {"/listArea", !listArea.IsEmpty()},
                     {"/itemTemplate", !itemTemplate.IsEmpty()},
                     {"/backButton", !backButton.IsEmpty()}});
    // Written as a negation so that NaN is rejected along with zero and negative heights.
    if (!(rowHeight > 0.0f)) context.Error("/rowHeight", "must be above 0");
}

void DecorationShopPanel::Describe(engine::Fields<DecorationShopPanel>& f) {
    using P = DecorationShopPanel;
    f("titleText", &P::titleText);
    f("goldText", &P::goldText);
    f("listArea", &P::listArea);
    f("itemTemplate", &P::itemTemplate);
    f("backButton", &P::backButton);
    f("rowHeight", &P::rowHeight);
}

}  // namespace Brimvale
