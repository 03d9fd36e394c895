/*
 * Runs a level's guest flow: a frame timer decides when to try, CanSpawnNow decides whether a
 * guest may come, and SpawnCustomer seats one and hands it an order set. The seat flags and
 * customersList are filled together on spawn and cleared together in RemoveCustomer, so the limit
 * check and the free-seat search agree. Until StartSpawnCustomers has copied the level's options,
 * the seat limit is 0 and no guest comes. Start, which prepares the patience settings, and
 * Validate, which checks the authored data, stand apart from that loop.
 */
#include "src/game/customers/CustomerController.h"

#include <algorithm>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "src/core/BrimvaleExtensions.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/customers/Customer.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/services/SoundManager.h"

namespace Brimvale {

// The shuffle reorders metaRecipes in place. SpawnCustomer picks a set by the running guest count,
// so shuffling in mid-play would change which sets are still to come.
void CustomerController::StartSpawnCustomers() {
    const LevelOptions& options = OwningLevel().levelOptions;
    _customerSpawnTime = options.customerSpawnTime;
    _totalCustomerAtTheSameTime = options.totalCustomerAtSameTime;
    _canSpawn = true;
    if (shuffleMetaList) BrimvaleExtensions::Shuffle(metaRecipes, scene().random());
}

// Matches by object address. RemoveCustomer leaves currentCustomer set, so a guest on its way out
// still finds its seat here until the next guest takes it. The pointer points into slots and goes
// stale if that vector is resized.
CustomerSlot* CustomerController::GetSlotByCustomer(const Customer& customer) {
    const auto found = std::ranges::find_if(
        slots, [&customer](const CustomerSlot& slot) { return slot.currentCustomer.Get() == &customer; });
    return found == slots.end() ? nullptr : &*found;
}

CustomerSlot* CustomerController::GetEmptyCustomerSlot() {
    const auto found = std::ranges::find_if(slots, [](const CustomerSlot& slot) { return !slot.isOccupied; });
    return found == slots.end() ? nullptr : &*found;
}

void CustomerController::RemoveCustomer(Customer& customer) {
    // Raised first, while the guest is still in customersList and its seat still counts as
    // occupied, so listeners see the state from before the departure.
    OnCustomerRemoved.Raise(customer);
    if (CustomerSlot* slot = GetSlotByCustomer(customer)) slot->isOccupied = false;
    if (const auto found = std::ranges::find(customersList, engine::Ref<Customer>(customer));
        found != customersList.end())
        customersList.erase(found);
    ++_totalLeavedCustomer;
    // Raised last: listeners find the seat free and this guest already included in
    // TotalLeavedCustomer.
    if (LevelManager* manager = LevelManager::Instance()) manager->OnCustomerLeaving.Raise(true);
}

// The extra count is replaced while the maximum adds up: calls with 3 and then 2 raise the maximum
// by 5 but leave TotalExtraCustomer at 2.
void CustomerController::IncreaseMaxCustomerCount(int count) {
    _totalExtraCustomer = count;
    _maxCustomer += count;
}

Level& CustomerController::OwningLevel() const {
    Level* level = GetComponentInParent<Level>();
    BRIMVALE_CHECK(level, "customer controller '" + gameObject().Name() + "' is not part of a level");
    return *level;
}

void CustomerController::OnEnable() {
    // A level tried out on its own (a machine test) has no manager and is never won.
    if (LevelManager* manager = LevelManager::Instance())
        _levelWon = manager->OnLevelWon.Add(this, &CustomerController::OnLevelWon);
}

void CustomerController::OnDisable() {
    // A win raised while the component is disabled is not heard, but a win already noted stays in
    // _hasLevelWon.
    _levelWon.Disconnect();
}

void CustomerController::Start() {
    if (LevelManager* manager = LevelManager::Instance())
        customerWaitTimeOptions = manager->customerWaitTimeOptions;
    // Must follow the copy above, which would otherwise overwrite the scaled value. A total of 20
    // with a scale of 0.8 becomes 16; the other wait settings are not scaled.
    customerWaitTimeOptions.waitTimeTotal *= patienceScale;
}

void CustomerController::Update() {
    // The frame that brings the timer up to the interval still returns here, so a guest comes on
    // the following frame at the earliest.
    if (_customerSpawnTime > _currentSpawnTime) {
        _currentSpawnTime += time().DeltaTime();
        return;
    }
    if (!CanSpawnNow()) return;
    if (_canSpawn) SpawnCustomer();
    // Time beyond the interval is dropped, not carried into the next wait.
    _currentSpawnTime = 0.0f;
}

bool CustomerController::CanSpawnNow() {
    // Cheapest first: before play no seat is allowed, so the level is not even asked.
    if (_hasLevelWon) return false;
    // The cast keeps the comparison signed. Using >= also holds guests back when the limit is
    // lowered below the number already seated: with 3 seated and a limit of 1, two must leave and
    // then one more before anyone new comes.
    if (static_cast<int>(customersList.size()) >= _totalCustomerAtTheSameTime) return false;
    // SpawnCustomer depends on this: it dereferences the template and divides by the number of
    // order sets. It also comes before OwningLevel, which throws for a controller outside a level.
    if (!customerToSpawn || metaRecipes.empty()) return false;
    if (OwningLevel().GetRemainTime() <= 0.0f) return false;
    return GetEmptyCustomerSlot() != nullptr;
}

void CustomerController::SpawnCustomer() {
    CustomerSlot* slot = GetEmptyCustomerSlot();
    if (!slot) {
        engine::Log::Error("No Customer slot available");
        return;
    }
    // The guest appears at the seat's spawn point but becomes a child of this controller, not of
    // the seat.
    Customer& customer = scene().Instantiate(*customerToSpawn, slot->spawnPos->Position(),
                                             engine::IdentityRotation(), &transform());
    // The count is raised only at the end of this method, so 0 means this is the level's first
    // guest.
    if (_totalSpawnedCustomer == 0 && SaveLoadManager::GetLevel() <= kLastTutorialLevelIndex &&
        OwningLevel().levelOptions.tutorialLevel)
        customer.SetTutorialCustomer(true);
    // Seat and list are filled before SetCustomer runs, so GetSlotByCustomer can already find this
    // guest's seat during its setup.
    slot->currentCustomer = customer;
    customersList.emplace_back(customer);
    SoundManager::Cue("CustomerArrived");
    slot->isOccupied = true;
    // The sets repeat in list order: with 3 sets, the guest with count 4 gets set 4 % 3 = 1.
    const std::size_t set = static_cast<std::size_t>(_totalSpawnedCustomer) % metaRecipes.size();
    customer.SetCustomer(*this, metaRecipes[set].recipes);
    ++_totalSpawnedCustomer;
}

// Reports every problem it finds instead of stopping at the first. Without a template only
// leftover seats are an error, since such a controller brings no guests.
void CustomerController::Validate(engine::ValidationContext& context) const {
    if (!customerToSpawn) {
        if (!slots.empty()) context.Error("/customerToSpawn", "a level with seats needs the guest template");
        return;
    }
    if (slots.empty()) context.Error("/slots", "a level with guests needs at least one seat");
    if (metaRecipes.empty())
        context.Error("/metaRecipes", "a level with guests needs at least one order set");
    // Written as a negated comparison so that NaN is rejected as well as zero and negative values.
    if (!(patienceScale > 0.0f))
        context.Error("/patienceScale", "guests need some patience: the share must be above 0");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const CustomerSlot& slot = slots[i];
        const std::string at = "/slots/" + std::to_string(i);
        if (!slot.spawnPos) context.Error(at + "/spawnPos", "a seat needs the point its guests come from");
        if (!slot.customerPos) context.Error(at + "/customerPos", "a seat needs its place");
        if (!slot.orderPos) context.Error(at + "/orderPos", "a seat needs the point its waiter stands at");
        if (!slot.tipPos) context.Error(at + "/tipPos", "a seat needs the point its tip lands on");
    }
    // Looks the level up directly because OwningLevel throws when there is none; here a missing
    // level only skips the checks that need one.
    const Level* level = GetComponentInParent<Level>();
    const std::vector<const IngredientSO*> made =
        level ? level->MachineIngredients() : std::vector<const IngredientSO*>{};
    for (std::size_t i = 0; i < metaRecipes.size(); ++i) {
        const std::vector<const RecipesSO*>& recipes = metaRecipes[i].recipes;
        if (recipes.empty())
            context.Error("/metaRecipes/" + std::to_string(i) + "/recipes",
                          "an order set needs at least one dish");
        for (std::size_t j = 0; j < recipes.size(); ++j) {
            const std::string at = "/metaRecipes/" + std::to_string(i) + "/recipes/" + std::to_string(j);
            const RecipesSO* recipe = recipes[j];
            if (!recipe) {
                context.Error(at, "a dish may not be null");
                // The checks below dereference the recipe, so a null entry ends here.
                continue;
            }
            if (!level) continue;
            // A level without any machine is a dining room on its own (a rig for guests and
            // waiters); once it has machines, they must be able to make every order.
            for (const IngredientSO* ingredient :
                 made.empty() ? std::vector<const IngredientSO*>{} : recipe->orderedIngredients)
                if (std::find(made.begin(), made.end(), ingredient) == made.end())
                    context.Error(at, "'" + recipe->AssetId() + "' needs '" +
                                          (ingredient ? ingredient->AssetId() : "?") +
                                          "', which no machine of this level makes");
            // Applies the same range rule as CustomerWishSingle::SetWish, but before play: a
            // recipe with 2 icons fits stages 0 and 1, and stage 2 is reported.
            const int stage = level->levelOptions.stageIndex;
            if (stage < 0 || static_cast<std::size_t>(stage) >= recipe->icon.size())
                context.Error(at, "'" + recipe->AssetId() + "' has no bubble icon for the level's stage " +
                                      std::to_string(stage));
        }
    }
}

// customerWaitTimeOptions is not listed, as Start takes it from the level manager. The names match
// the paths Validate reports.
void CustomerController::Describe(engine::Fields<CustomerController>& f) {
    f("customerToSpawn", &CustomerController::customerToSpawn);
    f("slots", &CustomerController::slots);
    f("metaRecipes", &CustomerController::metaRecipes);
    f("shuffleMetaList", &CustomerController::shuffleMetaList);
    f("patienceScale", &CustomerController::patienceScale);
}

}  // namespace Brimvale
