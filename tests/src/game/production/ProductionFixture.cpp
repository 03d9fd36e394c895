/*
 * Builds a small playable level from inline JSON and lets tests run it and look into it. The
 * constructor loads the strings into the asset database, binds that database for resource lookups,
 * instantiates the services and then the level, and keeps raw pointers into the scene. No frame
 * has run at that point: a test calls Play once, moves time with Step or Seconds, and reads the
 * outcome through Machine and Products. The destructor empties the scene while the database and
 * its binding still exist.
 */
#include "tests/src/game/production/ProductionFixture.h"

#include <stdexcept>

#include "src/boot/GameContent.h"
#include "tests/common/Frames.h"

namespace Brimvale::production_test {

namespace {

// Assets refer to one another by id, and the machine options name templates from the other
// strings, such as t/cup_product, so all the strings go into a single Load call. Ingredient and
// Recipe rely on the t/ and t/r_ prefixes. The prices tell toppings apart: 14 + 3 = 17 for a
// pancake with honey, 14 + 4 = 18 with strawberry.
const char* kAssets = R"({"assets": [
  {"id": "t/coffee", "type": "IngredientSO", "fields": {"ingredientName": "Coffee"}},
  {"id": "t/pancake", "type": "IngredientSO", "fields": {"ingredientName": "Pancake"}},
  {"id": "t/honey", "type": "IngredientSO", "fields": {"ingredientName": "Honey"}},
  {"id": "t/strawberry", "type": "IngredientSO", "fields": {"ingredientName": "Strawberry"}},
  {"id": "t/r_coffee", "type": "RecipesSO", "fields": {"orderedIngredients": ["t/coffee"]}},
  {"id": "t/r_pancake", "type": "RecipesSO", "fields": {"orderedIngredients": ["t/pancake"]}},
  {"id": "t/r_pancake_honey", "type": "RecipesSO", "fields": {"orderedIngredients": ["t/pancake", "t/honey"]}},
  {"id": "t/r_pancake_honey_straw", "type": "RecipesSO",
   "fields": {"orderedIngredients": ["t/pancake", "t/honey", "t/strawberry"]}},
  {"id": "t/idle", "type": "MS_Idle"},
  {"id": "t/timer", "type": "MS_Timer"},
  {"id": "t/create", "type": "MS_CreateProduct", "fields": {"_productMoveTimer": 0.5}},
  {"id": "t/give", "type": "MS_GiveProductToTresk"},
  {"id": "t/multi", "type": "MS_BaseProducerMultiply"},
  {"id": "t/m_coffee", "type": "ProductMachineOptions", "fields": {
    "type": "CoffeeMachine", "priority": "Base", "ingredient": "t/coffee", "basePrice": 10,
    "baseProductTime": 1, "isAuto": true, "productOrder": [{"template": "t/cup_product"}]}},
  {"id": "t/m_pancake", "type": "ProductMachineOptions", "fields": {
    "type": "Pancake", "priority": "Base", "ingredient": "t/pancake", "basePrice": 14,
    "baseProductTime": 2, "productOrder": [{"template": "t/pancake_product"}], "lockImageOffset": [0, 1, 0],
    "overrideLockImage": true, "lockImageScale": [0.5, 0.5, 0.5],
    "overrideCollider": true, "colliderOffset": [0, 0.2, 0], "colliderSize": [3, 0.4, 1]}},
  {"id": "t/m_honey", "type": "ProductMachineOptions", "fields": {
    "type": "Honey", "priority": "Toppings", "toppingsType": "Normal", "ingredient": "t/honey",
    "basePrice": 3, "productOrder": [{"template": "t/cup_product"}]}},
  {"id": "t/m_straw", "type": "ProductMachineOptions", "fields": {
    "type": "Straw", "priority": "Toppings", "toppingsType": "Normal", "ingredient": "t/strawberry",
    "basePrice": 4, "productOrder": [{"template": "t/cup_product"}]}}
]})";

