/*
 * Runs small records through ToJson, FromJson and FromJsonOverwrite and checks both the text and
 * the values that come back. A record takes part by listing its members in a static Describe, and
 * that one list serves writing and reading alike, while an enum adds a name table through
 * EnumNames. FromJson builds a new record and answers with an optional; FromJsonOverwrite fills
 * one the caller already has, answers with a bool and can explain a failure in a string.
 * References to assets also need the database passed in when they are read.
 */
#include <gtest/gtest.h>

#include <bit>

#include "engine/assets/JsonUtility.h"
#include "tests/engine/assets/ContentFixtures.h"

namespace engine::assets_test {
namespace {

enum class PowerUpType { None = 0, Speed = 1, Price = 2 };

// The unnamed parameter carries no value: its type alone picks this overload, so another enum can
// have a table of its own under the same name.
constexpr std::array<EnumName<PowerUpType>, 3> EnumNames(PowerUpType) {
    return {{{PowerUpType::None, "None"}, {PowerUpType::Speed, "Speed"}, {PowerUpType::Price, "Price"}}};
}

struct PlacedPowerUp {
    PowerUpType type = PowerUpType::None;
    int level = 0;
    // Zero is a real cell in kBoard, so the default has to be something else. A record read
    // without a "cell" key keeps -1, as ReadsEnumeratorNamesToo shows.
    int cell = -1;

    // The order of these calls is the order of the keys in the output. The tests compare whole
    // strings, so swapping two calls breaks them.
    static void Describe(Fields<PlacedPowerUp>& f) {
        f("type", &PlacedPowerUp::type);
        f("level", &PlacedPowerUp::level);
        f("cell", &PlacedPowerUp::cell);
    }
    friend bool operator==(const PlacedPowerUp&, const PlacedPowerUp&) = default;
};

// The saved board: a wrapper whose single member is the list.
struct PlacedPowerUps {
    std::vector<PlacedPowerUp> placedPowerUps;

    static void Describe(Fields<PlacedPowerUps>& f) { f("placedPowerUps", &PlacedPowerUps::placedPowerUps); }
};

struct Numbers {
    float a = 0.1f;
    float b = 1.0f;
    float c = -2.5f;
    float d = 1e-7f;
    float e = 3.4028235e38f;
    double f = 0.1;
    // This is 2^53 + 1, which a double can't hold. A reader or writer that passed integers through
    // a double would turn it into 9007199254740992.
    std::int64_t g = 9007199254740993;
    bool h = true;
    std::string i = "say \"hi\"";

    static void Describe(Fields<Numbers>& fields) {
        fields("a", &Numbers::a);
        fields("b", &Numbers::b);
        fields("c", &Numbers::c);
        fields("d", &Numbers::d);
        fields("e", &Numbers::e);
        fields("f", &Numbers::f);
        fields("g", &Numbers::g);
        fields("h", &Numbers::h);
        fields("i", &Numbers::i);
    }
};

// Holds the two kinds of reference side by side: an asset, which is written as its id, and a scene
// object, which is written as null.
struct Pick {
    const IngredientSO* ingredient = nullptr;
    Ref<GameObject> target;

    static void Describe(Fields<Pick>& f) {
        f("ingredient", &Pick::ingredient);
        f("target", &Pick::target);
    }
};

const char* const kBoard =
    R"({"placedPowerUps":[{"type":2,"level":1,"cell":4},{"type":0,"level":3,"cell":0}]})";

TEST(JsonUtility, WritesCompactJsonInDeclarationOrderWithEnumsAsIntegers) {
    PlacedPowerUps board{{{PowerUpType::Price, 1, 4}, {PowerUpType::None, 3, 0}}};
    EXPECT_EQ(ToJson(board), kBoard);
    // An empty list is still written, as [], and its key is not left out.
    EXPECT_EQ(ToJson(PlacedPowerUps{}), R"({"placedPowerUps":[]})");
}

TEST(JsonUtility, RoundTripsAWrapperRecord) {
    const std::optional<PlacedPowerUps> board = FromJson<PlacedPowerUps>(kBoard);
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->placedPowerUps,
              (std::vector<PlacedPowerUp>{{PowerUpType::Price, 1, 4}, {PowerUpType::None, 3, 0}}));
    EXPECT_EQ(ToJson(*board), kBoard);
}

TEST(JsonUtility, WritesNumbersInTheirShortestRoundTripForm) {
    const Numbers numbers;
    const std::string json = ToJson(numbers);
    EXPECT_EQ(
        json,
        R"({"a":0.1,"b":1.0,"c":-2.5,"d":1e-07,"e":3.4028235e+38,"f":0.1,"g":9007199254740993,"h":true,)"
        R"("i":"say \"hi\""})");
    // The members start at other values than the defaults, so a field that the reader skipped
    // can't pass for one that it read.
    Numbers back{0, 0, 0, 0, 0, 0, 0, false, ""};
    ASSERT_TRUE(FromJsonOverwrite(json, back));
    // Only the first element names std::pair, which settles the type of the whole list. Comparing
    // the bits is stricter than comparing floats, where 0.0 and -0.0 count as equal.
    for (auto [written, read] : {std::pair{numbers.a, back.a},
                                 {numbers.b, back.b},
                                 {numbers.c, back.c},
                                 {numbers.d, back.d},
                                 {numbers.e, back.e}})
        EXPECT_EQ(std::bit_cast<std::uint32_t>(written), std::bit_cast<std::uint32_t>(read));
    EXPECT_EQ(back.g, numbers.g);
    EXPECT_EQ(back.i, numbers.i);
}

