#include "tools/autoplay/AutoPlayer.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/CoinTip.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/RecipesSO.h"
#include "src/game/flow/Level.h"
#include "src/game/flow/LevelManager.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/production/ProductionData.h"
#include "src/game/tutorials/TutorialCensorImage.h"
#include "src/ui/LevelCompletedLocal.h"
#include "src/ui/LevelFailedLocal.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/UpgradePanelLocal.h"

namespace Brimvale {
namespace {

using engine::Vector2;
using engine::Vector3;

// What a player reads off the café at one moment: the open orders in the bubbles and the
// machines of the level by kind.
class CafeView {
public:
    CafeView(engine::Scene& scene, Level& level) : scene_(scene), plates_(*level.plateController) {
        for (const engine::Ref<Customer>& guest : plates_.customers)
            if (Customer* waiting = guest.Get())
                for (CustomerOrderData& order : waiting->orderData)
                    if (!order.CustomerOrder.onTheWay) orders_.push_back(&order.CustomerOrder);
        for (const ProductMachinesByTypes& entry : level.productMachinesController->productMachinesByTypes)
            if (ProductMachine* machine = entry.productMachine.Get()) machines_.push_back(machine);
    }

    std::optional<Vector2> ChooseTap() const {
        for (ProductionData* lane : plates_.PancakeSlots)
            if (IsFinished(*lane) && WantedAsItIs(*lane) && FreePlateFor(ProductMachineType::Pancake))
                if (auto at = OnScreen(ProductPoint(*lane->ProductMachineSlot))) return at;
        for (ProductMachine* machine : machines_)
            if (IsTopping(*machine) && !DipBusy(*machine) && plates_.CanAddIngToPancake(*machine))
                if (auto at = OnScreen(MachinePoint(*machine))) return at;
        for (ProductMachine* machine : machines_)
            if (machine->GetPancakeBaseProducerMultiply() && GriddleNeeded(*machine))
                if (auto at = OnScreen(MachinePoint(*machine))) return at;
        for (ProductMachine* machine : machines_) {
            if (IsTopping(*machine) || machine->GetPancakeBaseProducerMultiply()) continue;
            for (const ProductMachineSlot& slot : machine->slotsList)
                if (IsReady(slot) && FreePlateAccepting(*machine))
                    if (auto at = OnScreen(ProductPoint(slot))) return at;
        }
        for (CoinTip* coin : scene_.FindObjectsOfType<CoinTip>())
            if (coin->IsCountDownActive() && !coin->HasPaid())
                if (auto at = OnScreen(CenterOf(coin->gameObject()))) return at;
        return std::nullopt;
    }

    // A tutorial's mask asks for one tap: the thing in its window.
    std::optional<Vector2> ChooseHighlighted(const engine::Transform& highlighted) const {
        return OnScreen(CenterOf(highlighted.gameObject()));
    }

private:
    static bool IsTopping(const ProductMachine& machine) {
        return machine.Options().priority == ProductMachinePriority::Toppings;
    }
    static bool IsReady(const ProductMachineSlot& slot) {
        if (!slot.isOccupied || !slot.productOrder) return false;
        const engine::SphereCollider* collider = slot.Clicker().SphereCollider();
        return collider && collider->Enabled();
    }
    static bool IsFinished(const ProductionData& lane) {
        return !lane.IsActive && !lane.IsDipping && lane.ProductMachineSlot && IsReady(*lane.ProductMachineSlot);
    }
    // A sauce machine dips one pancake at a time.
    bool DipBusy(const ProductMachine& machine) const {
        if (machine.Options().toppingsType != ToppingsType::Dipping) return false;
        for (const ProductionData* lane : plates_.PancakeSlots)
            if (lane->IsDipping) return true;
        return false;
    }
    // An open order, not yet promised a pancake, is exactly what this lane holds.
    bool WantedAsItIs(const ProductionData& lane) const {
        for (const CustomerOrder* order : orders_)
            if (!order->isReservePancakeMachine && IngredientsMatch(order->recipe->orderedIngredients, lane.AddedIngredients))
                return true;
        return false;
    }
    // More open orders start with this griddle's pancake than lanes are making or holding.
    bool GriddleNeeded(const ProductMachine& griddle) const {
        const IngredientSO* base = griddle.Options().ingredient;
        int wanted = 0;
        for (const CustomerOrder* order : orders_)
            if (!order->isReservePancakeMachine && !order->recipe->orderedIngredients.empty() &&
                order->recipe->orderedIngredients.front() == base)
                ++wanted;
        int making = 0;
        bool idleLane = false;
        for (const ProductionData* lane : plates_.PancakeSlots) {
            if (lane->ProductMachine.Get() != &griddle) continue;
            if (lane->IsActive || IsFinished(*lane) || lane->IsDipping)
                ++making;
            else
                idleLane = true;
        }
        return idleLane && wanted > making;
    }
    bool FreePlateFor(ProductMachineType kind) const {
        for (const TreskSlot& slot : plates_.treskSlot)
            if (!slot.isBusy && !slot.isWaiterComing && !slot.plate.AnyIngredients() && slot.plate.boundedMachine == kind)
                return true;
        return false;
    }
    bool FreePlateAccepting(ProductMachine& machine) const {
        for (const TreskSlot& slot : plates_.treskSlot)
            if (!slot.isBusy && !slot.isWaiterComing && slot.plate.CanAddIngredient(machine, orders_)) return true;
        return false;
    }

    static Vector3 CenterOf(const engine::GameObject& object) {
        if (const auto* box = object.GetComponent<engine::BoxCollider>()) return box->WorldCenter();
        if (const auto* sphere = object.GetComponent<engine::SphereCollider>()) return sphere->WorldCenter();
        return object.transform().Position();
    }
    static Vector3 MachinePoint(const ProductMachine& machine) { return CenterOf(machine.gameObject()); }
    static Vector3 ProductPoint(const ProductMachineSlot& slot) { return CenterOf(slot.Clicker().gameObject()); }

