// Every tap target of the café, projected onto the screen as a player sees it: the machine's
// box, a waiting product's sphere and a tip coin's sphere must catch a tap anywhere on what
// is drawn for them, and none may be smaller than a finger (48 px on a 540×960 screen, the
// touch-target guideline; twice that at 1080×1920). The interface's buttons are held to the
// same size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "src/game/customers/CoinTip.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/production/RayCastInput.h"
#include "tests/src/game/ServingCafe.h"

namespace Brimvale {
namespace {

constexpr float kFingerPixelsAt540 = 48.0f;

struct ScreenSize {
    int width, height;
};
constexpr std::array<ScreenSize, 2> kScreens{{{540, 960}, {1080, 1920}}};

// Points on the surface of a drawn shape, pulled 3 % towards its centre so that a point on
// the silhouette's very edge does not decide the test by rounding.
std::vector<engine::Vector3> SurfacePoints(const engine::MeshRenderer& mesh) {
    std::vector<engine::Vector3> local;
    const engine::Vector3 half = mesh.size * 0.5f * 0.97f;
    switch (mesh.shape) {
        case engine::PrimitiveShape::Box:
        case engine::PrimitiveShape::Plane:
            for (float x : {-1.0f, 0.0f, 1.0f})
                for (float y : {-1.0f, 0.0f, 1.0f})
                    for (float z : {-1.0f, 0.0f, 1.0f}) local.push_back({x * half.x, y * half.y, z * half.z});
            break;
        default:  // round shapes: rings at the top, middle and bottom, and the poles
            for (int step = 0; step < 12; ++step) {
                const float angle = static_cast<float>(step) * 6.2831853f / 12.0f;
                for (float y : {-1.0f, 0.0f, 1.0f}) {
                    const float ring =
                        mesh.shape == engine::PrimitiveShape::Sphere && y != 0.0f ? 0.0f : 1.0f;
                    local.push_back(
                        {std::cos(angle) * half.x * ring, y * half.y, std::sin(angle) * half.z * ring});
                }
            }
    }
    std::vector<engine::Vector3> world;
    world.reserve(local.size());
    for (const engine::Vector3& point : local) world.push_back(mesh.transform().TransformPoint(point));
    return world;
}

// The corners of a sprite: a billboard faces the camera, any other lies in its XY plane.
std::vector<engine::Vector3> SpritePoints(const engine::SpriteRenderer& sprite,
                                          const engine::Camera& camera) {
    const engine::Transform& at = sprite.transform();
    const engine::Vector3 right = sprite.billboard ? camera.transform().Right() : at.Right();
    const engine::Vector3 up = sprite.billboard ? camera.transform().Up() : at.Up();
    const engine::Vector2 half = sprite.size * 0.5f * 0.97f;
    std::vector<engine::Vector3> points;
    for (float x : {-1.0f, 0.0f, 1.0f})
        for (float y : {-1.0f, 0.0f, 1.0f})
            points.push_back(at.Position() + right * (x * half.x) + up * (y * half.y));
    return points;
}

// What a tap target is meant to catch: everything drawn below its object that is not a
// thing of its own (a product in a machine's slot is its own target).
struct TapTarget {
    std::string name;
    const engine::Collider* collider;
    std::vector<engine::Vector3> body;
};

// The pixel box of a collider's outline on screen.
engine::Vector2 ScreenExtent(const engine::Collider& collider, const engine::Camera& camera) {
    std::vector<engine::Vector3> outline;
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        const engine::Transform& t = box->transform();
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f})
                    outline.push_back(t.TransformPoint(box->center + box->size * engine::Vector3{x, y, z}));
    } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        const engine::Vector3 centre = sphere->WorldCenter();
        const float r = sphere->WorldRadius();
        for (const engine::Vector3 axis : {camera.transform().Right(), camera.transform().Up()}) {
            outline.push_back(centre + axis * r);
            outline.push_back(centre - axis * r);
        }
    }
    engine::Vector2 low{1e9f}, high{-1e9f};
    for (const engine::Vector3& point : outline) {
        const engine::Vector2 p(camera.WorldToScreenPoint(point));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return high - low;
}

template <class Renderer>
bool BelongsToAnotherTarget(const Renderer& renderer, const engine::GameObject& owner) {
    for (const engine::Transform* t = &renderer.transform(); t && &t->gameObject() != &owner; t = t->Parent())
        if (t->gameObject().GetComponent<ProductOrder>() || t->gameObject().GetComponent<engine::Collider>())
            return true;
    return false;
}

TapTarget TargetOf(const std::string& name, const engine::GameObject& owner, const engine::Collider& collider,
                   const engine::Camera& camera) {
    TapTarget target{name, &collider, {}};
    for (const engine::MeshRenderer* mesh : owner.GetComponentsInChildren<engine::MeshRenderer>())
        if (!BelongsToAnotherTarget(*mesh, owner))
            for (const engine::Vector3& p : SurfacePoints(*mesh)) target.body.push_back(p);
    for (const engine::SpriteRenderer* sprite : owner.GetComponentsInChildren<engine::SpriteRenderer>())
        if (&sprite->gameObject() == &owner)  // a coin is its own sprite; dials and locks are not bodies
            for (const engine::Vector3& p : SpritePoints(*sprite, camera)) target.body.push_back(p);
    return target;
}

