// What a level's end costs the save: the gold, the next level number and the board written in one
// transaction and checkpointed into the file, on a store in a scratch folder of this machine's disk.
// BM_LevelEndSave is the game's own store (synchronous=FULL: the log is synced before the commit
// returns, so the end survives a power cut from then on); BM_LevelEndSqlite repeats the same
// statements on plain SQLite at synchronous NORMAL (0, the store's level before) and FULL (1), to
// show what the choice costs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "bench/ProcessRun.h"
#include "engine/core/Log.h"
#include "engine/store/PersistentStore.h"

namespace {

const std::string kBoard =
    R"({"PowerUpSaves":[{"powerUpId":0,"level":3,"slotIndex":0},{"powerUpId":3,"level":2,"slotIndex":1},)"
    R"({"powerUpId":6,"level":2,"slotIndex":2},{"powerUpId":1,"level":1,"slotIndex":3}]})";

void BM_LevelEndSave(benchmark::State& state) {
    const bench::ScratchDir folder("store-level-end");
    auto store = engine::PersistentStore::Open(folder.Path());
    int level = 0;
    for (auto _ : state) {
        engine::PersistentStore::WriteGroup levelEnd(*store);
        store->SetFloat("MoneySave", 1510.5f + static_cast<float>(level));
        store->SetInt("LevelSave", ++level);
        store->SetString("PlacedPowerUps", kBoard);
        store->Save();
    }
    if (!store->WriteFailure().empty()) state.SkipWithError(store->WriteFailure().c_str());
}
BENCHMARK(BM_LevelEndSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void Exec(sqlite3* db, const std::string& sql, benchmark::State& state) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        state.SkipWithError(sqlite3_errmsg(db));
}

void BM_LevelEndSqlite(benchmark::State& state) {
    const bench::ScratchDir folder("sqlite-level-end");
    const std::string file = (std::filesystem::path(folder.Path()) / "prefs.sqlite").string();
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    Exec(db, "PRAGMA journal_mode=WAL", state);
    Exec(db, std::string("PRAGMA synchronous=") + (state.range(0) == 0 ? "NORMAL" : "FULL"), state);
    Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)", state);
    int level = 0;
    for (auto _ : state) {
        ++level;
        Exec(db,
             "BEGIN IMMEDIATE; PRAGMA user_version = 12345;"
             "INSERT INTO prefs VALUES ('MoneySave', 2, " +
                 std::to_string(1510.5 + level) +
                 ") ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value;"
                 "INSERT INTO prefs VALUES ('LevelSave', 1, " +
                 std::to_string(level) +
                 ") ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value;"
                 "INSERT INTO prefs VALUES ('PlacedPowerUps', 3, '" +
                 kBoard +
                 "') ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value;"
                 "COMMIT; PRAGMA wal_checkpoint(FULL)",
             state);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_LevelEndSqlite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
