#pragma once
// CurrencySO: a currency of the studio framework as an asset — which save key holds its
// balance, and the balance before anything was saved. The asset itself never changes; the
// balance lives in the save, so everyone reading the asset sees the same current value.
// Needs the save bound to PlayerPrefs.
// Kept for content written to the design's type list: the game's own content uses none.

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldsFwd.h"

namespace GameAssets::Scripts {

class CurrencySO : public engine::DataAsset {
public:
    std::string saveKey;
    int defaultValue = 0;

    int Value() const;

    static void Describe(engine::Fields<CurrencySO>& f);
    void Validate(engine::ValidationContext& context) const override;
};

}  // namespace GameAssets::Scripts