// The coffee, honey and strawberry options share this template, so a product's Type does not tell
// which machine made it. Products goes by the machine above it instead.
const char* kProducts = R"({"template": "t/cup_product", "objects": [
  {"name": "Cup", "components": {"ProductOrder": {"Type": "Coffee", "productPrice": 1}, "Mover": {}, "MiniShakeAnim": {}}}
]})";

const char* kPancake = R"({"template": "t/pancake_product", "objects": [
  {"name": "Pancake", "components": {"ProductOrder": {"Type": "PanCake", "productPrice": 2, "holder": "Holder"},
                                     "Mover": {}, "MiniShakeAnim": {}}},
  {"name": "Holder", "position": [0, 0.3, 0]}
]})";

// The fill starts at 0, so a new dial is empty. MiniTimer refers to it by the path Fill, so the
// two names must change together.
const char* kDial = R"({"template": "t/dial", "objects": [
  {"name": "Dial", "rotation": [-58, 180, 0], "components": {"MiniTimer": {"fillImage": "Fill"}}},
  {"name": "Fill", "components": {"SpriteRenderer": {"sprite": "dial"}, "WorldFillSprite": {"fillAmount": 0}}}
]})";

const char* kLock = R"({"template": "t/lock", "objects": [
  {"name": "Lock", "components": {"SpriteRenderer": {"sprite": "lock"}}}
]})";

// The ids must match the templates and the multiply asset declared above.
const char* kServices = R"({"template": "t/services", "objects": [
  {"name": "Services", "components": {
    "GameDataManager": {"baseMachineMultiply": ["t/multi"], "lockedImage": {"template": "t/lock"},
                        "miniTimer": {"template": "t/dial"}},
    "TutorialManager": {}}}
]})";

