#pragma once
// The content types of orders, products and the wish bubble.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterCustomerTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