    // The screen point of a world point, unless it is off screen, behind the camera or
    // under the interface.
    std::optional<Vector2> OnScreen(Vector3 world) const {
        const engine::Camera* camera = engine::Camera::Main(scene_);
        if (!camera) return std::nullopt;
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const Vector2 point{screen.x, screen.y};
        if (screen.z <= 0.0f || point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(camera->PixelWidth()) ||
            point.y >= static_cast<float>(camera->PixelHeight()))
            return std::nullopt;
        if (!scene_.System<engine::EventSystem>().RaycastAll(point).empty()) return std::nullopt;
        return point;
    }

    engine::Scene& scene_;
    PlateController& plates_;
    std::vector<CustomerOrder*> orders_;
    std::vector<ProductMachine*> machines_;
};

// The middle of a button that is on screen and can be pressed.
std::optional<Vector2> ButtonPoint(const engine::Button* button) {
    if (!button || !button->interactable || !button->gameObject().ActiveInHierarchy()) return std::nullopt;
    const auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->GetScreenRect().Center();
}

}  // namespace

void AutoPlayer::Start(std::uint32_t seed) {
    // Its own stream, apart from the game's: replaying its taps must replay the game.
    random_.Seed(seed ^ 0x5eedcafeu);
    active_ = true;
    noticed_ = false;
    readyAt_ = 0.0f;
}

void AutoPlayer::EndFrame(engine::Scene& scene) {
    if (!active_) return;
    const float now = scene.time().CurrentTime();
    if (ContinueDrag(scene)) {
        if (dragFramesLeft_ == 0) readyAt_ = now + random_.Range(kMinTapGap, kMaxTapGap);
        return;
    }
    if (now < readyAt_) return;
    const std::optional<BoardGesture> target = ChooseGesture(scene);
    if (!target) {
        noticed_ = false;
        readyAt_ = now + kGlance;
        return;
    }
    if (!noticed_) {
        noticed_ = true;
        readyAt_ = now + random_.Range(kMinReaction, kMaxReaction);
        return;
    }
    noticed_ = false;
    if (target->drag) {
        StartDrag(scene, *target);
        return;
    }
    Tap(scene, target->from);
    readyAt_ = now + random_.Range(kMinTapGap, kMaxTapGap);
}

std::optional<BoardGesture> AutoPlayer::ChooseGesture(engine::Scene& scene) {
    const auto tap = [](std::optional<Vector2> at) -> std::optional<BoardGesture> {
        if (!at) return std::nullopt;
        return BoardGesture{*at, *at, false};
    };
    LevelManager* manager = LevelManager::Instance();
    Level* level = manager ? manager->currentLevel.Get() : nullptr;
    if (!level) return std::nullopt;
    if (const auto* won = scene.FindObjectOfType<LevelCompletedLocal>()) return tap(ButtonPoint(won->nextLevelButton.Get()));
    if (const auto* lost = scene.FindObjectOfType<LevelFailedLocal>())
        return tap(ButtonPoint(lost->restartLevelButton.Get()));
    if (manager->State() == LevelManager::LevelStates::UpgradeSelectPhase)
        if (const auto* panel = scene.FindObjectOfType<UpgradePanelLocal>()) {
            if (rerollBoard_ != level->Id()) {
                rerollBoard_ = level->Id();
                rerolls_ = 0;
            }
            bool isReroll = false;
            const std::optional<BoardGesture> move = BoardPlan::Next(scene, *level, *panel, rerolls_, isReroll);
            if (move && isReroll) ++rerolls_;
            return move;
        }
    // A tutorial may hold the clock while the level goes on; only the level's end stops play.
    if (manager->State() != LevelManager::LevelStates::LevelPlaying || level->IsEndGameShowed) return std::nullopt;
    const ScreenSpaceTextPanel* overlay = manager->GetLevelManagerLocalCanvas().screenSpaceTextPanel.Get();
    const TutorialCensorImage* mask = overlay ? overlay->TutorialCensorImageImage.Get() : nullptr;
    if (mask && mask->gameObject().ActiveInHierarchy() && mask->Target())
        return tap(CafeView(scene, *level).ChooseHighlighted(*mask->Target()));
    return tap(CafeView(scene, *level).ChooseTap());
}

void AutoPlayer::StartDrag(engine::Scene& scene, const BoardGesture& drag) {
    engine::Input& input = scene.System<engine::Input>();
    input.InjectPointerMove(drag.from);
    input.InjectPointerDown(0, drag.from);
    drag_ = drag;
    dragFramesLeft_ = kDragFrames;
}

bool AutoPlayer::ContinueDrag(engine::Scene& scene) {
    if (dragFramesLeft_ <= 0) return false;
    --dragFramesLeft_;
    engine::Input& input = scene.System<engine::Input>();
    const float done = 1.0f - static_cast<float>(dragFramesLeft_) / static_cast<float>(kDragFrames);
    input.InjectPointerMove(drag_.from + (drag_.to - drag_.from) * done);
    if (dragFramesLeft_ == 0) {
        input.InjectPointerUp(0, drag_.to);
        ++taps_;
    }
    return true;
}

void AutoPlayer::Tap(engine::Scene& scene, Vector2 screenPoint) {
    // Down now, up with the next frame: the input spreads a quick press over two frames.
    engine::Input& input = scene.System<engine::Input>();
    input.InjectPointerDown(0, screenPoint);
    input.InjectPointerUp(0, screenPoint);
    ++taps_;
}

}  // namespace Brimvale