// The first object is the root and those without a parent hang below it, which is why Machine
// searches under Level/Machines/ while paths in here leave out Level. Names such as Slot0, Dial
// and Body repeat, so references use the full path. CoffeeTwin shares t/m_coffee with Coffee,
// which gives two machines of one type, the second with a single slot. Straw has no slots list.
// Machines are on layer 8 and their clickers on layer 9.
const char* kLevel = R"({"template": "t/level", "objects": [
  {"name": "Level", "components": {
    "Level": {"plateController": "Counter", "powerUpController": "Board", "waiterController": "Waiters",
              "productMachinesController": "Machines", "customerController": "Customers"},
    "LevelComboMechanic": {"comboMultipliers": [1]}}},
  {"name": "Counter", "position": [0, 1, -3], "components": {"PlateController": {"treskSlot": [
    {"plate": {"boundedMachine": "CoffeeMachine"}, "slotPos": "Counter/S0"},
    {"plate": {"boundedMachine": "Pancake"}, "slotPos": "Counter/S1"}]}}},
  {"name": "S0", "parent": "Counter", "position": [-1, 1, -3]},
  {"name": "S1", "parent": "Counter", "position": [1, 1, -3]},
  {"name": "Board", "components": {"PowerUpController": {}}},
  {"name": "Waiters", "components": {"WaiterController": {}}},
  {"name": "Customers", "components": {"CustomerController": {}}},
  {"name": "Machines", "components": {"ProductMachinesController": {}}},

  {"name": "Coffee", "parent": "Machines", "position": [-2, 0, 0], "layer": 8, "components": {
    "ProductMachine": {"ProductMachineOptions": "t/m_coffee", "states": ["t/idle", "t/timer", "t/create"],
                       "slotsList": [{"clicker": "Machines/Coffee/Slot0"}, {"clicker": "Machines/Coffee/Slot1"}],
                       "scaleAnimationTransform": "Machines/Coffee/Body"},
    "BoxCollider": {}, "ScaleAnimation": {}}},
  {"name": "Body", "parent": "Machines/Coffee"},
  {"name": "Dial", "parent": "Machines/Coffee", "position": [-2, 2, 0],
   "components": {"TimerController": {"fillTimer": "Machines/Coffee/Dial/Fill"}}},
  {"name": "Fill", "parent": "Machines/Coffee/Dial", "components": {"SpriteRenderer": {}, "WorldFillSprite": {}}},
  {"name": "Slot0", "parent": "Machines/Coffee", "position": [-2.3, 0, -0.5], "layer": 9,
   "components": {"ProductClicker": {}, "SphereCollider": {}}},
  {"name": "Slot1", "parent": "Machines/Coffee", "position": [-1.7, 0, -0.5], "layer": 9,
   "components": {"ProductClicker": {}, "SphereCollider": {}}},

  {"name": "CoffeeTwin", "parent": "Machines", "position": [-4, 0, 0], "layer": 8, "components": {
    "ProductMachine": {"ProductMachineOptions": "t/m_coffee", "states": ["t/idle", "t/timer", "t/create"],
                       "slotsList": [{"clicker": "Machines/CoffeeTwin/Slot0"}],
                       "scaleAnimationTransform": "Machines/CoffeeTwin"},
    "BoxCollider": {}, "ScaleAnimation": {}}},
  {"name": "Dial", "parent": "Machines/CoffeeTwin",
   "components": {"TimerController": {"fillTimer": "Machines/CoffeeTwin/Dial"}, "WorldFillSprite": {}}},
  {"name": "Slot0", "parent": "Machines/CoffeeTwin", "position": [-4, 0, -0.5], "layer": 9,
   "components": {"ProductClicker": {}, "SphereCollider": {}}},

  {"name": "Pancake", "parent": "Machines", "layer": 8, "components": {
    "ProductMachine": {"ProductMachineOptions": "t/m_pancake", "particleSystem": "Machines/Pancake/Steam",
                       "slotsList": [{"clicker": "Machines/Pancake/Lane0"}, {"clicker": "Machines/Pancake/Lane1"},
                                     {"clicker": "Machines/Pancake/Lane2"}, {"clicker": "Machines/Pancake/Lane3"},
                                     {"clicker": "Machines/Pancake/Lane4"}],
                       "scaleAnimationTransform": "Machines/Pancake/Body"},
    "BoxCollider": {}, "ScaleAnimation": {}}},
  {"name": "Body", "parent": "Machines/Pancake"},
  {"name": "Steam", "parent": "Machines/Pancake", "components": {"ParticleSystem": {}}},
  {"name": "Lane0", "parent": "Machines/Pancake", "position": [-1, 0, 0], "layer": 9,
   "components": {"ProductClickerPancake": {}, "SphereCollider": {}}},
  {"name": "Lane1", "parent": "Machines/Pancake", "position": [-0.5, 0, 0], "layer": 9,
   "components": {"ProductClickerPancake": {}, "SphereCollider": {}}},
  {"name": "Lane2", "parent": "Machines/Pancake", "position": [0, 0, 0], "layer": 9,
   "components": {"ProductClickerPancake": {}, "SphereCollider": {}}},
  {"name": "Lane3", "parent": "Machines/Pancake", "position": [0.5, 0, 0], "layer": 9,
   "components": {"ProductClickerPancake": {}, "SphereCollider": {}}},
  {"name": "Lane4", "parent": "Machines/Pancake", "position": [1, 0, 0], "layer": 9,
   "components": {"ProductClickerPancake": {}, "SphereCollider": {}}},

  {"name": "Honey", "parent": "Machines", "position": [2, 0, 0], "layer": 8, "components": {
    "ProductMachine": {"ProductMachineOptions": "t/m_honey",
                       "slotsList": [{"clicker": "Machines/Honey/Slot0"}, {"clicker": "Machines/Honey/Slot1"},
                                     {"clicker": "Machines/Honey/Slot2"}]},
    "BoxCollider": {}}},
  {"name": "Slot0", "parent": "Machines/Honey", "layer": 9, "components": {"ProductClicker": {}, "SphereCollider": {}}},
  {"name": "Slot1", "parent": "Machines/Honey", "layer": 9, "components": {"ProductClicker": {}, "SphereCollider": {}}},
  {"name": "Slot2", "parent": "Machines/Honey", "layer": 9, "components": {"ProductClicker": {}, "SphereCollider": {}}},
  {"name": "Straw", "parent": "Machines", "position": [3, 0, 0], "layer": 8, "components": {
    "ProductMachine": {"ProductMachineOptions": "t/m_straw"}, "BoxCollider": {}}}
]})";

}  // namespace

