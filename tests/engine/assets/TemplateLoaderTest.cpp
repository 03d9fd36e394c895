/*
 * Builds object trees from JSON templates and checks their shape, their values and where their
 * references lead. The fixture loads the same content from a temporary directory before each test
 * and stops there if the load report has errors. The first tests look at the templates themselves,
 * following paths within one tree, asset ids and links to other templates. The last two
 * instantiate templates into a live scene, where links inside the copied tree must move to the
 * copies while links to assets and other templates stay as they were.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "tests/engine/assets/ContentFixtures.h"

namespace engine::assets_test {
namespace {

// Children listed before their parents, references into the template's own tree, to other
// templates and to assets in a later file.
const std::map<std::string, std::string> kContent = {
    {"templates/machine.json", R"({"template": "templates/machine", "objects": [
        {"name": "Machine", "position": [1, 2, 3], "rotation": [0, 90, 0], "layer": 8, "tag": "Machine",
         "components": {"Machine": {
             "ingredient": "zz/honey",
             "states": ["zz/timer", "zz/idle"],
             "slots": [{"clicker": "Slots/Slot1", "isUnlocked": true}, {"clicker": "Slots/Slot2", "offset": [0, 2, 0]}],
             "pulse": "Body",
             "neighbour": ".",
             "facing": [-58, 180, 0],
             "size": 1
         }, "Marker": {}}},
        {"name": "Slot2", "parent": "Slots", "position": [0, 0, 1]},
        {"name": "Body", "scale": [2, 2, 2], "active": false},
        {"name": "Slot1", "parent": "Slots"},
        {"name": "Slots", "parent": "."}
    ]})"},
    {"templates/level.json", R"({"template": "templates/level", "objects": [
        {"name": "Level", "components": {"Spawner": {
            "customer": {"template": "templates/machine"},
            "sample": {"template": "templates/product"},
            "firstSlot": {"template": "templates/machine", "path": "Slots/Slot1"}
        }}},
        {"name": "Counter", "components": {"Machine": {"neighbour": {"template": "templates/machine"}, "pulse": "Counter"}}}
    ]})"},
    {"templates/product.json", R"({"template": "templates/product", "objects": [
        {"name": "Product", "components": {"ProductOrder": {"price": 5}}}
    ]})"},
    {"zz/assets.json", R"({"assets": [
        {"id": "zz/honey", "type": "IngredientSO"},
        {"id": "zz/timer", "type": "TimerState"},
        {"id": "zz/idle", "type": "IdleState"}
    ]})"},
};

class TemplateLoaderTest : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use machine without
    // checking it for null.
    void SetUp() override {
        RegisterTestTypes(db);
        const LoadReport report = db.LoadDirectory(content.root());
        ASSERT_TRUE(report.Ok()) << testing::PrintToString(report.Lines());
        machine = db.Template("templates/machine");
        ASSERT_NE(machine, nullptr);
    }

    // Throws on a path that is not found, so callers can chain on the reference and a failure
    // names the path.
    Transform& Child(GameObject& root, const char* path) {
        Transform* t = root.transform().Find(path);
        if (!t) throw std::runtime_error(std::string("no ") + path);
        return *t;
    }

    // Members are destroyed in reverse order, so db goes before the files in content. The machine
    // pointer is borrowed from db and owns nothing.
    TempContent content{kContent};
    AssetDatabase db;
    GameObject* machine = nullptr;
};

TEST_F(TemplateLoaderTest, BuildsTheTreeInListOrderWhateverOrderParentsComeIn) {
    EXPECT_EQ(machine->Name(), "Machine");
    // Body names no parent and Slots names \".\", yet both end up directly under the root. They
    // keep their order in the list, Body before Slots.
    ASSERT_EQ(machine->transform().ChildCount(), 2u);
    EXPECT_EQ(machine->transform().GetChild(0).gameObject().Name(), "Body");
    EXPECT_EQ(machine->transform().GetChild(1).gameObject().Name(), "Slots");
    Transform& slots = Child(*machine, "Slots");
    ASSERT_EQ(slots.ChildCount(), 2u);
    // Slot2 is listed before Slots, the parent it names, so a parent must be found wherever it
    // stands in the list. Slot2 also comes before Slot1 because the list says so, not the names.
    EXPECT_EQ(slots.GetChild(0).gameObject().Name(), "Slot2");
    EXPECT_EQ(slots.GetChild(1).gameObject().Name(), "Slot1");
}

TEST_F(TemplateLoaderTest, ReadsPosesAndFlags) {
    EXPECT_EQ(machine->transform().LocalPosition(), Vector3(1, 2, 3));
    // Rotations are compared by the angle between them, which leaves room for rounding in the
    // conversion from Euler angles.
    EXPECT_LT(Angle(machine->transform().LocalRotation(), Euler(0, 90, 0)), 1e-3f);
    EXPECT_EQ(machine->Layer(), 8);
    EXPECT_EQ(machine->Tag(), "Machine");
    GameObject& body = Child(*machine, "Body").gameObject();
    EXPECT_EQ(body.transform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(body.ActiveSelf());
    // Body gives no tag, so this is the default.
    EXPECT_EQ(body.Tag(), "Untagged");
    EXPECT_EQ(Child(*machine, "Slots/Slot2").LocalPosition(), Vector3(0, 0, 1)) << "local to its parent";
}

TEST_F(TemplateLoaderTest, ResolvesPathsToObjectsAndComponentsOfTheSameTemplate) {
    const Machine* m = machine->GetComponent<Machine>();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->slots.size(), 2u);
    // The type of the field decides what a path yields: clicker gets the object itself, pulse its
    // Transform, and neighbour the Machine component on it.
    EXPECT_EQ(m->slots[0].clicker.Get(), &Child(*machine, "Slots/Slot1").gameObject());
    EXPECT_TRUE(m->slots[0].isUnlocked);
    EXPECT_EQ(m->slots[0].offset, Vector3(0, 1, 0)) << "a record's default";
    EXPECT_EQ(m->slots[1].clicker.Get(), &Child(*machine, "Slots/Slot2").gameObject());
    EXPECT_EQ(m->slots[1].offset, Vector3(0, 2, 0));
    EXPECT_EQ(m->pulse.Get(), &Child(*machine, "Body"));
    EXPECT_EQ(m->neighbour.Get(), m) << "\".\" is the root";
    EXPECT_LT(Angle(m->facing, Euler(-58, 180, 0)), 1e-3f);
    // The content gives the number 1, so enum fields in components can be read from integers.
    EXPECT_EQ(m->size, Size::Large);
    // Marker has an empty body in the content, which is still enough to add the component.
    EXPECT_NE(machine->GetComponent<Marker>(), nullptr);
}

TEST_F(TemplateLoaderTest, ResolvesAssetsInALaterFile) {
    const Machine* m = machine->GetComponent<Machine>();
    // The template gives only the id, and the asset is defined in zz/assets.json, so the link has
    // to work across files whichever one is read first.
    EXPECT_EQ(m->ingredient, db.Get<IngredientSO>("zz/honey"));
    ASSERT_EQ(m->states.size(), 2u);
    // The asset is declared as a TimerState but fetched through StateSO, the type the list is
    // compared with. The list keeps the order of the content: timer, then idle.
    EXPECT_EQ(m->states[0], db.Get<StateSO>("zz/timer"));
    EXPECT_EQ(m->states[1]->Kind(), "idle");
}

TEST_F(TemplateLoaderTest, ResolvesReferencesToOtherTemplates) {
    GameObject* level = db.Template("templates/level");
    ASSERT_NE(level, nullptr);
    const Spawner* spawner = level->GetComponent<Spawner>();
    ASSERT_NE(spawner, nullptr);
    // A template without a path means its root. As with paths, the field type then picks the
    // object or a component on it, as sample does with ProductOrder. Adding a path, as firstSlot
    // does, reaches deeper into the other tree.
    EXPECT_EQ(spawner->customer.Get(), machine);
    EXPECT_EQ(spawner->sample.Get(), db.Template("templates/product")->GetComponent<ProductOrder>());
    EXPECT_EQ(spawner->firstSlot.Get(), &Child(*machine, "Slots/Slot1").gameObject());
    const Machine* counter = Child(*level, "Counter").gameObject().GetComponent<Machine>();
    EXPECT_EQ(counter->neighbour.Get(), machine->GetComponent<Machine>());
    // This Machine sits on Counter itself, and \"Counter\" still finds it, so paths start at the
    // root of the template and not at the object holding the component.
    EXPECT_EQ(counter->pulse.Get(), &Child(*level, "Counter"));
}

TEST_F(TemplateLoaderTest, InstantiatePointsInternalReferencesAtTheCopies) {
    // A local scene is destroyed before the fixture's db, so the copies never outlive the
    // templates and assets they point to.
    Scene live("Live");
    GameObject& copy = live.Instantiate(*machine);
    const Machine* m = copy.GetComponent<Machine>();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->slots.size(), 2u);
    // Child searches the copy here, so a reference still pointing into the template would fail the
    // comparison.
    EXPECT_EQ(m->slots[0].clicker.Get(), &Child(copy, "Slots/Slot1").gameObject());
    EXPECT_EQ(m->slots[1].clicker.Get(), &Child(copy, "Slots/Slot2").gameObject());
    EXPECT_EQ(m->pulse.Get(), &Child(copy, "Body"));
    EXPECT_EQ(m->neighbour.Get(), m);
    EXPECT_EQ(m->states[0], db.Get<StateSO>("zz/timer")) << "assets are shared, not copied";
    EXPECT_FALSE(Child(copy, "Body").gameObject().ActiveSelf());
    EXPECT_EQ(copy.Layer(), 8);
    EXPECT_TRUE(m->IsActiveAndEnabled()) << "the copy lives in the live scene";
    // Instantiating leaves the template as it was: its own component is still not active.
    EXPECT_FALSE(machine->GetComponent<Machine>()->IsActiveAndEnabled());
}

TEST_F(TemplateLoaderTest, InstantiateKeepsReferencesToOtherTemplates) {
    Scene live("Live");
    GameObject& level = live.Instantiate(*db.Template("templates/level"));
    const Spawner* spawner = level.GetComponent<Spawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->customer.Get(), machine) << "still the template, ready to be instantiated again";
    const Machine* counter = Child(level, "Counter").gameObject().GetComponent<Machine>();
    EXPECT_EQ(counter->pulse.Get(), &Child(level, "Counter")) << "but its own objects are the copies";

    GameObject& customer = live.Instantiate(*spawner->customer);
    // Copied on its own, the machine is now the tree being instantiated, so its \".\" reference
    // moves to the new copy instead of staying on the template.
    EXPECT_EQ(customer.GetComponent<Machine>()->neighbour.Get(), customer.GetComponent<Machine>());
}

}  // namespace
}  // namespace engine::assets_test
