#pragma once
// The content types of guests and their states, the customer controller, tip coins and the
// wish bubble. (Orders and products are the order data's.)

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterCustomerTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
