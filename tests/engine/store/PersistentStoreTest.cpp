#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PersistentStore.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/FullDisk.h"
#include "tests/common/PowerCut.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using Value = std::variant<int, float, std::string>;

// A key with the value to save under it; the variant's active type decides which Set method is
// used.
struct Sample {
    std::string key;
    Value value;
};

// One key per kind of edge: extremes, values with no short decimal form, and text SQLite must not
// reinterpret.
std::vector<Sample> Samples() {
    return {
        {"int/zero", 0},
        {"int/negative", -1},
        {"int/max", INT_MAX},
        {"int/min", INT_MIN},
        {"float/half", 25.5f},
        {"float/tenth", 0.1f},
        {"float/third", 1.0f / 3.0f},
        {"float/negative zero", -0.0f},
        {"float/whole", 2.0f},
        {"float/smallest normal", std::numeric_limits<float>::min()},
        {"float/denormal", std::numeric_limits<float>::denorm_min()},
        {"float/max", std::numeric_limits<float>::max()},
        {"float/infinity", -std::numeric_limits<float>::infinity()},
        {"string/empty", std::string()},
        {"string/digits", std::string("0042")},
        {"string/unicode", std::string("caf\xC3\xA9 \xE2\x98\x95")},
        {"string/embedded nul", std::string("a\0b", 3)},
        {"string/long", std::string(100000, 'x')},
    };
}

void Write(PersistentStore& store, const Sample& sample) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // Decided at compile time for each type the variant can hold, so just the matching Set
            // call is built and no value is converted on the way in.
            if constexpr (std::is_same_v<T, int>) store.SetInt(sample.key, value);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(sample.key, value);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(sample.key, value);
        },
        sample.value);
}

// Reads the sample back as every type: its own type gives the value bit for bit, a number reads as
// the other kind of number where it is one (an int as a float, a whole float within int's range as an
// int), and text and numbers never read as each other.
void ExpectStored(const PersistentStore& store, const Sample& sample) {
    SCOPED_TRACE(sample.key);
    // None of the samples holds one of these defaults, so a result equal to a default means that
    // the read fell back to it.
    constexpr int kIntDefault = 777;
    constexpr float kFloatDefault = 7.75f;
    const std::string stringDefault = "(default)";
    EXPECT_TRUE(store.HasKey(sample.key));
    // A read that falls back to its default says so, naming the key, once for the key.
    testing_support::ExpectedLog log;
    // Counts the reads that are expected to fall back. A float of 25.5 gives 2, as int and as
    // string; a float of 2.0 gives 1, as string alone.
    int defaults = 0;

    const int* asInt = std::get_if<int>(&sample.value);
    const float* asFloat = std::get_if<float>(&sample.value);
    int expectedInt = asInt != nullptr ? *asInt : kIntDefault;
    // Negative zero passes and reads as int 0. The largest float and infinity also equal their own
    // truncation, so the 2e9 bound is what keeps them out of the cast, which is undefined for
    // values beyond int's range.
    if (asFloat != nullptr && std::trunc(*asFloat) == *asFloat && std::abs(*asFloat) < 2e9f)
        expectedInt = static_cast<int>(*asFloat);
    EXPECT_EQ(store.GetInt(sample.key, kIntDefault), expectedInt);
    defaults += expectedInt == kIntDefault;

    const float expectedFloat = asFloat != nullptr ? *asFloat
                                : asInt != nullptr ? static_cast<float>(*asInt)
                                                   : kFloatDefault;
    // Compared as bits because == takes 0.0 and -0.0 for equal, and the sign of zero has to
    // survive too.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(sample.key, kFloatDefault)),
              std::bit_cast<std::uint32_t>(expectedFloat));
    defaults += expectedFloat == kFloatDefault;

    const std::string* asString = std::get_if<std::string>(&sample.value);
    EXPECT_EQ(store.GetString(sample.key, stringDefault), asString != nullptr ? *asString : stringDefault);
    defaults += asString == nullptr;
    // Numbers fail the string read and strings fail both number reads, so each sample falls back
    // at least once. One warning is expected however many of its reads did.
    EXPECT_EQ(log.Count(LogLevel::Warning), defaults > 0 ? 1 : 0);
    for (const LogLine& line : log.Lines()) EXPECT_THAT(line.message, HasSubstr("'" + sample.key + "'"));
}

// A file that cannot be opened reads as an empty string, with no error of its own.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Replaces what the file held. The stream is a temporary, so it is flushed and closed by the
    // end of the statement and the bytes are there for the next step.
    std::ofstream(file, std::ios::binary) << bytes;
}

// The fixed seed makes a failing run repeatable; different seeds keep the damaged file and its log
// from holding the same bytes.
std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

// Lists what was moved aside in a folder. Companion files share the prefix and are listed too, so
// one damaged save can give more than one entry, in no particular order.
std::vector<fs::path> CorruptFiles(const fs::path& directory) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"))
            found.push_back(entry.path());
    }
    return found;
}

// Runs SQL on the file through a connection of its own, as another program would.
void ExecRaw(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A fatal assertion leaves this function alone, not the test that called it; the caller
    // carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing the last connection to a database in write-ahead mode folds its log into the main
    // file, so callers can read that file's bytes right afterwards.
    sqlite3_close(db);
}

// Returns the message of a runtime_error, or an empty string if nothing was thrown, which then
// fails the caller's HasSubstr check. Exceptions of other kinds pass through to the test.
std::string ThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

