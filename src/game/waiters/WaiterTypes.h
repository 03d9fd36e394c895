#pragma once
// RegisterWaiterTypes: the content names of the waiters' components and state assets.
// (WaiterController is registered with the level flow, which created it first.)

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterWaiterTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
