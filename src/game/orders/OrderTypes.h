#pragma once
// The content types of the order data: ingredients, recipes, machine options, and the
// product objects with their shake.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterOrderTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