std::string Key(int i) {
    return "k" + std::to_string(i);
}

class PersistentStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp puts the folder's real name over the six X's in place, so it needs a string it
        // can write to, and _dir is set after the call.
        std::string pattern = (fs::temp_directory_path() / "brimvale-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    // The stores are locals of the test bodies, so they are closed by the time the folder is
    // removed.
    void TearDown() override { fs::remove_all(_dir); }

    fs::path File() const { return _dir / "prefs.sqlite"; }

    fs::path _dir;
};

TEST_F(PersistentStoreTest, MissingKeysReadAsTheDefaults) {
    auto store = PersistentStore::Open(_dir);
    EXPECT_FALSE(store->HasKey("gold"));
    // Without a second argument the defaults are 0, 0.0 and the empty string. A missing key is no
    // surprise to the caller, unlike a stored value of the wrong type.
    EXPECT_EQ(store->GetInt("gold"), 0);
    EXPECT_EQ(store->GetInt("gold", 150), 150);
    EXPECT_EQ(store->GetFloat("volume"), 0.0f);
    EXPECT_EQ(store->GetFloat("volume", 0.8f), 0.8f);
    EXPECT_EQ(store->GetString("name"), "");
    EXPECT_EQ(store->GetString("name", "Brimvale"), "Brimvale");
    EXPECT_EQ(store->FilePath(), File());
}

TEST_F(PersistentStoreTest, ValuesReadBackExactlyAndConvertOnlyBetweenNumbers) {
    auto store = PersistentStore::Open(_dir);
    for (const Sample& sample : Samples()) Write(*store, sample);
    // A second loop, so that a write which disturbed an earlier key would show up.
    for (const Sample& sample : Samples()) ExpectStored(*store, sample);
}