struct TapTargetCoverage : ::testing::TestWithParam<const char*> {
    ServingCafe cafe{testing_support::GameWorld::OwnContent{}};

    // The café as it is played: every machine of the level, a product waiting in
    // every slot that makes one, and a tip coin on every table.
    std::vector<TapTarget> Targets() {
        const engine::Camera& camera = *engine::Camera::Main(cafe.scene());
        std::vector<TapTarget> targets;
        for (ProductMachine* machine : cafe.scene().FindObjectsOfType<ProductMachine>()) {
            const std::string name = machine->gameObject().Name();
            targets.push_back(
                TargetOf(name, machine->gameObject(), *machine->GetComponent<engine::BoxCollider>(), camera));
            for (const ProductMachineSlot& slot : machine->slotsList)
                if (slot.isOccupied && slot.productOrder)
                    targets.push_back(TargetOf(name + " product", slot.productOrder->gameObject(),
                                               *slot.Clicker().SphereCollider(), camera));
        }
        for (const TapTarget& coin : coins) targets.push_back(coin);
        return targets;
    }

    void SetUp() override {
        cafe.Play({}, GetParam());
        cafe.WaitForProduct(cafe.coffee(), 0, 4.0f);
        if (cafe.level().productMachinesController->GetMachineByType(ProductMachineType::Pancake))
            for (int lane = 0; lane < cafe.griddle().currentOption().totalUnlockedSlots; ++lane)
                cafe.BakePancake(lane);
        const engine::GameObject* coinTemplate = cafe.world.content().Template("customers/coin_tip");
        ASSERT_NE(coinTemplate, nullptr);
        for (const CustomerSlot& seat : cafe.level().customerController->slots) {
            engine::GameObject& coin = cafe.scene().Instantiate(*coinTemplate, seat.tipPos->Position(),
                                                                engine::Quaternion(1, 0, 0, 0));
            coinObjects.push_back(&coin);
        }
        cafe.world.Step();
        const engine::Camera& camera = *engine::Camera::Main(cafe.scene());
        for (engine::GameObject* coin : coinObjects)
            coins.push_back(
                TargetOf("tip coin", *coin, *coin->GetComponent<engine::SphereCollider>(), camera));
    }

    std::vector<engine::GameObject*> coinObjects;
    std::vector<TapTarget> coins;
};

TEST_P(TapTargetCoverage, EveryTapTargetCoversItsDrawnBodyAndIsAtLeastAFingerWide) {
    for (const ScreenSize screen : kScreens) {
        cafe.scene().System<engine::Screen>().SetSize(screen.width, screen.height);
        const engine::Camera& camera = *engine::Camera::Main(cafe.scene());
        const float finger = kFingerPixelsAt540 * static_cast<float>(screen.width) / 540.0f;
        const std::vector<TapTarget> targets = Targets();
        ASSERT_GE(targets.size(), 1u + 1u + 1u) << "a machine, its product and a coin at least";
        for (const TapTarget& target : targets) {
            SCOPED_TRACE(target.name + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            ASSERT_FALSE(target.body.empty()) << "nothing is drawn for it";
            const engine::Vector2 extent = ScreenExtent(*target.collider, camera);
            EXPECT_GE(std::min(extent.x, extent.y), finger) << extent.x << " x " << extent.y << " px";
            int missed = 0;
            for (const engine::Vector3& point : target.body) {
                const engine::Vector3 pixel = camera.WorldToScreenPoint(point);
                engine::RaycastHit hit;
                if (!target.collider->Raycast(camera.ScreenPointToRay(pixel), RayCastInput::kMaxDistance,
                                              hit))
                    ++missed;
            }
            EXPECT_EQ(missed, 0) << "of " << target.body.size() << " points on what is drawn";
        }
    }
}

TEST_P(TapTargetCoverage, EveryButtonIsAtLeastAFingerWide) {
    for (const ScreenSize screen : kScreens) {
        cafe.scene().System<engine::Screen>().SetSize(screen.width, screen.height);
        const float finger = kFingerPixelsAt540 * static_cast<float>(screen.width) / 540.0f;
        const auto buttons = cafe.scene().FindObjectsOfType<engine::Button>(true);
        ASSERT_FALSE(buttons.empty());
        for (const engine::Button* button : buttons) {
            const engine::Graphic* graphic = button->TargetGraphic();
            ASSERT_NE(graphic, nullptr) << button->gameObject().Name() << " draws nothing to tap";
            const auto* rect = graphic->GetComponent<engine::RectTransform>();
            ASSERT_NE(rect, nullptr);
            const engine::Rect area = rect->GetScreenRect();
            EXPECT_GE(std::min(area.width, area.height), finger)
                << button->gameObject().Name() << " at " << screen.width << "x" << screen.height << ": "
                << area.width << " x " << area.height << " px";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TapTargetCoverage,
                         ::testing::Values("levels/level_01", "levels/level_02", "levels/level_03",
                                           "levels/level_serving"),
                         [](const auto& level) {
                             return std::string(level.param).substr(std::string("levels/").size());
                         });

}  // namespace
}  // namespace Brimvale
