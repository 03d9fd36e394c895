/*
 * Plays the game through injected pointer input, acting once at the end of each frame. EndFrame
 * first carries on a drag under way, then waits until the player is ready, and only then asks
 * ChooseGesture for a move. That choice follows the phase of the game: an end screen, the board
 * before a level, a tutorial's mask, or open play, for which a CafeView is built from the current
 * scene. A target is first noticed and acted on after a reaction time, and a pause follows each
 * tap or drag. Start must come first, since EndFrame does nothing until then.
 */
#include "tools/autoplay/AutoPlayer.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/CoinTip.h"
#include "src/game/customers/Customer.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/orders/RecipesSO.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/ui/LevelCompletedLocal.h"
#include "src/ui/LevelFailedLocal.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/TutorialCensorImage.h"
#include "src/ui/UpgradePanelLocal.h"
#include "tools/autoplay/BetweenLevels.h"
#include "tools/autoplay/ScreenPoint.h"

namespace Brimvale {
namespace {

using engine::Vector2;
using engine::Vector3;

// What a player reads off the café at one moment: the open orders in the bubbles and the
// machines of the level by kind.
class CafeView {
public:
    // Collects plain pointers into the guests' order data and the level's machines, so a view is
    // good only for the moment it is built; ChooseGesture makes a new one for each choice. Orders
    // already on their way are left out, so nothing more is made for them.
    CafeView(engine::Scene& scene, Level& level, PlayerHabits& habits)
        : _scene(scene), _plates(*level.plateController), _habits(habits) {
        for (const engine::Ref<Customer>& guest : _plates.customers)
            if (Customer* waiting = guest.Get())
                for (CustomerOrderData& order : waiting->orderData)
                    if (!order.CustomerOrder.onTheWay) _orders.push_back(&order.CustomerOrder);
        for (const ProductMachinesByTypes& entry : level.productMachinesController->productMachinesByTypes)
            if (ProductMachine* machine = entry.productMachine.Get()) _machines.push_back(machine);
    }

    // The first rule that yields a point wins, so the order is the priority: a slip, serving a
    // finished lane, binning burnt food, topping, starting a griddle, other products, and coins
    // last. A candidate with no point on screen is passed over and the search goes on, as it does
    // when a slip finds nothing to hit.
    std::optional<Vector2> ChooseTap() const {
        if (_habits.StraysNow())
            if (auto at = StrayTap()) return at;
        for (ProductionData* lane : _plates.PancakeSlots)
            if (IsFinished(*lane) && WantedAsItIs(*lane) && FreePlateFor(KindOf(*lane)))
                if (auto at = OnScreen(ProductPoint(*lane->ProductMachineSlot))) return at;
        // Burnt chips block their basket: into the bin with them.
        for (ProductionData* lane : _plates.PancakeSlots)
            if (lane->IsBurned && IsReady(*lane->ProductMachineSlot))
                if (auto at = OnScreen(ProductPoint(*lane->ProductMachineSlot))) return at;
        for (ProductMachine* machine : _machines)
            if (machine->Options().TopsLanes() && !DipBusy(*machine) && _plates.CanAddIngToPancake(*machine))
                if (auto at = OnScreen(MachinePoint(*machine))) return at;
        for (ProductMachine* machine : _machines)
            if (machine->GetPancakeBaseProducerMultiply() && GriddleNeeded(*machine))
                if (auto at = OnScreen(MachinePoint(*machine))) return at;
        for (ProductMachine* machine : _machines) {
            // Topping machines and griddles had their turn in the loops above, under conditions of
            // their own.
            if (machine->Options().TopsLanes() || machine->GetPancakeBaseProducerMultiply()) continue;
            for (const ProductMachineSlot& slot : machine->slotsList)
                if (IsReady(slot) && FreePlateAccepting(*machine))
                    if (auto at = OnScreen(ProductPoint(slot))) return at;
        }
        for (CoinTip* coin : _scene.FindObjectsOfType<CoinTip>())
            if (coin->IsCountDownActive() && !coin->HasPaid() && !_habits.Forgets(coin->Id()))
                if (auto at = OnScreen(CenterOf(coin->gameObject()))) return at;
        return std::nullopt;
    }