// NaN is unequal even to itself, so it is checked with isnan and kept out of the samples. SQLite
// has no NaN of its own: binding one stores NULL.
TEST_F(PersistentStoreTest, NanStaysNan) {
    testing_support::ExpectedLog log;
    {
        auto store = PersistentStore::Open(_dir);
        store->SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
        EXPECT_TRUE(std::isnan(store->GetFloat("speed", 1.0f)));
    }
    // Opened again so the value has to come back from the file. The default of 1.0 is an ordinary
    // number, so a read that fell back would fail the check.
    auto reopened = PersistentStore::Open(_dir);
    EXPECT_TRUE(std::isnan(reopened->GetFloat("speed", 1.0f)));
    EXPECT_EQ(reopened->GetInt("speed", 3), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'speed'")) << "nan is no whole number";
}

// Walks one key through int, float, string and int again. The three warnings are the int read as a
// string, 2.5 read as an int and the text read as a float. Repeated reads of an unchanged key warn
// once, but here a Set comes before each wrong read, and each of them warns.
TEST_F(PersistentStoreTest, SettingAKeyReplacesItsValueAndType) {
    testing_support::ExpectedLog log;
    auto store = PersistentStore::Open(_dir);
    store->SetInt("slot", 3);
    EXPECT_EQ(store->GetString("slot", "none"), "none");
    store->SetFloat("slot", 2.5f);
    EXPECT_EQ(store->GetInt("slot", -1), -1);
    EXPECT_EQ(store->GetFloat("slot", -1.0f), 2.5f);
    store->SetString("slot", "table");
    EXPECT_EQ(store->GetFloat("slot", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("slot"), "table");
    store->SetInt("slot", 4);
    EXPECT_EQ(store->GetInt("slot"), 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "one for each read of another type";
}

TEST_F(PersistentStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEverything) {
    testing_support::ExpectedLog log;
    auto store = PersistentStore::Open(_dir);
    store->SetInt("gold", 10);
    // Neighbours that are one letter longer and one letter shorter, so a delete that matched by
    // prefix would be caught.
    store->SetInt("gold2", 20);
    store->SetString("gol", "x");

    store->DeleteKey("gold");
    // Deleting a key that is not there is no error, which the count at the end of the test
    // confirms.
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("gold"));
    EXPECT_EQ(store->GetInt("gold", -1), -1);
    EXPECT_EQ(store->GetInt("gold2"), 20);
    EXPECT_EQ(store->GetString("gol"), "x");

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("gold2"));
    EXPECT_FALSE(store->HasKey("gol"));
    // The store has to stay usable after being emptied.
    store->SetInt("gold", 5);
    EXPECT_EQ(store->GetInt("gold"), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PersistentStoreTest, ValuesSurviveClosingAndReopening) {
    {
        // The scope closes this store; while it is open, a second opening of the folder would
        // throw SaveInUse.
        auto store = PersistentStore::Open(_dir);
        for (const Sample& sample : Samples()) Write(*store, sample);
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
    }
    auto reopened = PersistentStore::Open(_dir);
    for (const Sample& sample : Samples()) ExpectStored(*reopened, sample);
    EXPECT_FALSE(reopened->HasKey("deleted"));
    // An ordinary close and reopen must not be taken for damage.
    EXPECT_TRUE(CorruptFiles(_dir).empty());
}

TEST_F(PersistentStoreTest, SaveLeavesEverythingInTheMainFile) {
    auto store = PersistentStore::Open(_dir);
    store->SetInt("level", 12);
    store->SetFloat("volume", 0.1f);
    // The store stays open while the file is copied. Closing it could also move the log into the
    // main file, and then the test would not show that Save does so.
    store->Save();

    // The main file alone, without the log beside it, must hold what was set.
    const fs::path copyDir = _dir / "copy";
    fs::create_directory(copyDir);
    fs::copy_file(File(), copyDir / "prefs.sqlite");
    // This opening works beside the first because the hold is on the folder, and the copy lies in
    // another one.
    auto copy = PersistentStore::Open(copyDir);
    EXPECT_EQ(copy->GetInt("level"), 12);
    EXPECT_EQ(copy->GetFloat("volume"), 0.1f);
}

TEST_F(PersistentStoreTest, KeysWithQuotesAndSqlAreJustKeys) {
    const std::vector<std::string> keys = {
        "a'; DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs; --",
        "\"double\" and 'single'",
        "?1",
        "%",
        "_",
        "",
        "key with spaces",
    };
    auto store = PersistentStore::Open(_dir);
    // The value is built from its key, so two keys that ended up in the same row would read back
    // wrongly.
    for (const std::string& key : keys) store->SetString(key, "value of " + key);
    for (const std::string& key : keys) EXPECT_EQ(store->GetString(key), "value of " + key) << key;

    // Wildcards are not patterns: neither lookup nor delete reaches another key.
    EXPECT_FALSE(store->HasKey("a%"));
    // As a LIKE pattern this key would match everything, and "_" would match any single character.
    // The keys checked below are still there only if it was compared as plain text.
    store->DeleteKey("%");
    EXPECT_FALSE(store->HasKey("%"));
    EXPECT_TRUE(store->HasKey("_"));
    EXPECT_TRUE(store->HasKey("a'; DROP TABLE prefs; --"));
}

TEST_F(PersistentStoreTest, OpenCreatesAMissingDirectory) {
    // Two levels are absent here, so the parent folders have to be created as well.
    const fs::path nested = _dir / "save" / "slot";
    auto store = PersistentStore::Open(nested);
    store->SetInt("gold", 1);
    EXPECT_TRUE(fs::exists(nested / "prefs.sqlite"));
}

TEST_F(PersistentStoreTest, OpenThrowsNamingADirectoryThatCannotBeCreated) {
    WriteBytes(_dir / "file", "not a directory");
    // A path that runs through an ordinary file cannot be made into a folder.
    const fs::path impossible = _dir / "file" / "save";
    EXPECT_THAT(ThrownMessage([&] { PersistentStore::Open(impossible); }), HasSubstr(impossible.string()));
}

// A file that cannot serve as the store, or that the store did not make, is reported and left as found.
TEST_F(PersistentStoreTest, UnusableFileOrSymlinkThrowsAndStaysInPlace) {
    // The make function prepares the obstacle; it gets the path where the store would put its main
    // file, in a folder that is still empty.
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> make;
    };
    const std::vector<Case> cases = {
        {"a directory in its place", [](const fs::path& file) { fs::create_directory(file); }},
        {"a symbolic link that leads nowhere",
         [](const fs::path& file) { fs::create_symlink(file.parent_path() / "elsewhere.sqlite", file); }},
        {"a symbolic link to a real store",
         [](const fs::path& file) {
             // The opened store is a temporary, closed at the end of this statement, so the real
             // file is complete and released before the link to it is made.
             PersistentStore::OpenFile(file.parent_path() / "real.sqlite")->SetInt("gold", 1);
             fs::create_symlink(file.parent_path() / "real.sqlite", file);
         }},
        {"a log that is a symbolic link",
         [](const fs::path& file) {
             fs::create_symlink(file.parent_path() / "elsewhere-wal", fs::path(file.string() + "-wal"));
         }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // A folder for each case, so that what one leaves behind cannot affect the next.
        const fs::path directory = _dir / std::to_string(i);
        fs::create_directory(directory);
        const fs::path file = directory / "prefs.sqlite";
        cases[i].make(file);

        EXPECT_THAT(ThrownMessage([&] { PersistentStore::Open(directory); }), HasSubstr(file.string()));
        // symlink_status looks at the link itself, so a link that leads nowhere still counts as
        // present. The last case has no main file, just the linked log, which is what the second
        // half accepts.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file)) ||
                    fs::is_symlink(fs::symlink_status(file.string() + "-wal")));
        // SQLite creates a file it is asked to open if there is none, so following the link would
        // have left one at its target.
        EXPECT_FALSE(fs::exists(directory / "elsewhere.sqlite"));
        EXPECT_FALSE(fs::exists(directory / "elsewhere-wal"));
        // These cases are refused outright, not moved aside as damaged saves are.
        EXPECT_TRUE(CorruptFiles(directory).empty());
    }
}

TEST_F(PersistentStoreTest, ASecondOpeningOfTheSameSaveIsRefusedUntilTheFirstCloses) {
    auto first = PersistentStore::Open(_dir);
    first->SetInt("gold", 7);
    // The refusal has its own type, so a caller can tell it from other failures to open. The first
    // store has to go on working afterwards.
    EXPECT_THROW(PersistentStore::Open(_dir), SaveInUse);
    EXPECT_THAT(ThrownMessage([&] { PersistentStore::Open(_dir); }),
                HasSubstr("another game is already running on the save folder '" + _dir.string() + "'"));
    EXPECT_EQ(first->GetInt("gold"), 7);
    // Closing gives up the hold on the folder, so the next opening succeeds and finds the value.
    first.reset();
    EXPECT_EQ(PersistentStore::Open(_dir)->GetInt("gold"), 7);
}

// The lock is the open file's, not the name's: a game whose lock file someone deleted still keeps
// a second one out.
TEST_F(PersistentStoreTest, ASecondOpeningIsRefusedAlsoAfterTheLockFileIsDeleted) {
    auto first = PersistentStore::Open(_dir);
    first->SetInt("gold", 7);
    ASSERT_TRUE(fs::remove(_dir / "prefs.sqlite.lock"));
    EXPECT_THROW(PersistentStore::Open(_dir), SaveInUse);
    first->SetInt("gold", 8);
    first.reset();
    EXPECT_EQ(PersistentStore::Open(_dir)->GetInt("gold"), 8);
}

// A phone's data folder often sits behind a symbolic link; only the store's own files must be real.
TEST_F(PersistentStoreTest, LinksAmongTheFoldersAboveTheSaveAreFollowed) {
    fs::create_directories(_dir / "real" / "data");
    fs::create_directory_symlink(_dir / "real", _dir / "linked");
    {
        auto store = PersistentStore::Open(_dir / "linked" / "data" / "save");
        store->SetInt("LevelSave", 3);
    }
    EXPECT_TRUE(fs::is_regular_file(_dir / "real" / "data" / "save" / "prefs.sqlite"));
    EXPECT_EQ(PersistentStore::Open(_dir / "linked" / "data" / "save")->GetInt("LevelSave"), 3);
    EXPECT_EQ(
        PersistentStore::OpenFile(_dir / "linked" / "data" / "save" / "prefs.sqlite")->GetInt("LevelSave"),
        3);
}

// A full disk at start is said in the player's words, and the attempt leaves nothing behind: a new
// save leaves no folder or file, an existing one stays exactly as it was.
TEST_F(PersistentStoreTest, AFullDiskAtStartIsSaidAndLeavesNoStrayFiles) {
    const fs::path existing = _dir / "existing";
    { PersistentStore::Open(existing)->SetFloat("MoneySave", 1510.5f); }
    auto listing = [](const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = listing(existing);
    const std::string bytes = ReadBytes(existing / "prefs.sqlite");

    testing_support::FullDisk disk;
    disk.Fill();
    EXPECT_THAT(ThrownMessage([&] { PersistentStore::Open(_dir / "new" / "save"); }),
                HasSubstr("the disk is full"));
    EXPECT_FALSE(fs::exists(_dir / "new"));
    // Opening a save needs a write only where SQLite keeps its log's index in a file (not in a
    // browser's build): it fails there, saying so, and opens as it was elsewhere.
    try {
        EXPECT_EQ(PersistentStore::Open(existing)->GetFloat("MoneySave"), 1510.5f);
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("the disk is full"));
    }
    EXPECT_EQ(listing(existing), before);
    EXPECT_EQ(ReadBytes(existing / "prefs.sqlite"), bytes);
    disk.Free();
    EXPECT_EQ(PersistentStore::Open(existing)->GetFloat("MoneySave"), 1510.5f);
}

// Each store knows its own log: another save's log, placed beside the file before it has been
// checkpointed, is moved aside with a warning naming it and the file opens as it was; the store's own
// log, left by a game that never closed, is replayed.
TEST_F(PersistentStoreTest, AnotherSavesLogIsMovedAsideAndItsOwnIsReplayed) {
    const fs::path mine = _dir / "mine", other = _dir / "other", crashed = _dir / "crashed";
    {
        auto store = PersistentStore::Open(mine);
        store->SetInt("LevelSave", 3);
        store->SetFloat("MoneySave", 1510.0f);
        store->Save();
    }
    {
        auto store = PersistentStore::Open(other);
        store->SetInt("LevelSave", 20);
        store->SetFloat("MoneySave", 99999.0f);
        // Copied while the other game still runs: its log holds what is not yet in its file.
        fs::copy_file(other / "prefs.sqlite-wal", mine / "prefs.sqlite-wal");
        // A game that is killed leaves its file and its log as they are now.
        fs::create_directory(crashed);
        for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal"})
            fs::copy_file(other / name, crashed / name);
    }
    {
        testing_support::ExpectedLog log;
        auto store = PersistentStore::Open(mine);
        EXPECT_EQ(store->GetInt("LevelSave"), 3);
        EXPECT_EQ(store->GetFloat("MoneySave"), 1510.0f);
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 (mine / "prefs.sqlite-wal").string() + "' is another save's log"));
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(mine))
            if (entry.path().filename().string().starts_with("prefs.sqlite-wal.foreign-"))
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, aside[0].string()));
        EXPECT_TRUE(CorruptFiles(mine).empty());
        store->SetInt("LevelSave", 4);
    }
    EXPECT_EQ(PersistentStore::Open(mine)->GetInt("LevelSave"), 4) << "the log it writes next is its own";

    testing_support::ExpectedLog quiet;
    auto store = PersistentStore::Open(crashed);
    EXPECT_EQ(store->GetInt("LevelSave"), 20);
    EXPECT_EQ(store->GetFloat("MoneySave"), 99999.0f);
    EXPECT_EQ(quiet.Count(LogLevel::Warning), 0);
}