TEST(JsonUtility, OverwriteKeepsAbsentFieldsAndIgnoresUnknownOnes) {
    PlacedPowerUp p{PowerUpType::Speed, 2, 7};
    std::string error;
    EXPECT_TRUE(FromJsonOverwrite(R"({"level": 5, "colour": "red", "extra": {"nested": [1, 2]}})", p, &error))
        << error;
    // Only level was in the text, so it goes from 2 to 5 while type and cell keep what they held
    // before the call.
    EXPECT_EQ(p, (PlacedPowerUp{PowerUpType::Speed, 5, 7}));
}

TEST(JsonUtility, ReadsEnumeratorNamesToo) {
    PlacedPowerUp p;
    ASSERT_TRUE(FromJsonOverwrite(R"({"type": "Speed"})", p));
    EXPECT_EQ(p.type, PowerUpType::Speed);
    // Names are accepted on reading only: "Speed" comes in and 1 goes out.
    EXPECT_EQ(ToJson(p), R"({"type":1,"level":0,"cell":-1})");
}

TEST(JsonUtility, FaultsSayWhereAndWhat) {
    PlacedPowerUps board;
    std::string error;
    // The index in the reported path counts from zero, so the faulty second element is
    // /placedPowerUps/1.
    EXPECT_FALSE(FromJsonOverwrite(R"({"placedPowerUps": [{"level": 1}, {"level": "two"}]})", board, &error));
    EXPECT_EQ(error, "/placedPowerUps/1/level: expected integer, got string");

    EXPECT_FALSE(FromJsonOverwrite(R"({"placedPowerUps": [)", board, &error));
    EXPECT_EQ(error, R"(not JSON: '{"placedPowerUps": [')");
    // A saved record is held to the bounds of what the game writes before any tree is built.
    EXPECT_FALSE(FromJsonOverwrite(std::string(300, '[') + std::string(300, ']'), board, &error));
    // The full path would repeat /0 for each level, so only the first 35 characters are compared,
    // which end just after the first /0.
    EXPECT_EQ(error.substr(0, 35), "nested deeper than 256 levels at /0");
    EXPECT_FALSE(
        FromJsonOverwrite(R"({"placedPowerUps": [)" + std::string(70000, ' ') + "]}", board, &error));
    // The size is 20 characters of opening text, 70000 spaces and 2 closing characters. The text
    // would be valid JSON, so its length alone gets it refused.
    EXPECT_EQ(error, "70022 bytes, more than a saved value may hold (65536)");
    // Valid JSON is not enough: the root has to be an object for a record to be read from it.
    EXPECT_FALSE(FromJson<PlacedPowerUps>("[1, 2]").has_value());
    EXPECT_FALSE(FromJson<PlacedPowerUps>("").has_value());
}

TEST(JsonUtility, AssetReferencesGoByIdAndNeedALookupToRead) {
    AssetDatabase db;
    RegisterTestTypes(db);
    ASSERT_TRUE(db.Load({{"a.json", R"({"id": "ingredients/honey", "type": "IngredientSO"})"}}).Ok());
    Pick pick;
    pick.ingredient = db.Get<IngredientSO>("ingredients/honey");
    Scene scene;
    pick.target = &scene.CreateObject("Target");
    const std::string json = ToJson(pick);
    EXPECT_EQ(json, R"({"ingredient":"ingredients/honey","target":null})")
        << "object references do not outlive a run";

    Pick back;
    std::string error;
    // The same text fails here and succeeds below, and the only difference is the database
    // argument.
    EXPECT_FALSE(FromJsonOverwrite(json, back, &error));
    EXPECT_NE(error.find("without the asset database"), std::string::npos) << error;
    ASSERT_TRUE(FromJsonOverwrite(json, back, &error, &db)) << error;
    // Compares pointers: reading the id yields the very asset that the database handed out before,
    // not an equal copy.
    EXPECT_EQ(back.ingredient, pick.ingredient);
}

}  // namespace
}  // namespace engine::assets_test
