#pragma once
// Registers the upgrade board's content types: the power-up definitions and the board's
// components.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterUpgradeTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
