#pragma once
// DecorationShopItem: one row of the decoration shop — the decoration's picture, its name, the
// line of what it does, and its buy button with the price (coloured by whether the gold pays
// for it) or, once bought, the mark that it stands in the café. Made from the shop's row
// template; the shop tells it what to show.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class DecorationSO;

class DecorationShopItem : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> effectText;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> ownedMark;
    engine::Color enoughGoldColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color notEnoughGoldColor{0.48f, 0.12f, 0.07f, 1.0f};

    void Show(const DecorationSO& decoration, bool owned, bool affordable);
    const DecorationSO* Decoration() const { return _decoration; }

    static void Describe(engine::Fields<DecorationShopItem>& f);
    void Validate(engine::ValidationContext& context) const;

private:
    const DecorationSO* _decoration = nullptr;
};

}  // namespace Brimvale
