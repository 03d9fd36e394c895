// A save carried from one level to the next: every value with its type, through a store, a
// line of JSON and back, and text that is not a snapshot refused with what is wrong.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/common/TempStore.h"
#include "tools/lab/SaveSnapshot.h"

namespace Brimvale {
namespace {

// The values go from store to snapshot to JSON, back to a snapshot and into a second store, and
// are compared after each crossing, so a lost type shows at the step that lost it.
TEST(SaveSnapshot, CarriesEveryValueWithItsTypeFromOneStoreToAnother) {
    testing_support::TempStore from;
    from.store().SetFloat("MoneySave", 812.5f);
    from.store().SetFloat("Whole", 800.0f);
    from.store().SetInt("LevelSave", 7);
    from.store().SetString("PlacedPowerUps", R"({"PowerUpSaves":[{"powerUpId":3,"level":2,"slotIndex":1}]})");
    // Set and then deleted: the key must be absent from the snapshot, not carried along as a zero.
    from.store().SetInt("Gone", 1);
    from.store().DeleteKey("Gone");
    const SaveSnapshot taken = SaveSnapshot::Capture(from.store());

    const SaveSnapshot read = SaveSnapshot::FromJson(taken.ToJson());
    EXPECT_EQ(read, taken) << taken.ToJson();
    testing_support::TempStore to;
    // The target store already holds another level, so the check below proves that writing
    // replaces a value.
    to.store().SetInt("LevelSave", 1);
    read.WriteInto(to.store());
    EXPECT_EQ(SaveSnapshot::Capture(to.store()), taken);
    EXPECT_EQ(to.store().GetFloat("MoneySave"), 812.5f);
    EXPECT_EQ(to.store().GetInt("LevelSave"), 7) << "the snapshot's value over the store's";
    EXPECT_FALSE(to.store().HasKey("Gone"));
    EXPECT_EQ(read.Float("Whole"), 800.0f);
    // Written as 800, the value would look the same as an int in the text and could come back with
    // the wrong type.
    EXPECT_NE(taken.ToJson().find(R"("Whole":800.0)"), std::string::npos) << "a whole float stays a float";
    EXPECT_EQ(read.Int("LevelSave"), 7);
    EXPECT_FALSE(read.Int("Missing"));
    EXPECT_TRUE(SaveSnapshot::FromJson("{}").Empty());
}

// The cases are text cut short, a list, a null, a number too large and a nested object. 4294967296
// is 2 to the 32nd: cut down to 32 bits it would become 0, so it must be refused rather than
// quietly read as another level.
TEST(SaveSnapshot, TextThatIsNotASnapshotIsRefusedSayingWhy) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c : {Case{"{\"MoneySave\": 1", "not JSON"}, Case{"[1, 2]", "a JSON object"},
                          Case{R"({"MoneySave": null})", "\"MoneySave\" is not an int, a float or text"},
                          Case{R"({"LevelSave": 4294967296})", "\"LevelSave\" is not an int"},
                          Case{R"({"Board": {"cells": 1}})", "\"Board\" is not"}}) {
        // ADD_FAILURE is reached only when nothing was thrown. An exception of another type is not
        // caught here and fails the test as well.
        try {
            SaveSnapshot::FromJson(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Brimvale