// A store made before stores had ids opens as it was and takes one: a log written after that is known.
TEST_F(PersistentStoreTest, AStoreWithoutAnIdTakesOne) {
    fs::create_directories(_dir / "old");
    ExecRaw(
        _dir / "old" / "prefs.sqlite",
        "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
        "value); INSERT INTO prefs VALUES ('LevelSave', 1, 6)");
    {
        auto store = PersistentStore::Open(_dir / "old");
        EXPECT_EQ(store->GetInt("LevelSave"), 6);
        store->SetInt("LevelSave", 7);
    }
    {
        auto other = PersistentStore::Open(_dir / "other");
        other->SetInt("LevelSave", 20);
        fs::copy_file(_dir / "other" / "prefs.sqlite-wal", _dir / "old" / "prefs.sqlite-wal");
    }
    testing_support::ExpectedLog log;
    EXPECT_EQ(PersistentStore::Open(_dir / "old")->GetInt("LevelSave"), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "another save's log"));
}

TEST_F(PersistentStoreTest, DamagedFileIsMovedAsideAndTheGameStartsFromDefaults) {
    // The bytes to plant as the main file and, where the case has one, as the write-ahead log
    // beside it. An empty optional means that no log is planted.
    struct Damage {
        std::string main;
        std::optional<std::string> log;
    };
    struct Case {
        const char* name;
        // Builds the damage in a scratch folder and hands back bytes alone, so the folder under
        // test has not been opened before.
        std::function<Damage(const fs::path& scratch)> make;
    };
    // A healthy SQLite file the store did not make, as another program or a hand edit leaves it.
    auto planted = [](const char* sql) {
        return [sql](const fs::path& scratch) {
            {
                // Closed by its scope before the SQL runs, so the change is made to a finished
                // file that nothing else holds.
                auto store = PersistentStore::Open(scratch);
                store->SetFloat("MoneySave", 250.0f);
            }
            ExecRaw(scratch / "prefs.sqlite", sql);
            return Damage{ReadBytes(scratch / "prefs.sqlite"), std::nullopt};
        };
    };
    const std::vector<Case> cases = {
        {"a trigger planted in a store",
         planted("CREATE TRIGGER gold AFTER UPDATE ON prefs BEGIN "
                 "UPDATE prefs SET value = -123 WHERE key = 'MoneySave'; END;")},
        {"a view beside the table", planted("CREATE VIEW everything AS SELECT * FROM prefs")},
        {"an index beside the table", planted("CREATE INDEX byValue ON prefs (value)")},
        {"another program's table of the same name",
         [](const fs::path& scratch) {
             // No store was opened here, so this creates the whole file: sound SQLite, with a
             // table of the right name but other columns.
             ExecRaw(scratch / "prefs.sqlite",
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY, v); INSERT INTO prefs VALUES ('a', 1);");
             return Damage{ReadBytes(scratch / "prefs.sqlite"), std::nullopt};
         }},
        {"random bytes",
         [](const fs::path&) {
             return Damage{RandomBytes(8192, 1), std::nullopt};
         }},
        {"random bytes with a stale log beside them",
         [](const fs::path&) {
             return Damage{RandomBytes(8192, 2), RandomBytes(4096, 3)};
         }},
        {"a real store with its pages overwritten",
         [](const fs::path& scratch) {
             {
                 auto store = PersistentStore::Open(scratch);
                 // 2000 values of 40 characters are 80,000 bytes of text, far more than the 4096
                 // kept below, so there are many pages left to overwrite.
                 for (int i = 0; i < 2000; ++i) store->SetString(Key(i), std::string(40, 'v'));
             }
             std::string bytes = ReadBytes(scratch / "prefs.sqlite");
             // Keep the first page so the header still says "SQLite"; only the checks can tell.
             const std::string noise = RandomBytes(bytes.size() - 4096, 4);
             bytes.replace(4096, noise.size(), noise);
             return Damage{bytes, std::nullopt};
         }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const fs::path directory = _dir / std::to_string(i);
        const fs::path scratch = _dir / ("scratch" + std::to_string(i));
        fs::create_directory(directory);
        fs::create_directory(scratch);
        // Made before the log capture starts, so messages from building the damage are not counted
        // as the opening's.
        const Damage damage = cases[i].make(scratch);
        const fs::path file = directory / "prefs.sqlite";
        WriteBytes(file, damage.main);
        if (damage.log) WriteBytes(directory / "prefs.sqlite-wal", *damage.log);

        testing_support::ExpectedLog log;
        auto store = PersistentStore::Open(directory);

        const std::vector<fs::path> aside = CorruptFiles(directory);
        // Picks the main file out from its companions: after the last hyphen its name has digits
        // only. "corrupt-17" is taken, while "corrupt-17-wal" ends in letters and is passed over.
        const auto moved = std::find_if(aside.begin(), aside.end(), [](const fs::path& path) {
            const std::string name = path.filename().string();
            return name.find_first_not_of("0123456789", name.rfind('-') + 1) == std::string::npos;
        });
        // Has to stop the test here, since moved is dereferenced from the next line on.
        ASSERT_NE(moved, aside.end());
        EXPECT_EQ(ReadBytes(*moved), damage.main);
        // Companions SQLite made or found beside the damaged file go with it, under the same name.
        for (const fs::path& path : aside) EXPECT_TRUE(path.string().starts_with(moved->string())) << path;
        if (damage.log) {
            EXPECT_EQ(ReadBytes(moved->string() + "-wal"), *damage.log);
            // The new store may have a log of its own, but not the stale one, which SQLite could
            // otherwise try to apply to the new file. If there is no log at all this reads as
            // empty and passes as well.
            EXPECT_NE(ReadBytes(directory / "prefs.sqlite-wal"), *damage.log);
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, moved->filename().string()));

        // The overwritten store held this key, so finding it would mean that old contents had
        // leaked into the new file.
        EXPECT_FALSE(store->HasKey(Key(1)));
        EXPECT_EQ(store->GetInt("gold", 150), 150);
        store->SetInt("gold", 3);
        store.reset();
        auto reopened = PersistentStore::Open(directory);
        EXPECT_EQ(reopened->GetInt("gold"), 3);
        // The replacement has to be a sound store itself: opening it again moves nothing more
        // aside.
        EXPECT_EQ(CorruptFiles(directory).size(), aside.size());
    }
}

