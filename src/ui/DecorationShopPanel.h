#pragma once
// DecorationShopPanel: the shop of one stage's decorations, over the map or the upgrade board —
// a row per decoration (DecorationShopItem) with what it does and its price, bought with a tap
// on its price (CafeDecorations::Buy: the gold paid and the piece kept in one transaction, the
// room showing it at once). The gold shown follows every purchase. Back, or the back key,
// closes it and leaves what it was opened over as it was.

#include <string>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/DecorationShopItem.h"

namespace Brimvale {

class DecorationShopPanel : public engine::Component {
public:
    static constexpr const char* kTitleFormat = "Decorate {0}";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::RectTransform> listArea;
    engine::Ref<DecorationShopItem> itemTemplate;
    engine::Ref<engine::Button> backButton;
    float rowHeight = 150.0f;

    // Opens the shop on a stage's decorations.
    void Show(int stageIndex, const std::string& stageName);
    // Buys the decoration of a row; false when it was not bought (owned, or too dear).
    bool Buy(const DecorationSO& decoration);
    void Close();
    int ShownStage() const { return _stage; }
    std::vector<DecorationShopItem*> Items() const;

    static void Describe(engine::Fields<DecorationShopPanel>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    void ClearRows();

    int _stage = 0;
    std::vector<engine::Ref<DecorationShopItem>> _rows;
    std::vector<engine::ScopedConnection> _clicks;
    std::vector<engine::ScopedConnection> _rowClicks;
    std::int64_t _openedFrame = -1;
};

}  // namespace Brimvale
