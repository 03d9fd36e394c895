#pragma once
// The content types of guests and their states, tip coins, orders, products and the wish
// bubble. (The customer controller itself is registered with the level types.)

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterCustomerTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