// A write that fails is said, kept in memory (reads see it) and written with the next write; the
// value saved before is never replaced by a default.
TEST_F(PersistentStoreTest, AFailedWriteIsReportedKeptAndWrittenWithTheNextOne) {
    // Declared before the store, so it is destroyed after it and is still there while the store
    // closes.
    testing_support::FullDisk disk;
    auto store = PersistentStore::Open(_dir);
    store->SetFloat("MoneySave", 100.0f);
    EXPECT_EQ(store->WriteFailure(), "");

    testing_support::ExpectedLog log;
    disk.Fill();
    store->SetFloat("MoneySave", 350.0f);
    // A second write that fails for the same reason. It has to be kept as well but must add no
    // further error to the log.
    store->SetInt("LevelSave", 4);
    EXPECT_EQ(store->WriteFailure(), "the disk is full");
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "said once, not at every write";
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
    EXPECT_EQ(store->GetFloat("MoneySave"), 350.0f);
    EXPECT_EQ(store->GetInt("LevelSave"), 4);
    // Save cannot get the changes out while the disk is full, and it must not clear the failure as
    // if it had.
    store->Save();
    EXPECT_EQ(store->WriteFailure(), "the disk is full");

    disk.Free();
    // A write to an unrelated key takes the two waiting changes with it, after which the failure
    // is cleared and nothing is left unsaved.
    store->SetInt("SoundStatus", 0);
    EXPECT_EQ(store->WriteFailure(), "");
    EXPECT_FALSE(store->HasUnsavedChanges());
    store.reset();
    // The values were readable from memory all along; only a new opening shows that they reached
    // the file.
    auto reopened = PersistentStore::Open(_dir);
    EXPECT_EQ(reopened->GetFloat("MoneySave"), 350.0f);
    EXPECT_EQ(reopened->GetInt("LevelSave"), 4);
    EXPECT_EQ(reopened->GetInt("SoundStatus", 1), 0);
}

