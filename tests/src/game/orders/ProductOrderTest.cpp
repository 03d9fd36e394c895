/*
 * Checks how a product hides and shows itself through its scale, and how it finds the components
 * it needs to fly and shake. The fixture covers a live product in a scene, where a missing
 * component is reported on first use. The content test loads templates from JSON, where the same
 * lack is reported at load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/core/Check.h"
#include "engine/core/Scene.h"
#include "src/game/movement/MovementTypes.h"
#include "src/game/orders/MiniShakeAnim.h"
#include "src/game/orders/OrderTypes.h"
#include "src/game/orders/ProductOrder.h"

namespace Brimvale {
namespace {

struct ProductOrderTest : ::testing::Test {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateObject("Pancake");
    ProductOrder& product = object.AddComponent<ProductOrder>();
    // Three different axes, so restoring a single value to all of them would be noticed.
    void SetUp() override { object.transform().SetLocalScale({1.0f, 2.0f, 3.0f}); }
};

TEST_F(ProductOrderTest, ShowWithoutHideChangesNothing) {
    // Nothing has been hidden, so there is no stored scale to go back to and the half size must
    // stay.
    object.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    product.ShowProduct();
    EXPECT_EQ(object.transform().LocalScale(), engine::Vector3(0.5f));
    EXPECT_FALSE(product.IsHiding());
}

TEST_F(ProductOrderTest, HideShrinksToNothingAndEveryLaterShowRestores) {
    product.HideProduct();
    EXPECT_EQ(object.transform().LocalScale(), engine::Vector3(0.0f));
    EXPECT_TRUE(product.IsHiding());
    product.ShowProduct();
    EXPECT_EQ(object.transform().LocalScale(), engine::Vector3(1.0f, 2.0f, 3.0f));
    // IsHiding is not cleared by showing, so a later show puts back the scale stored at the hide
    // and overwrites this 4.
    object.transform().SetLocalScale({4.0f, 4.0f, 4.0f});
    product.ShowProduct();
    EXPECT_EQ(object.transform().LocalScale(), engine::Vector3(1.0f, 2.0f, 3.0f)) << "the flag stays set";
}

TEST_F(ProductOrderTest, FindsItsMoverAndShakeOnceAndNamesWhatIsMissing) {
    try {
        product.Mover();
        ADD_FAILURE() << "a product without a Mover cannot fly";
    } catch (const engine::CodingFault& error) {
        // Only the end of the message is compared, so whatever the fault puts in front of it is
        // left open.
        EXPECT_THAT(error.what(), ::testing::EndsWith("product 'Pancake' has no Mover on its object"));
    }
    Mover& mover = object.AddComponent<Mover>();
    MiniShakeAnim& shake = object.AddComponent<MiniShakeAnim>();
    EXPECT_EQ(&product.Mover(), &mover);
    EXPECT_EQ(&product.MiniShakeAnim(), &shake);
    // Takes the cached Mover away at once. The next call must notice that and search the object
    // again, or it would return a component that no longer exists.
    scene.DestroyImmediate(mover);
    Mover& replacement = object.AddComponent<Mover>();
    EXPECT_EQ(&product.Mover(), &replacement) << "a cached component that is gone is looked up again";
}

// Both groups of types are registered before loading, because the templates name components from
// each of them.
engine::LoadReport LoadProducts(engine::AssetDatabase& db, const char* json) {
    RegisterMovementTypes(db);
    RegisterOrderTypes(db);
    return db.Load({{"products.json", json}});
}

TEST(ProductOrderContent, AProductTemplateNeedsItsMoverAndShake) {
    engine::AssetDatabase db;
    const engine::LoadReport report = LoadProducts(db, R"({"template": "products/bare", "objects": [
        {"name": "Cup", "components": {"ProductOrder": {"productPrice": 2}}}]})");
    // Loading gathers both problems in one report instead of stopping at the first, with the
    // Mover's before the shake's.
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_EQ(report.errors[0].message, "a product needs a Mover on its object to fly");
    EXPECT_EQ(report.errors[1].message, "a product needs a MiniShakeAnim on its object");

    // A fresh database, so the rejected template has no part in this result.
    engine::AssetDatabase complete;
    EXPECT_TRUE(LoadProducts(complete, R"({"template": "products/cup", "objects": [
        {"name": "Cup", "components": {"Mover": {}, "MiniShakeAnim": {}, "ProductOrder": {"Type": "Coffee", "productPrice": 2}}}]})")
                    .Ok());
    EXPECT_FLOAT_EQ(complete.Template("products/cup")->GetComponent<ProductOrder>()->productPrice, 2.0f);
}

}  // namespace
}  // namespace Brimvale
