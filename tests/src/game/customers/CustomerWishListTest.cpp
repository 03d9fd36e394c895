/*
 * Drives the bubble above a guest without a cafe: two small JSON templates are loaded, one guest
 * is instantiated, and its CustomerWishList is called directly. A fixture does this loading for
 * most tests and also supplies the recipes and a LevelManager. SetWishList opens the bubble with
 * an icon per order, after which the tests remove icons, drain and refill the hearts, or switch to
 * the angry face. Results are read from the scene objects as well as from the list. The last test
 * skips the fixture, because it needs a template that fails to load.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "src/game/customers/CustomerTypes.h"
#include "src/game/customers/CustomerWishList.h"
#include "src/game/level/LevelManager.h"
#include "tests/common/ExpectedLog.h"

namespace Brimvale {
namespace {

// The image path "." points the cell at its own object, which is where the SpriteRenderer sits.
constexpr const char* kCell = R"({"template": "test/wish_cell", "objects": [
    {"name": "Cell", "components": {"SpriteRenderer": {}, "CustomerWishSingle": {"image": "."}}}]})";

// A guest with its bubble: icon row, three hearts, an angry face.
std::string Guest(const std::string& hearts) {
    // The guest is turned by 90 degrees so that a bubble which merely followed its parent would
    // face the wrong way. Bubble, hearts and angry face start inactive, so a test that sees one
    // active knows a call turned it on. The hearts argument is pasted in as raw JSON and must be a
    // whole array.
    return R"({"template": "test/guest", "objects": [
        {"name": "Guest", "rotation": [0, 90, 0]},
        {"name": "Bubble", "parent": "", "active": false, "components": {"CustomerWishList": {
            "customerWishSingle": {"template": "test/wish_cell"},
            "holder": "Bubble/Icons", "hearthsHolder": "Bubble/Hearts", "angryEmoji": "Bubble/Angry",
            "heartsFillBar": )" +
           hearts + R"(}}},
        {"name": "Icons", "parent": "Bubble"},
        {"name": "Hearts", "parent": "Bubble", "active": false},
        {"name": "H0", "parent": "Bubble/Hearts", "components": {"SpriteRenderer": {}, "WorldFillSprite": {}}},
        {"name": "H1", "parent": "Bubble/Hearts", "components": {"SpriteRenderer": {}, "WorldFillSprite": {}}},
        {"name": "H2", "parent": "Bubble/Hearts", "components": {"SpriteRenderer": {}, "WorldFillSprite": {}}},
        {"name": "Angry", "parent": "Bubble", "active": false}]})";
}
const std::string kThreeHearts = R"(["Bubble/Hearts/H0", "Bubble/Hearts/H1", "Bubble/Hearts/H2"])";

engine::LoadReport LoadBubble(engine::AssetDatabase& db, const std::string& hearts) {
    // The component types are registered before the load because the templates name them.
    engine::RegisterEngineComponents(db.componentTypes());
    RegisterCustomerTypes(db);
    return db.Load({{"cell.json", kCell}, {"guest.json", Guest(hearts)}});
}

bool SameRotation(engine::Quaternion a, engine::Quaternion b) {
    // The absolute value accepts a quaternion and its negative, which describe the same rotation.
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

struct WishBubble : ::testing::Test {
    engine::AssetDatabase db;
    engine::Scene scene;
    // Members are initialised in the order they are declared, so the scene must stand before
    // managers, and managers before levelManager.
    engine::GameObject& managers = scene.CreateObject("Managers");
    LevelManager& levelManager = managers.AddComponent<LevelManager>();
    RecipesSO coffee, pancake;
    CustomerWishList* bubble = nullptr;

    void SetUp() override {
        const engine::LoadReport report = LoadBubble(db, kThreeHearts);
        // Throwing fails the test with the first load error and keeps its body from running with a
        // null bubble.
        if (!report.Ok()) throw std::runtime_error(report.Lines().front());
        // Coffee has two icons and pancake one. The tests run at stage 0 and so expect the first
        // of each, never "coffee_gold".
        coffee.icon = {"coffee", "coffee_gold"};
        pancake.icon = {"pancake"};
        // The argument true includes inactive objects; the bubble starts inactive and would not be
        // found otherwise.
        bubble = scene.Instantiate(*db.Template("test/guest")).GetComponentInChildren<CustomerWishList>(true);
    }
    std::array<float, 3> Hearts() const {
        return {bubble->heartsFillBar[0]->FillAmount(), bubble->heartsFillBar[1]->FillAmount(),
                bubble->heartsFillBar[2]->FillAmount()};
    }
    std::vector<std::string> ShownIcons() const {
        std::vector<std::string> icons;
        // Collects the cells under the holder instead of asking WishesList, so a cell dropped from
        // the list but left in the scene would still show up here.
        for (auto* cell : bubble->holder->gameObject().GetComponentsInChildren<CustomerWishSingle>(true))
            icons.push_back(cell->image->sprite);
        return icons;
    }
};

TEST_F(WishBubble, ShowsOneIconPerOrderAndFacesTheCamera) {
    // The repeated coffee must give two icons, in the order passed in.
    bubble->SetWishList({&coffee, &pancake, &coffee});
    EXPECT_TRUE(bubble->gameObject().ActiveSelf());
    EXPECT_TRUE(bubble->hearthsHolder->gameObject().ActiveSelf());
    EXPECT_TRUE(SameRotation(bubble->transform().Rotation(), engine::Euler(CustomerWishList::kFacingEuler)))
        << "a world rotation, whatever the guest's own";
    EXPECT_EQ(ShownIcons(), (std::vector<std::string>{"coffee", "pancake", "coffee"}));
    ASSERT_EQ(bubble->WishesList().size(), 3u);
    EXPECT_EQ(bubble->WishesList()[1]->recipe, &pancake);
}

TEST_F(WishBubble, ADeliveredOrderRemovesExactlyOneOfItsIcons) {
    bubble->SetWishList({&coffee, &pancake, &coffee});
    // The first matching icon goes: coffee, pancake, coffee becomes pancake, coffee. The frame
    // after it lets the scene catch up before the cells are collected.
    bubble->WishListElementCompleted(&coffee);
    scene.Step(1.0f / 60);
    EXPECT_EQ(ShownIcons(), (std::vector<std::string>{"pancake", "coffee"}));
    ASSERT_EQ(bubble->WishesList().size(), 2u);
    EXPECT_EQ(bubble->WishesList()[0]->recipe, &pancake);

    RecipesSO neverOrdered;
    // A recipe with no icon here must change nothing, neither the count nor another dish's icon.
    bubble->WishListElementCompleted(&neverOrdered);
    scene.Step(1.0f / 60);
    EXPECT_EQ(bubble->WishesList().size(), 2u);
}

TEST_F(WishBubble, HeartsDrainOneBandAtATime) {
    bubble->SetWishList({&coffee});
    bubble->FullFillHearths();
    struct Step {
        float fill;
        std::array<float, 3> hearts;
    };
    // Only the current band's heart is written; a heart left behind keeps its last value.
    const std::vector<Step> steps = {
        {1.0f, {1.0f, 1.0f, 1.0f}},   {0.8f, {0.56f, 1.0f, 1.0f}},  {0.67f, {0.04f, 1.0f, 1.0f}},
        {0.66f, {0.04f, 1.0f, 1.0f}}, {0.5f, {0.04f, 0.68f, 1.0f}}, {0.33f, {0.04f, 0.68f, 0.92f}},
        {0.2f, {0.04f, 0.68f, 0.4f}}, {0.1f, {0.04f, 0.68f, 0.4f}}, {0.05f, {0.04f, 0.68f, 0.4f}},
    };
    // The steps share one bubble and depend on their order, since each expected row includes
    // values left by the rows before it.
    for (const Step& step : steps) {
        bubble->UpdateFillBar(step.fill);
        const auto hearts = Hearts();
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(hearts[i], step.hearts[i], 1e-5f) << step.fill << ", heart " << i;
    }
    bubble->FullFillHearths();
    EXPECT_EQ(Hearts(), (std::array<float, 3>{1.0f, 1.0f, 1.0f}));
}

TEST_F(WishBubble, TheAngryFaceReplacesIconsAndHearts) {
    bubble->SetWishList({&coffee});
    // Turns the bubble away first, so the facing check below passes only if EnableAngryEmoji sets
    // the rotation itself.
    bubble->transform().SetRotation(engine::Euler(0.0f, 0.0f, 0.0f));
    bubble->EnableAngryEmoji();
    EXPECT_FALSE(bubble->holder->gameObject().ActiveSelf());
    EXPECT_FALSE(bubble->hearthsHolder->gameObject().ActiveSelf());
    EXPECT_TRUE(bubble->angryEmoji->ActiveSelf());
    EXPECT_TRUE(SameRotation(bubble->transform().Rotation(), engine::Euler(CustomerWishList::kFacingEuler)));
    // Hides and shows the bubble as a whole, apart from the switch between icons and face inside
    // it.
    bubble->DisableList();
    EXPECT_FALSE(bubble->gameObject().ActiveSelf());
    bubble->EnableList();
    EXPECT_TRUE(bubble->gameObject().ActiveSelf());
}

TEST_F(WishBubble, ARecipeWithoutAnIconForTheStageIsReportedAndLeftBlank) {
    RecipesSO iconless;
    iconless.SetAssetId("recipes/iconless");
    // Created before SetWishList because the error is logged during that call.
    testing_support::ExpectedLog log;
    bubble->SetWishList({&iconless});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "recipe 'recipes/iconless' has no icon for stage 0"));
    EXPECT_EQ(ShownIcons(), (std::vector<std::string>{""}));
    // The blank cell still carries its recipe, so the order keeps its place in the list even
    // though there is nothing to draw.
    EXPECT_EQ(bubble->WishesList()[0]->recipe, &iconless);
}

TEST(WishBubbleContent, ABubbleNeedsExactlyThreeHearts) {
    engine::AssetDatabase db;
    // Two hearts instead of three must be refused at load time with a single error that names the
    // file and the field. UpdateFillBar would otherwise have a band without a heart.
    const engine::LoadReport report = LoadBubble(db, R"(["Bubble/Hearts/H0", "Bubble/Hearts/H1"])");
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].file, "guest.json");
    // Only the tail of the pointer is matched, so the test does not depend on where the object
    // sits in the file.
    EXPECT_NE(report.errors[0].pointer.find("/CustomerWishList/heartsFillBar"), std::string::npos);
    EXPECT_EQ(report.errors[0].message, "the bubble needs exactly 3 hearts");
}

}  // namespace
}  // namespace Brimvale
