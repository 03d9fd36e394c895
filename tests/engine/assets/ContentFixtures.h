#pragma once
// Small content types for the asset tests — ingredients, recipes, polymorphic states, a level
// with its own checks, and machine, product, spawner and marker components — plus a folder of
// content files written for one test and removed after it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine::assets_test {

enum class Flavour { None = 0, Sweet = 1, Salty = 2, Sour = 7 };

constexpr std::array<EnumName<Flavour>, 4> EnumNames(Flavour) {
    return {{{Flavour::None, "None"},
             {Flavour::Sweet, "Sweet"},
             {Flavour::Salty, "Salty"},
             {Flavour::Sour, "Sour"}}};
}

// No names: read and written as integers only.
enum class Size : std::int8_t { Small = 0, Large = 1 };

struct IngredientSO : DataAsset {
    std::string title;
    Flavour flavour = Flavour::None;
    Color tint{1.0f};

    static void Describe(Fields<IngredientSO>& f) {
        f("title", &IngredientSO::title);
        f("flavour", &IngredientSO::flavour);
        f("tint", &IngredientSO::tint);
    }
};

class ProductOrder;

struct RecipeSO : DataAsset {
    std::vector<const IngredientSO*> ingredients;
    float price = 0;
    AnimationCurve pop;
    Gradient patience;
    std::vector<Ref<ProductOrder>> products;  // templates, one per stage

    static void Describe(Fields<RecipeSO>& f) {
        f("ingredients", &RecipeSO::ingredients);
        f("price", &RecipeSO::price);
        f("pop", &RecipeSO::pop);
        f("patience", &RecipeSO::patience);
        f("products", &RecipeSO::products);
    }
};

// An abstract base whose field every state shares.
struct StateSO : DataAsset {
    float duration = 1;
    virtual std::string Kind() const = 0;

    template <class Self>
    static void Describe(Fields<Self>& f) {
        f("duration", &StateSO::duration);
    }
};

struct TimerState : StateSO {
    int ticks = 0;
    std::string Kind() const override { return "timer"; }

    static void Describe(Fields<TimerState>& f) {
        StateSO::Describe(f);
        f("ticks", &TimerState::ticks);
    }
};

// Uses the base's description as its own.
struct IdleState : StateSO {
    std::string Kind() const override { return "idle"; }
};

struct LevelSO : DataAsset {
    float goldTarget = 0;
    int seats = 1;

    static void Describe(Fields<LevelSO>& f) {
        f("goldTarget", &LevelSO::goldTarget);
        f("seats", &LevelSO::seats);
    }
    void Validate(ValidationContext& context) const override {
        if (seats < 1) context.Error("/seats", "a level needs at least one seat");
    }
};

struct Slot {
    Ref<GameObject> clicker;
    bool isUnlocked = false;
    Vector3 offset{0.0f, 1.0f, 0.0f};

    static void Describe(Fields<Slot>& f) {
        f("clicker", &Slot::clicker);
        f("isUnlocked", &Slot::isUnlocked);
        f("offset", &Slot::offset);
    }
};

class Machine : public Component {
public:
    const IngredientSO* ingredient = nullptr;
    std::vector<const StateSO*> states;
    std::vector<Slot> slots;
    Ref<Transform> pulse;
    Ref<Machine> neighbour;
    Quaternion facing = IdentityRotation();
    Size size = Size::Small;

    static void Describe(Fields<Machine>& f) {
        f("ingredient", &Machine::ingredient);
        f("states", &Machine::states);
        f("slots", &Machine::slots);
        f("pulse", &Machine::pulse);
        f("neighbour", &Machine::neighbour);
        f("facing", &Machine::facing);
        f("size", &Machine::size);
    }
};

class ProductOrder : public Component {
public:
    float price = 0;
    AnimationCurve hop;

    static void Describe(Fields<ProductOrder>& f) {
        f("price", &ProductOrder::price);
        f("hop", &ProductOrder::hop);
    }
};

// Holds references to other templates; checks that it was given its customer.
class Spawner : public Component {
public:
    Ref<GameObject> customer;
    Ref<ProductOrder> sample;
    Ref<GameObject> firstSlot;

    static void Describe(Fields<Spawner>& f) {
        f("customer", &Spawner::customer);
        f("sample", &Spawner::sample);
        f("firstSlot", &Spawner::firstSlot);
    }
    void Validate(ValidationContext& context) const {
        if (!customer) context.Error("/customer", "a spawner needs a customer template");
    }
};

// No authored fields at all.
class Marker : public Component {};

void RegisterTestTypes(AssetDatabase& database);

// A folder of content files under the system's temp folder, removed when it goes.
class TempContent {
public:
    explicit TempContent(const std::map<std::string, std::string>& files);
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& root() const { return _root; }
    // How fault lines name one of the files.
    std::string FileName(const std::string& relative) const { return (_root / relative).generic_string(); }

private:
    std::filesystem::path _root;
};

}  // namespace engine::assets_test
