#pragma once
// DataAsset: the base of every asset loaded from content (recipes, machine options, states,
// configuration). Assets are made by the asset database, filled from JSON, checked, and then
// shared by const pointer and never changed; per-agent working copies are the game's own
// copies. Each concrete type registers with AssetTypes and lists its fields with a static
// Describe (engine/assets/Fields.h).

#include <string>

namespace engine {

class ValidationContext;

class DataAsset {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;
    virtual ~DataAsset() = default;

    // "recipes/pancake_honey": the id content refers to this asset by.
    const std::string& AssetId() const { return _assetId; }
    // The database names what it loads; tests name the assets they make by hand.
    void SetAssetId(std::string id) { _assetId = std::move(id); }

    // Checks of the asset's own rules, run once everything is loaded and every reference is
    // resolved. Faults go to the context with a pointer into the asset's fields.
    virtual void Validate(ValidationContext& context) const;

private:
    std::string _assetId;
};

}  // namespace engine