// The order of the steps matters: types are registered first because the JSON names them, and the
// content must be loaded before a template can be looked up.
ProductionWorld::ProductionWorld() {
    RegisterGameTypes(db);
    const engine::LoadReport report = db.Load({{"assets.json", kAssets},
                                               {"cup.json", kProducts},
                                               {"pancake.json", kPancake},
                                               {"dial.json", kDial},
                                               {"lock.json", kLock},
                                               {"services.json", kServices},
                                               {"level.json", kLevel}});
    // Puts the report's lines into the message, one per row, so a mistake in the JSON shows up as
    // itself and not as a null pointer further down.
    if (!report.Ok()) {
        std::string lines;
        for (const auto& line : report.Lines()) lines += line + "\n";
        throw std::runtime_error("production test content does not load:\n" + lines);
    }
    // Made before the first Instantiate, so that resource lookups by new components can reach this
    // database.
    _binding = std::make_unique<engine::Resources::Binding>(db);
    // Services go in before the level, so the managers are already in the scene when the level's
    // components are created.
    scene.Instantiate(*db.Template("t/services"));
    level = scene.Instantiate(*db.Template("t/level")).GetComponent<Level>();
    plates = level->plateController.Get();
    machines = level->productMachinesController.Get();
    tutorials = TutorialManager::Instance();
}

// Members are destroyed in reverse order of declaration, so _binding would go before the scene.
// Clearing here destroys the objects while the binding and the database are still in place.
ProductionWorld::~ProductionWorld() {
    scene.Clear();
}

// The constructor runs no frame, so a test can still alter the level before calling this.
// InitMachines comes after the step because it expects machines that have already started.
void ProductionWorld::Play() {
    Step();
    machines->InitMachines();
}

// A fixed step of one sixtieth of a second keeps results independent of the host's speed: Step(30)
// is half a second of game time. Zero or a negative count does nothing.
void ProductionWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(1.0f / 60.0f);
}

void ProductionWorld::Seconds(float seconds) {
    Step(testing_support::FramesIn(seconds));
}

// Throws for an unknown name and for an object that is no machine, so callers can use the
// reference without a check. Coffee becomes Level/Machines/Coffee.
ProductMachine& ProductionWorld::Machine(const std::string& name) const {
    engine::GameObject* object = scene.Find("Level/Machines/" + name);
    if (!object || !object->GetComponent<ProductMachine>()) throw std::logic_error("no machine " + name);
    return *object->GetComponent<ProductMachine>();
}

// Takes the id without its prefix: coffee becomes t/coffee, whereas Machine wants Coffee. The
// lookup result is passed on unchecked.
const IngredientSO* ProductionWorld::Ingredient(const std::string& name) const {
    return db.Get<IngredientSO>("t/" + name);
}

// Recipe names do not follow the ingredient ids exactly: the three-part recipe is
// pancake_honey_straw, though its last ingredient is strawberry.
const RecipesSO* ProductionWorld::Recipe(const std::string& name) const {
    return db.Get<RecipesSO>("t/r_" + name);
}

std::vector<ProductOrder*> ProductionWorld::Products(const std::string& machine) const {
    const ProductMachine& maker = Machine(machine);
    std::vector<ProductOrder*> made;
    // A product counts while it is below the machine in the hierarchy and drops out once it is
    // moved elsewhere. Comparing the machine's address, not its type, keeps the cups of Coffee and
    // CoffeeTwin apart.
    for (ProductOrder* product : scene.FindObjectsOfType<ProductOrder>())
        if (product->GetComponentInParent<ProductMachine>() == &maker) made.push_back(product);
    return made;
}

}  // namespace Brimvale::production_test