TEST_F(PersistentStoreTest, ChangesAFullDiskHeldBackAreWrittenOnClose) {
    testing_support::FullDisk disk;
    testing_support::ExpectedLog log;
    {
        auto store = PersistentStore::Open(_dir);
        store->SetInt("LevelSave", 1);
        disk.Fill();
        store->SetInt("LevelSave", 2);
        // The held changes have to take effect in the order they were made: 2, then the delete,
        // then 3. If the delete came last, LevelSave would be gone.
        store->DeleteAll();
        store->SetInt("LevelSave", 3);
        // Nothing is set after this, so the close at the end of the scope is the last chance to
        // write.
        disk.Free();
    }
    auto reopened = PersistentStore::Open(_dir);
    EXPECT_EQ(reopened->GetInt("LevelSave"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the disk is full; kept in memory"));
}

// Values written by other programs or older versions: numbers convert where they are numbers of the
// asked type; anything else reads as the default, with a warning naming the key and the value.
TEST_F(PersistentStoreTest, OddStoredValuesReadSoundlyOrAsTheDefaultWithAWarning) {
    { PersistentStore::Open(_dir)->SetInt("made", 1); }
    ExecRaw(
        File(),
        "INSERT INTO prefs VALUES ('int gold', 1, 250), ('text gold', 3, 'lots'), ('huge', 1, 1099511627776),"
        " ('whole real', 2, 3.0), ('half', 2, 2.5), ('beyond float', 2, 1e300), ('blob', 3, x'00ff'),"
        " ('null int', 1, NULL), ('number text', 3, 42), ('odd kind', 99, 5.0), ('kindless', 'x', 5)");
    testing_support::ExpectedLog log;
    auto store = PersistentStore::Open(_dir);
    EXPECT_EQ(store->GetFloat("int gold", -1.0f), 250.0f);
    EXPECT_EQ(store->GetInt("whole real", -1), 3);
    EXPECT_EQ(store->GetFloat("half", -1.0f), 2.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    struct Rejected {
        const char* key;
        std::function<void(const PersistentStore&)> read;
        const char* said;
    };
    const std::vector<Rejected> rejected = {
        {"text gold", [](const PersistentStore& s) { EXPECT_EQ(s.GetFloat("text gold", 100.0f), 100.0f); },
         "text 'lots'"},
        {"huge", [](const PersistentStore& s) { EXPECT_EQ(s.GetInt("huge", 0), 0); }, "1099511627776"},
        {"half", [](const PersistentStore& s) { EXPECT_EQ(s.GetInt("half", 9), 9); }, "2.5"},
        {"beyond float", [](const PersistentStore& s) { EXPECT_EQ(s.GetFloat("beyond float", 1.0f), 1.0f); },
         "1e+300"},
        {"blob", [](const PersistentStore& s) { EXPECT_EQ(s.GetString("blob", "d"), "d"); },
         "a blob of 2 bytes"},
        {"null int", [](const PersistentStore& s) { EXPECT_EQ(s.GetInt("null int", 5), 5); }, "NULL"},
        {"number text", [](const PersistentStore& s) { EXPECT_EQ(s.GetString("number text", "d"), "d"); },
         "42"},
        {"odd kind", [](const PersistentStore& s) { EXPECT_EQ(s.GetFloat("odd kind", 100.0f), 100.0f); },
         "a value of unknown kind 99"},
        {"kindless", [](const PersistentStore& s) { EXPECT_EQ(s.GetInt("kindless", 1), 1); },
         "a value of unknown kind 0"},
    };
    for (const Rejected& value : rejected) {
        SCOPED_TRACE(value.key);
        log.Clear();
        value.read(*store);
        value.read(*store);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1) << "warned once per key";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("'") + value.key + "'"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, value.said));
        EXPECT_TRUE(store->HasKey(value.key));
    }
}

