#pragma once
// CustomerController: brings the level's guests in. For now it holds the order sets and
// knows whether arrivals have begun; the guests themselves join it later.

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "src/game/customers/RecipesSO.h"

namespace Brimvale {

class CustomerController : public engine::Component {
public:
    std::vector<MetaCustomerOrder> metaRecipes;
    bool shuffleMetaList = false;

    void StartSpawnCustomers() { spawning_ = true; }
    bool IsSpawning() const { return spawning_; }
    // No extra customers are given yet; the failed panel offers extra time while this is 0.
    int TotalExtraCustomer() const { return 0; }

    static void Describe(engine::Fields<CustomerController>& f) {
        f("metaRecipes", &CustomerController::metaRecipes);
        f("shuffleMetaList", &CustomerController::shuffleMetaList);
    }

private:
    bool spawning_ = false;
};

}  // namespace Brimvale