    // A tutorial's mask asks for one tap: the thing in its window.
    std::optional<Vector2> ChooseHighlighted(const engine::Transform& highlighted) const {
        return OnScreen(CenterOf(highlighted.gameObject()));
    }

private:
    // A slip of the finger: a finished product that no plate can take now.
    std::optional<Vector2> StrayTap() const {
        // The reverse of the serving rule in ChooseTap: finished, but with no matching order or no
        // free plate. Burnt lanes are left out, because tapping those is a correct move and no
        // slip.
        for (ProductionData* lane : _plates.PancakeSlots)
            if (IsFinished(*lane) && !lane->IsBurned && !(WantedAsItIs(*lane) && FreePlateFor(KindOf(*lane))))
                if (auto at = OnScreen(ProductPoint(*lane->ProductMachineSlot))) return at;
        for (ProductMachine* machine : _machines) {
            if (machine->Options().TopsLanes() || machine->GetPancakeBaseProducerMultiply()) continue;
            for (const ProductMachineSlot& slot : machine->slotsList)
                if (IsReady(slot) && !FreePlateAccepting(*machine))
                    if (auto at = OnScreen(ProductPoint(slot))) return at;
        }
        return std::nullopt;
    }

    static bool IsReady(const ProductMachineSlot& slot) {
        // A product counts as ready only when its collider is there and enabled, as well as the
        // slot being filled.
        if (!slot.isOccupied || !slot.productOrder) return false;
        const engine::SphereCollider* collider = slot.Clicker().SphereCollider();
        return collider && collider->Enabled();
    }
    // The plates a lane's product goes to are of its machine's kind (griddle, grill, fryer).
    static ProductMachineType KindOf(const ProductionData& lane) {
        return lane.ProductMachine->Options().type;
    }
    static bool IsFinished(const ProductionData& lane) {
        // The slot pointer is tested before IsReady dereferences it, so the order of these
        // conditions matters.
        return !lane.IsActive && !lane.IsDipping && lane.ProductMachineSlot &&
               IsReady(*lane.ProductMachineSlot);
    }
    // A sauce machine dips one pancake at a time.
    bool DipBusy(const ProductMachine& machine) const {
        if (machine.Options().toppingsType != ToppingsType::Dipping) return false;
        // Any lane that is dipping makes every dipping machine busy, whichever machine it is at.
        // Machines with other toppings have already returned false.
        for (const ProductionData* lane : _plates.PancakeSlots)
            if (lane->IsDipping) return true;
        return false;
    }
    // An open order, not yet promised a pancake, is exactly what this lane holds.
    bool WantedAsItIs(const ProductionData& lane) const {
        // Orders that have a pancake reserved are skipped, or two lanes could be served for the
        // same one.
        for (const CustomerOrder* order : _orders)
            if (!order->isReservePancakeMachine &&
                IngredientsMatch(order->recipe->orderedIngredients, lane.AddedIngredients))
                return true;
        return false;
    }
    // More open orders start with this griddle's pancake than lanes are making or holding.
    bool GriddleNeeded(const ProductMachine& griddle) const {
        // Compares demand with supply for one griddle. With three unreserved orders starting with
        // its ingredient, one lane cooking and one finished, wanted is 3 and making is 2, so an
        // idle third lane is started. With two such orders it is left alone. Recipes without
        // ingredients are skipped before front(), which needs a non-empty list.
        const IngredientSO* base = griddle.Options().ingredient;
        int wanted = 0;
        for (const CustomerOrder* order : _orders)
            if (!order->isReservePancakeMachine && !order->recipe->orderedIngredients.empty() &&
                order->recipe->orderedIngredients.front() == base)
                ++wanted;
        int making = 0;
        bool idleLane = false;
        for (const ProductionData* lane : _plates.PancakeSlots) {
            // Lanes of other griddles count neither as supply nor as room.
            if (lane->ProductMachine.Get() != &griddle) continue;
            if (lane->IsActive || IsFinished(*lane) || lane->IsDipping)
                ++making;
            else
                idleLane = true;
        }
        // Demand alone is not enough: with every lane of this griddle taken there is nowhere to
        // pour.
        return idleLane && wanted > making;
    }
    // The plate must be empty and bound to the same kind of machine, since a finished lane goes on
    // it as a whole.
    bool FreePlateFor(ProductMachineType kind) const {
        for (const TreskSlot& slot : _plates.treskSlot)
            if (!slot.isBusy && !slot.isWaiterComing && !slot.plate.AnyIngredients() &&
                slot.plate.boundedMachine == kind)
                return true;
        return false;
    }
    // Unlike FreePlateFor, this allows a plate that already holds something; CanAddIngredient
    // decides from the open orders whether the product fits.
    bool FreePlateAccepting(ProductMachine& machine) const {
        for (const TreskSlot& slot : _plates.treskSlot)
            if (!slot.isBusy && !slot.isWaiterComing &&
                slot.plate.CanAddIngredient(machine.Options(), _orders))
                return true;
        return false;
    }