// Every write of a group reaches the file in one transaction: a process that dies inside the group
// leaves none of them, one that closes it leaves all.
TEST_F(PersistentStoreTest, AWriteGroupCommitsAllOrNothing) {
    { PersistentStore::Open(_dir)->SetFloat("MoneySave", 100.0f); }
    // A child process lets the test die for real inside a group. The store opened above was a
    // temporary and is already closed, so no SQLite connection is carried across the fork, which
    // SQLite does not allow.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = PersistentStore::Open(_dir);
        PersistentStore::WriteGroup levelEnd(*store);
        store->SetFloat("MoneySave", 150.0f);
        {
            // Ending an inner group commits nothing; the outer one still decides.
            PersistentStore::WriteGroup nested(*store);
            store->SetInt("LevelSave", 1);
        }
        // Save inside a group must not commit it either, so the changes still have to count as
        // unsaved on the next line.
        store->Save();
        // _exit runs no destructors, so neither the group nor the store gets to finish. Status 0
        // tells the parent that the writes were still pending, 3 that they had already gone out.
        _exit(store->HasUnsavedChanges() ? 0 : 3);  // dies before the group ends
    }
    int status = 0;
    // Waits until the child is gone, and with it its hold on the folder, before the parent opens
    // the save.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    {
        auto store = PersistentStore::Open(_dir);
        EXPECT_EQ(store->GetFloat("MoneySave"), 100.0f);
        EXPECT_FALSE(store->HasKey("LevelSave"));
        // Declared after the store, so it is destroyed first: the group commits, then the store
        // closes.
        PersistentStore::WriteGroup levelEnd(*store);
        store->SetFloat("MoneySave", 150.0f);
        store->SetInt("LevelSave", 1);
    }
    auto store = PersistentStore::Open(_dir);
    EXPECT_EQ(store->GetFloat("MoneySave"), 150.0f);
    EXPECT_EQ(store->GetInt("LevelSave"), 1);

    // A group left by an exception keeps none of its writes, not even in memory.
    EXPECT_THROW(
        {
            PersistentStore::WriteGroup levelEnd(*store);
            store->SetFloat("MoneySave", 999.0f);
            throw std::runtime_error("the level end failed half way");
        },
        std::runtime_error);
    // Back to the value from before the group, not the 999 set inside it.
    EXPECT_EQ(store->GetFloat("MoneySave"), 150.0f);
    EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(PersistentStoreTest, MovedStoreKeepsWorking) {
    auto opened = PersistentStore::Open(_dir);
    opened->SetInt("gold", 9);
    PersistentStore moved(std::move(*opened));
    // Destroys the object that was moved from. That must not close the connection or give up the
    // file, which now belong to the other store.
    opened.reset();
    moved.SetInt("level", 2);
    EXPECT_EQ(moved.GetInt("gold"), 9);
    EXPECT_EQ(moved.GetInt("level"), 2);
}

// Reads the writer's reports: each is the number of keys whose writes have returned.
class ReportReader {
public:
    // The descriptor is borrowed; the test that made the pipe closes it.
    explicit ReportReader(int fd) : _fd(fd) {}

    // Reads until at least `count` is reported or the pipe closes; returns the last report.
    int ReadUntil(int count) {
        // One read can bring many reports at once, so the result may be well past count. If enough
        // was reported earlier, nothing is read.
        while (_last < count && ReadMore()) {
        }
        return _last;
    }

private:
    bool ReadMore() {
        char chunk[4096];
        // Waits until there is something to read. Zero means that the writing end is closed, a
        // negative result is an error, and both end the reading.
        const ssize_t got = read(_fd, chunk, sizeof chunk);
        if (got <= 0) return false;
        _pending.append(chunk, static_cast<std::size_t>(got));
        // Rounds down to whole ints. With 4-byte ints and 10 bytes pending this is 8: the report
        // is taken from bytes 4 to 7 and the last 2 bytes wait for the next read.
        const std::size_t whole = _pending.size() / sizeof(int) * sizeof(int);
        // Reports only go up, so the newest whole one stands for those before it. It is copied out
        // because the bytes need not be aligned for an int.
        if (whole > 0) std::memcpy(&_last, _pending.data() + whole - sizeof(int), sizeof(int));
        _pending.erase(0, whole);
        return true;
    }

