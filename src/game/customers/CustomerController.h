#pragma once
// CustomerController: brings a level's guests in. It owns the level's seats
// (CustomerSlot, in priority order), decides when the next guest walks in, gives guest
// number n (from 0) the order set metaRecipes[n mod count], keeps the counts of guests
// spawned and gone, and holds the patience and tip settings every guest reads (copied
// from the level manager when the controller starts).
//
// Spawn step, every frame:
//   1. while the timer is below the interval: the timer counts on; done;
//   2. otherwise, when no guest can come now, the timer stays where it is (the next guest
//      comes on the first frame in which one can);
//   3. otherwise a guest comes if spawning has been started; either way the timer is 0 again.
// A guest can come when the level has not been won, fewer guests than
// TotalCustomerAtTheSameTime hold a seat, the level's time is not up and a seat is free.
// The interval is 1 s until StartSpawnCustomers sets the level's, so the timer already
// stands at 1 s when play starts: a level with interval L gets its first guest about
// L - 1 s into play.
//
// The first guest of a tutorial level (one that skips the upgrade board) among the first
// eight saved levels never loses patience. A controller without a guest template or
// without order sets brings no guests (a kitchen-only level). Listens, while enabled, to
// the level manager's OnLevelWon; spawning stops for good on a win and pauses while the
// level's time is up (extra time resumes it). Lives on the level object, under its Level.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/game/customers/CustomerSlot.h"
#include "src/game/orders/CustomerWaitTimeOptions.h"
#include "src/game/orders/RecipesSO.h"

namespace Brimvale {

class CS_WaitingOrder;
class Customer;
class Level;

class CustomerController : public engine::Component {
public:
    static constexpr float kDefaultSpawnTime = 1.0f;
    // Tutorial guests are given only in the first nine saved levels (indices 0 .. 8), the
    // campaign's lessons up to the first fruit.
    static constexpr int kLastTutorialLevelIndex = 8;

    engine::Ref<Customer> customerToSpawn;  // the guest template
    std::vector<CustomerSlot> slots;
    std::vector<engine::Ref<Customer>> customersList;  // guests holding a seat
    std::vector<MetaCustomerOrder> metaRecipes;
    bool shuffleMetaList = false;
    CustomerWaitTimeOptions customerWaitTimeOptions;
    // The share of the game's patience this level's guests have: below 1 for the levels
    // that ask for quicker service.
    float patienceScale = 1.0f;

    // What the counter hears of the guests (it builds on them; they know nothing of it): a
    // guest starts waiting, so its orders are open; a dish was handed over that no pancake
    // had been reserved for, so one reservation held for that recipe is released; a guest
    // leaves its seat. The level's plate controller listens while it is enabled.
    engine::OwnedEvent<CS_WaitingOrder, Customer&> OnCustomerWaiting;
    engine::OwnedEvent<Customer, const RecipesSO*> OnServedWithoutReservation;
    engine::OwnedEvent<CustomerController, Customer&> OnCustomerRemoved;

    // Called by the level manager when play starts: the level's interval and seat limit,
    // spawning on, and the order sets shuffled once when shuffleMetaList is set. The timer
    // is not reset.
    void StartSpawnCustomers();
    bool IsSpawning() const { return _canSpawn; }

    // First slot, in list order, whose current guest is `customer`; null when none.
    CustomerSlot* GetSlotByCustomer(const Customer& customer);
    // First slot, in list order, that is not occupied; null when none.
    CustomerSlot* GetEmptyCustomerSlot();
    // A guest starts to leave: it no longer waits at the counter (OnCustomerRemoved), its
    // seat is free (the slot still names it), it no longer counts as seated;
    // OnCustomerLeaving(true).
    void RemoveCustomer(Customer& customer);
    void IncreaseMaxCustomerCount(int count);

    int MaxCustomer() const { return _maxCustomer; }
    int TotalCustomerAtTheSameTime() const { return _totalCustomerAtTheSameTime; }
    // The tutorials lower it to 1 for a tutorial's length and restore it afterwards.
    void SetTotalCustomerAtTheSameTime(int count) { _totalCustomerAtTheSameTime = count; }
    int TotalSpawnedCustomer() const { return _totalSpawnedCustomer; }
    int TotalLeavedCustomer() const { return _totalLeavedCustomer; }
    // The count of the last IncreaseMaxCustomerCount; the failed panel offers extra
    // customers only while this is 0 or less.
    int TotalExtraCustomer() const { return _totalExtraCustomer; }
    bool HasLevelWon() const { return _hasLevelWon; }
    float CurrentSpawnTime() const { return _currentSpawnTime; }
    float CustomerSpawnTime() const { return _customerSpawnTime; }

    // The level this controller belongs to; a controller outside a level is a content
    // error, thrown here.
    Level& OwningLevel() const;

    static void Describe(engine::Fields<CustomerController>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    bool CanSpawnNow();
    void SpawnCustomer();
    void OnLevelWon(bool won) { _hasLevelWon = won; }

    int _maxCustomer = 0;
    int _totalCustomerAtTheSameTime = 0;
    float _customerSpawnTime = kDefaultSpawnTime;
    float _currentSpawnTime = 0.0f;
    bool _canSpawn = false;
    int _totalSpawnedCustomer = 0;
    int _totalLeavedCustomer = 0;
    int _totalExtraCustomer = 0;
    bool _hasLevelWon = false;
    engine::ScopedConnection _levelWon;
};

}  // namespace Brimvale
