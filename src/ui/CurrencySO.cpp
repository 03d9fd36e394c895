/*
 * Reads a currency's balance from PlayerPrefs under the asset's saveKey, falling back to
 * defaultValue. Value keeps no copy, so a caller that wants to follow the balance has to ask
 * again.
 */
#include "src/ui/CurrencySO.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/store/PlayerPrefs.h"

namespace GameAssets::Scripts {

int CurrencySO::Value() const {
    return engine::PlayerPrefs::GetInt(saveKey, defaultValue);
}

void CurrencySO::Validate(engine::ValidationContext& context) const {
    if (saveKey.empty()) context.Error("/saveKey", "a currency needs the save key that holds its balance");
}

void CurrencySO::Describe(engine::Fields<CurrencySO>& f) {
    f("saveKey", &CurrencySO::saveKey);
    f("defaultValue", &CurrencySO::defaultValue);
}

}  // namespace GameAssets::Scripts