    // The collider's centre is preferred to the object's position, because the two can lie apart
    // and the tap is meant for the collider. The position is the last resort.
    static Vector3 CenterOf(const engine::GameObject& object) {
        if (const auto* box = object.GetComponent<engine::BoxCollider>()) return box->WorldCenter();
        if (const auto* sphere = object.GetComponent<engine::SphereCollider>()) return sphere->WorldCenter();
        return object.transform().Position();
    }
    static Vector3 MachinePoint(const ProductMachine& machine) { return CenterOf(machine.gameObject()); }
    static Vector3 ProductPoint(const ProductMachineSlot& slot) {
        return CenterOf(slot.Clicker().gameObject());
    }

    std::optional<Vector2> OnScreen(Vector3 world) const { return ScreenPointOf(_scene, world); }

    engine::Scene& _scene;
    PlateController& _plates;
    PlayerHabits& _habits;
    std::vector<CustomerOrder*> _orders;
    std::vector<ProductMachine*> _machines;
};

}  // namespace

// The same seed and model give the same stream of delays. With the ready time at zero, the player
// may look for a target on the first frame.
void AutoPlayer::Start(std::uint32_t seed, const PlayerModel& model) {
    // Its own stream, apart from the game's: replaying its taps must replay the game.
    _random.Seed(seed ^ 0x5eedcafeu);
    _habits.Start(model, seed);
    _active = true;
    _noticed = false;
    _readyAt = 0.0f;
}

void AutoPlayer::EndFrame(engine::Scene& scene) {
    if (!_active) return;
    const float now = scene.time().CurrentTime();
    // The drag comes before the ready check, because the pointer has to move on every frame until
    // it is released. The pause is drawn only when the last step is done.
    if (ContinueDrag(scene)) {
        if (_dragFramesLeft == 0) _readyAt = now + _random.Range(Model().minTapGap, Model().maxTapGap);
        return;
    }
    if (now < _readyAt) return;
    // Chosen anew on each pass, so after the reaction time the player acts on what is best then,
    // which need not be what was first noticed.
    const std::optional<BoardGesture> target = ChooseGesture(scene);
    if (!target) {
        // Nothing to do: look again after kGlance. Clearing the flag makes the next target cost a
        // full reaction time.
        _noticed = false;
        _readyAt = now + kGlance;
        return;
    }
    if (!_noticed) {
        _noticed = true;
        _readyAt = now + _random.Range(Model().minReaction, Model().maxReaction);
        return;
    }
    _noticed = false;
    // No pause is set here; it starts when the last frame of the drag has been handled above.
    if (target->drag) {
        StartDrag(scene, *target);
        return;
    }
    Tap(scene, target->from);
    _readyAt = now + _random.Range(Model().minTapGap, Model().maxTapGap);
}

// End screens are looked for before the level's state, so they win over whatever phase is
// reported. An empty result means there is nothing to do now, and EndFrame will glance again.
std::optional<BoardGesture> AutoPlayer::ChooseGesture(engine::Scene& scene) {
    // A tap is a gesture with both ends at the same point. A missing point stays missing, so
    // callers can pass on a failed lookup unchecked.
    const auto tap = [](std::optional<Vector2> at) -> std::optional<BoardGesture> {
        if (!at) return std::nullopt;
        return BoardGesture{*at, *at, false};
    };
    LevelManager* manager = LevelManager::Instance();
    Level* level = manager ? manager->currentLevel.Get() : nullptr;
    if (!level) return std::nullopt;
    if (const auto* won = scene.FindObjectOfType<LevelCompletedLocal>()) {
        // While an errand is busy its gesture is returned even when empty, which means waiting.
        // The button for the next level is used only once the errands are over.
        const BetweenLevels::Step errand = _betweenLevels.Next(scene, *won, Model());
        if (errand.busy) return errand.gesture;
        return tap(ButtonCentre(won->nextLevelButton.Get()));
    }
    if (const auto* lost = scene.FindObjectOfType<LevelFailedLocal>()) {
        // The extra minute once per attempt, while the gold buys it; then Restart.
        if (Model().buysExtraTime && !level->hadExtraTime &&
            SaveLoadManager::GetMoney(100.0f) >= LevelFailedLocal::kExtraTimePrice)
            if (auto extra = ButtonCentre(lost->extraCustomerButton.Get())) return tap(extra);
        // Also reached when the extra minute is affordable but its button gives no point to tap.
        return tap(ButtonCentre(lost->restartLevelButton.Get()));
    }
    // If the panel is not there, control falls through to the state check below, which returns
    // nothing in this phase.
    if (manager->State() == LevelManager::LevelStates::UpgradeSelectPhase)
        if (const auto* panel = scene.FindObjectOfType<UpgradePanelLocal>()) {
            // Three ways to handle the board: a player who does not play the café just presses
            // Start, one buys by the cheapest-piece rule, and the others follow the full plan.
            if (!Model().playsCafe) return tap(ButtonCentre(panel->startButton.Get()));
            if (Model().cheapestPieceOnly) return BoardPlan::CheapestThenStart(scene, *level, *panel);
            // The reroll count belongs to one level, so it starts again from zero when the level's
            // id changes.
            if (_rerollBoard != level->Id()) {
                _rerollBoard = level->Id();
                _rerolls = 0;
            }
            bool isReroll = false;
            const std::optional<BoardGesture> move =
                BoardPlan::Next(scene, *level, *panel, _rerolls, isReroll);
            if (move && isReroll) ++_rerolls;
            return move;
        }
    // A tutorial may hold the clock while the level goes on; only the level's end stops play.
    if (!Model().playsCafe || manager->State() != LevelManager::LevelStates::LevelPlaying ||
        level->IsEndGameShowed)
        return std::nullopt;
    const ScreenSpaceTextPanel* overlay = manager->GetLevelManagerLocalCanvas().screenSpaceTextPanel.Get();
    const TutorialCensorImage* mask = overlay ? overlay->TutorialCensorImageImage.Get() : nullptr;
    // While an active mask has a target, the ordinary choice is not consulted. If that target is
    // off screen, the player waits rather than tapping something else.
    if (mask && mask->gameObject().ActiveInHierarchy() && mask->Target())
        return tap(CafeView(scene, *level, _habits).ChooseHighlighted(*mask->Target()));
    return tap(CafeView(scene, *level, _habits).ChooseTap());
}

// The pointer is moved to the start before the press, so the press lands there. The first step
// towards the goal comes on the next frame, from ContinueDrag.
void AutoPlayer::StartDrag(engine::Scene& scene, const BoardGesture& drag) {
    engine::Input& input = scene.System<engine::Input>();
    input.InjectPointerMove(drag.from);
    input.InjectPointerDown(0, drag.from);
    _drag = drag;
    _dragFramesLeft = kDragFrames;
}

// Returns true on every frame the drag used, the releasing one included, so EndFrame does nothing
// else on it.
bool AutoPlayer::ContinueDrag(engine::Scene& scene) {
    if (_dragFramesLeft <= 0) return false;
    // Counting down before working out the share makes the last step exactly 1. If kDragFrames
    // were 4, the pointer would stand at 0.25, 0.5, 0.75 and then 1 of the way.
    --_dragFramesLeft;
    engine::Input& input = scene.System<engine::Input>();
    const float done = 1.0f - static_cast<float>(_dragFramesLeft) / static_cast<float>(kDragFrames);
    input.InjectPointerMove(_drag.from + (_drag.to - _drag.from) * done);
    // The release follows the final move, on the goal itself. A whole drag adds one to the tap
    // count.
    if (_dragFramesLeft == 0) {
        input.InjectPointerUp(0, _drag.to);
        ++_taps;
    }
    return true;
}

void AutoPlayer::Tap(engine::Scene& scene, Vector2 screenPoint) {
    // Down now, up with the next frame: the input spreads a quick press over two frames.
    engine::Input& input = scene.System<engine::Input>();
    input.InjectPointerDown(0, screenPoint);
    input.InjectPointerUp(0, screenPoint);
    ++_taps;
}

}  // namespace Brimvale