    int _fd;
    int _last = 0;
    std::string _pending;
};

// The child: writes k<i> = i and then n = i + 1, reports n, and waits to be killed once done.
[[noreturn]] void RunWriter(const fs::path& directory, int writes, int reportFd) {
    try {
        auto store = PersistentStore::Open(directory);
        for (int i = 0; i < writes; ++i) {
            store->SetInt(Key(i), i);
            const int done = i + 1;
            store->SetInt("n", done);
            // Sent after both Set calls have returned, so a number the parent receives is a
            // promise that those writes are in the file.
            if (write(reportFd, &done, sizeof done) != static_cast<ssize_t>(sizeof done)) _exit(3);
        }
    } catch (...) {
        // No exception may leave the child, or it would carry on running the parent's tests in a
        // second process.
        _exit(2);
    }
    // Keeps the child alive even if it finishes all its writes, so that the kill is what ends it.
    for (;;) pause();
}

TEST_F(PersistentStoreTest, KilledWriterLosesNothingItReportedCommitted) {
    constexpr int kWrites = 10000;
    // A fifth of the way through, so the kill is likely to land while the child is still writing.
    constexpr int kKillAfter = 2000;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        RunWriter(_dir, kWrites, fds[1]);
    }
    // The parent's copy of the writing end has to go, or the pipe would stay open after the
    // child's death and the last ReadUntil would wait for ever.
    close(fds[1]);
    ReportReader reports(fds[0]);
    reports.ReadUntil(kKillAfter);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // INT_MAX is out of reach, so this drains the reports still in the pipe until it closes. The
    // child is already dead, so the count is final.
    const int committed = reports.ReadUntil(INT_MAX);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended with status " << status;
    ASSERT_GE(committed, kKillAfter);

    testing_support::ExpectedLog log;
    auto store = PersistentStore::Open(_dir);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(CorruptFiles(_dir).empty());
    const int n = store->GetInt("n", -1);
    // The store can be ahead of the reports, since the child may die after saving n and before
    // sending it. It must not be behind them.
    EXPECT_GE(n, committed);
    EXPECT_LE(n, kWrites);
    int wrong = 0;
    // Keys 0 to n - 1 were each saved before n was, so they all have to be there with their own
    // number as the value.
    for (int i = 0; i < n; ++i) wrong += store->GetInt(Key(i), -1) != i ? 1 : 0;
    EXPECT_EQ(wrong, 0);
    // The kill can fall between a key and its report, never further ahead.
    EXPECT_FALSE(store->HasKey(Key(n + 1)));
}

// A level's end as the store sees it: one group of writes, then a checkpoint. Whatever sync the
// power fails at, the group is all there or not at all; once the store has said it is written
// (no WriteFailure), it is there after every cut, also one right after it returns.
TEST_F(PersistentStoreTest, AGroupTheStoreCalledWrittenSurvivesAPowerCutAtEverySync) {
    using State = std::vector<std::string>;
    const std::vector<std::string> keys = {"MoneySave", "LevelSave", "PlacedPowerUps"};
    auto state = [&](const PersistentStore& store) {
        State values;
        for (const std::string& key : keys) values.push_back(store.Describe(key));
        return values;
    };
    auto start = [&](const fs::path& folder) {
        auto store = PersistentStore::Open(folder);
        store->SetFloat("MoneySave", 1510.5f);
        store->SetInt("LevelSave", 3);
        store->SetString("PlacedPowerUps", R"({"PowerUpSaves":[{"powerUpId":0,"level":1,"slotIndex":0}]})");
        store->Save();
        store->SetFloat("MoneySave", 1490.5f);  // a piece bought: committed, not checkpointed
        return store;
    };
    auto levelEnd = [](PersistentStore& store) {
        PersistentStore::WriteGroup group(store);
        store.SetFloat("MoneySave", 1944.25f);
        store.SetInt("LevelSave", 4);
        store.SetString("PlacedPowerUps", R"({"PowerUpSaves":[{"powerUpId":0,"level":2,"slotIndex":0}]})");
        store.Save();
    };

    testing_support::PowerCut power;
    State before, after;
    int syncs = 0;
    {
        auto store = start(_dir / "reference");
        before = state(*store);
        const int atStart = power.Syncs();
        levelEnd(*store);
        syncs = power.Syncs() - atStart;
        after = state(*store);
    }
    ASSERT_GE(syncs, 1);
    for (int cut = 1; cut <= syncs + 1; ++cut) {
        SCOPED_TRACE("power cut at sync " + std::to_string(cut) + " of " + std::to_string(syncs));
        const fs::path folder = _dir / std::to_string(cut);
        testing_support::ExpectedLog log;
        bool written = false;
        {
            auto store = start(folder);
            ASSERT_EQ(state(*store), before);
            power.CutAtSync(cut);
            levelEnd(*store);
            written = store->WriteFailure().empty();
            power.Cut();  // the last chance: right after the group returned
        }
        power.Reboot();
        const State survived = state(*PersistentStore::Open(folder));
        if (written)
            EXPECT_EQ(survived, after) << "the store said it was written";
        else
            EXPECT_TRUE(survived == before || survived == after) << testing::PrintToString(survived);
        EXPECT_TRUE(CorruptFiles(folder).empty());
    }
}

}  // namespace
}  // namespace engine
