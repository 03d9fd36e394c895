/*
 * Writes small JSON content files to a temporary folder, loads them into an AssetDatabase and
 * checks what its lookups return. The tests built on the fixture share one body of content,
 * kContent, but each loads it again into its own database, after the types have been registered
 * under the names the files use. The remaining tests build their own database to cover a second
 * load, a missing folder and files that are not JSON.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "tests/engine/assets/ContentFixtures.h"

namespace engine::assets_test {
namespace {

// Assets across files, with references that point forward (into a later file) and at templates.
const std::map<std::string, std::string> kContent = {
    {"ingredients.json", R"({"assets": [
        {"id": "ingredients/honey", "type": "IngredientSO",
         "fields": {"title": "Honey", "flavour": "Sweet", "tint": "#FFCC00"}},
        {"id": "ingredients/salt", "type": "IngredientSO",
         "fields": {"flavour": 2, "tint": [0.5, 0.25, 0.125, 0.5]}}
    ]})"},
    {"recipes/pancake_honey.json", R"({"id": "recipes/pancake_honey", "type": "RecipeSO", "fields": {
        "ingredients": ["zz/pancake", "ingredients/honey"],
        "price": 12.5,
        "pop": [{"time": 1, "value": 2}, {"time": 0, "value": 0, "outTangent": 0.5}],
        "patience": {"colorKeys": [{"color": "#00FF00", "time": 0}, {"color": "#FF0000", "time": 1}],
                     "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0.5, "time": 1}], "mode": "Blend"},
        "products": [{"template": "templates/coffee"}, null]
    }})"},
    {"states.json", R"({"assets": [
        {"id": "states/timer", "type": "TimerState", "fields": {"duration": 3, "ticks": 4}},
        {"id": "states/idle", "type": "IdleState", "fields": {"duration": 0.5}},
        {"id": "states/default_idle", "type": "IdleState"}
    ]})"},
    {"zz/pancake.json", R"({"id": "zz/pancake", "type": "IngredientSO", "fields": {"title": "Pancake"}})"},
    {"templates/coffee.json", R"({"template": "templates/coffee", "objects": [
        {"name": "Coffee", "components": {"ProductOrder": {"price": 5, "hop": [{"time": 0, "value": 1}]}}}
    ]})"},
};

// gtest builds a new fixture object for each test, so a test sees its own folder and database and
// cannot affect the next one.
class AssetDatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes(db);
        report = db.LoadDirectory(content.root());
        // A fatal failure in SetUp keeps the test body from running, so the bodies can take a
        // fully loaded database for granted.
        ASSERT_TRUE(report.Ok()) << testing::PrintToString(report.Lines());
    }

    // Members are destroyed in reverse order, so the folder goes last, after the report and the
    // database.
    TempContent content{kContent};
    AssetDatabase db;
    LoadReport report;
};

TEST_F(AssetDatabaseTest, ReadsScalarsEnumsAndColours) {
    const IngredientSO* honey = db.Get<IngredientSO>("ingredients/honey");
    ASSERT_NE(honey, nullptr);
    EXPECT_EQ(honey->AssetId(), "ingredients/honey");
    EXPECT_EQ(honey->title, "Honey");
    EXPECT_EQ(honey->flavour, Flavour::Sweet);
    // The hex pair CC is 204, so green is 204/255 = 0.8. Six digits carry no alpha, which then
    // reads as 1.
    EXPECT_EQ(honey->tint, Rgba(1.0f, 204.0f / 255.0f, 0.0f, 1.0f));

    const IngredientSO* salt = db.Get<IngredientSO>("ingredients/salt");
    ASSERT_NE(salt, nullptr);
    // The file gives the number 2 where honey gives the name "Sweet"; both forms are accepted for
    // an enum that has names.
    EXPECT_EQ(salt->flavour, Flavour::Salty);
    // These components are sums of powers of two, so a float holds them exactly and plain equality
    // is fair.
    EXPECT_EQ(salt->tint, Rgba(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(salt->title, "") << "fields a file leaves out keep their defaults";
}

TEST_F(AssetDatabaseTest, ResolvesAssetReferencesForwardAndAcrossFiles) {
    const RecipeSO* recipe = db.Get<RecipeSO>("recipes/pancake_honey");
    ASSERT_NE(recipe, nullptr);
    ASSERT_EQ(recipe->ingredients.size(), 2u);
    // The recipe's path sorts before zz/pancake.json, so this entry can only be filled once a
    // later file has been read. Comparing pointers shows that the recipe shares the stored asset
    // and does not hold a copy.
    EXPECT_EQ(recipe->ingredients[0], db.Get<IngredientSO>("zz/pancake"));
    EXPECT_EQ(recipe->ingredients[1], db.Get<IngredientSO>("ingredients/honey"));
    EXPECT_EQ(recipe->ingredients[0]->title, "Pancake");
    EXPECT_FLOAT_EQ(recipe->price, 12.5f);
}

TEST_F(AssetDatabaseTest, ReadsCurvesAndGradients) {
    const RecipeSO* recipe = db.Get<RecipeSO>("recipes/pancake_honey");
    ASSERT_NE(recipe, nullptr);
    ASSERT_EQ(recipe->pop.Keys().size(), 2u);
    // The file lists the key at time 1 first. After ordering, index 0 is the key at time 0, the
    // one written with outTangent 0.5.
    EXPECT_EQ(recipe->pop.Keys()[0].time, 0.0f) << "keys are kept in time order";
    EXPECT_EQ(recipe->pop.Keys()[0].outTangent, 0.5f);
    // Time 1 is exactly the last key, so the result is that key's value, 2, whatever the tangents
    // are.
    EXPECT_EQ(recipe->pop.Evaluate(1.0f), 2.0f);

    EXPECT_EQ(recipe->patience.Mode(), GradientMode::Blend);
    // Halfway from green (0, 1, 0) to red (1, 0, 0) is (0.5, 0.5, 0). Alpha has keys of its own,
    // and halfway from 1 to 0.5 is 0.75.
    const Color middle = recipe->patience.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.g, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0.0f);
    EXPECT_FLOAT_EQ(middle.a, 0.75f);
}

TEST_F(AssetDatabaseTest, AnAssetRefersToATemplateComponent) {
    const RecipeSO* recipe = db.Get<RecipeSO>("recipes/pancake_honey");
    ASSERT_NE(recipe, nullptr);
    ASSERT_EQ(recipe->products.size(), 2u);
    GameObject* coffee = db.Template("templates/coffee");
    ASSERT_NE(coffee, nullptr);
    // The JSON names only the template. The field's type, Ref<ProductOrder>, decides which
    // component of the template's object the reference leads to.
    EXPECT_EQ(recipe->products[0].Get(), coffee->GetComponent<ProductOrder>());
    EXPECT_FLOAT_EQ(recipe->products[0]->price, 5.0f);
    // A null entry keeps its place in the list as an empty reference, which is why the size above
    // is 2.
    EXPECT_TRUE(recipe->products[1].IsEmpty());
}

TEST_F(AssetDatabaseTest, LookupsCheckTheType) {
    // A lookup gives null for a known id of another type just as for an unknown id, while asking
    // for a base type succeeds. Assets and templates are looked up apart: neither call finds the
    // other's ids.
    EXPECT_EQ(db.Get<RecipeSO>("ingredients/honey"), nullptr);
    EXPECT_EQ(db.Get<IngredientSO>("ingredients/none"), nullptr);
    EXPECT_NE(db.Get<DataAsset>("ingredients/honey"), nullptr);
    EXPECT_EQ(db.Get<IngredientSO>("templates/coffee"), nullptr);
    EXPECT_EQ(db.Template("ingredients/honey"), nullptr);
}

TEST_F(AssetDatabaseTest, FindAllListsSubtypesInLoadOrder) {
    // StateSO is abstract and is never registered itself; the list holds the TimerState and
    // IdleState objects that derive from it.
    const std::vector<const StateSO*> states = db.FindAll<StateSO>();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]->AssetId(), "states/timer");
    EXPECT_EQ(states[1]->AssetId(), "states/idle");
    EXPECT_EQ(states[2]->AssetId(), "states/default_idle");
    EXPECT_EQ(states[0]->Kind(), "timer");
    EXPECT_FLOAT_EQ(states[0]->duration, 3.0f) << "a field described by the base";
    EXPECT_EQ(static_cast<const TimerState*>(states[0])->ticks, 4);
    EXPECT_FLOAT_EQ(states[1]->duration, 0.5f) << "a subtype that reuses its base's description";
    // This entry has no "fields" object at all, so the default of 1 from StateSO stands.
    EXPECT_FLOAT_EQ(states[2]->duration, 1.0f);

    // Asking for the common base lists the assets of every file. The template is not a DataAsset,
    // so templates/coffee has no entry.
    std::vector<std::string> all;
    for (const DataAsset* asset : db.FindAll<DataAsset>()) all.push_back(asset->AssetId());
    // Files by path, then order within a file.
    EXPECT_EQ(all,
              (std::vector<std::string>{"ingredients/honey", "ingredients/salt", "recipes/pancake_honey",
                                        "states/timer", "states/idle", "states/default_idle", "zz/pancake"}));
}

TEST_F(AssetDatabaseTest, TemplatesLiveInADormantScene) {
    EXPECT_TRUE(db.Templates().IsDormant());
    GameObject* coffee = db.Template("templates/coffee");
    ASSERT_NE(coffee, nullptr);
    // Comparing addresses shows that the object lives in the database's own template scene and not
    // in a copy of it.
    EXPECT_EQ(&coffee->scene(), &db.Templates());
    EXPECT_FALSE(coffee->GetComponent<ProductOrder>()->IsActiveAndEnabled()) << "no lifecycle in the store";
}

TEST(AssetDatabaseLoad, ALaterLoadSeesEarlierAssets) {
    AssetDatabase db;
    RegisterTestTypes(db);
    ASSERT_TRUE(db.Load({{"a.json", R"({"id": "honey", "type": "IngredientSO"})"}}).Ok());
    // The recipe in b.json refers to an asset from the first load. The repeated id in c.json is
    // reported with both file names, yet it does not stop the recipe beside it from loading.
    const LoadReport second =
        db.Load({{"b.json", R"({"id": "r", "type": "RecipeSO", "fields": {"ingredients": ["honey"]}})"},
                 {"c.json", R"({"id": "honey", "type": "IngredientSO"})"}});
    ASSERT_EQ(second.errors.size(), 1u);
    EXPECT_EQ(second.errors[0].Line(), "c.json: /id: duplicate id 'honey' (also declared in a.json)");
    ASSERT_NE(db.Get<RecipeSO>("r"), nullptr);
    EXPECT_EQ(db.Get<RecipeSO>("r")->ingredients.at(0), db.Get<IngredientSO>("honey"));
}

TEST(AssetDatabaseLoad, AMissingDirectoryIsAFault) {
    AssetDatabase db;
    const LoadReport report = db.LoadDirectory("/nonexistent/brimvale/content");
    ASSERT_EQ(report.errors.size(), 1u);
    // There is no content file to blame, so the fault names the folder itself.
    EXPECT_EQ(report.errors[0].file, "/nonexistent/brimvale/content");
    EXPECT_FALSE(report.Ok());
}

TEST(AssetDatabaseLoad, OnlyJsonFilesAreContent) {
    // The text in notes.txt would not parse as JSON, so a report without faults shows that the
    // file was passed over.
    TempContent content({{"notes.txt", "not json at all"}, {"a.json", R"({"id": "a", "type": "LevelSO"})"}});
    AssetDatabase db;
    RegisterTestTypes(db);
    EXPECT_TRUE(db.LoadDirectory(content.root()).Ok());
    EXPECT_NE(db.Get<LevelSO>("a"), nullptr);
}

}  // namespace
}  // namespace engine::assets_test
