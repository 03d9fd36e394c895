#include "engine/store/PersistentStore.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The type a value was set with; stored next to it so that a read of another type can tell.
enum class Kind : int { Int = 1, Float = 2, String = 3 };

// Long enough to ride out a checkpoint by another connection, short enough not to hang the game.
constexpr int kBusyTimeoutMilliseconds = 2000;

// Companion files SQLite keeps beside a database; a moved-aside file takes them along so that a
// fresh store never replays another file's log.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// An SQLite failure while opening; its code decides whether the file is moved aside.
class OpenError : public std::runtime_error {
public:
    OpenError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    bool IsCorruption() const {
        const int primary = code_ & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }

private:
    int code_;
};

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::runtime_error CannotOpen(const fs::path& file, const std::exception& cause) {
    return std::runtime_error(fmt::format("PersistentStore: cannot open '{}': {}", Utf8(file), cause.what()));
}

// Runs SQL at open time and returns the first column of its first row ("" when it returns none).
std::string Query(sqlite3* db, const char* sql) {
    std::string first;
    auto keepFirst = [](void* out, int columns, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        if (text.empty() && columns > 0 && values[0] != nullptr) text = values[0];
        return 0;
    };
    const int rc = sqlite3_exec(db, sql, keepFirst, &first, nullptr);
    if (rc != SQLITE_OK) throw OpenError(rc, sqlite3_errmsg(db));
    return first;
}

void SetCheckpointOnClose(sqlite3* db, bool checkpoint) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, static_cast<int*>(nullptr));
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

// Picks "<file>.corrupt-<unix time>" (numbered if an earlier one from the same second exists) and
// renames the file and its companions there. Throws rather than lose the file.
fs::path MoveAside(const fs::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const fs::path base = WithSuffix(file, fmt::format(".corrupt-{}", stamp));
    fs::path aside = base;
    for (int number = 1; fs::exists(aside); ++number) aside = WithSuffix(base, fmt::format("-{}", number));

    auto move = [](const fs::path& from, const fs::path& to) {
        std::error_code error;
        fs::rename(from, to, error);
        if (error) {
            throw std::runtime_error(
                fmt::format("PersistentStore: cannot move damaged '{}' aside to '{}': {}", Utf8(from),
                            Utf8(to), error.message()));
        }
    };
    move(file, aside);
    for (std::string_view suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (fs::exists(companion)) move(companion, WithSuffix(aside, suffix));
    }
    return aside;
}

// Resets a cached statement on every way out of a call, so no read lock or binding outlives it.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLite binds a null pointer as NULL, and an empty view may carry one. The text is bound without
    // a copy (a null destructor is SQLITE_STATIC): StatementUse clears it before the view can die.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

// what names the failed operation, e.g. "set 'gold'".
void Report(sqlite3_stmt* statement, std::string_view what) {
    sqlite3* db = sqlite3_db_handle(statement);
    Log::Error(fmt::format("PersistentStore: cannot {} in '{}': {}", what, sqlite3_db_filename(db, "main"),
                           sqlite3_errmsg(db)));
}

void StepToEnd(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    if (sqlite3_step(statement) != SQLITE_DONE) Report(statement, fmt::format("{} '{}'", action, key));
}

// Steps the lookup of key; true when the key's row is current. A failed read is logged and reads
// as a missing key.
bool FindRow(sqlite3_stmt* select, std::string_view key) {
    BindText(select, 1, key);
    const int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Report(select, fmt::format("read '{}'", key));
    return false;
}

bool FindValue(sqlite3_stmt* select, std::string_view key, Kind kind) {
    return FindRow(select, key) && sqlite3_column_int(select, 0) == static_cast<int>(kind);
}

}  // namespace

void PersistentStore::DatabaseCloser::operator()(sqlite3* db) const {
    // close_v2 waits for any statement still alive instead of failing, whatever order members die in.
    sqlite3_close_v2(db);
}

void PersistentStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {
// Versions are handed out from one count, so no two stores ever share one.
std::uint64_t NextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

PersistentStore::PersistentStore(fs::path file) : file_(std::move(file)), version_(NextVersion()) {}

void PersistentStore::Changed() { version_ = NextVersion(); }
PersistentStore::~PersistentStore() = default;
PersistentStore::PersistentStore(PersistentStore&&) noexcept = default;
PersistentStore& PersistentStore::operator=(PersistentStore&&) noexcept = default;

std::unique_ptr<PersistentStore> PersistentStore::Open(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        throw std::runtime_error(fmt::format("PersistentStore: cannot create save directory '{}': {}",
                                             Utf8(directory), error.message()));
    }
    return OpenFile(directory / kFileName);
}

std::unique_ptr<PersistentStore> PersistentStore::OpenFile(const fs::path& file) {
    try {
        return Connect(file);
    } catch (const OpenError& error) {
        if (!error.IsCorruption()) throw CannotOpen(file, error);
        const fs::path aside = MoveAside(file);
        Log::Error(
            fmt::format("PersistentStore: '{}' is damaged ({}); moved it to '{}' and starting from defaults",
                        Utf8(file), error.what(), Utf8(aside)));
    }
    try {
        return Connect(file);
    } catch (const OpenError& error) {
        throw CannotOpen(file, error);
    }
}

std::unique_ptr<PersistentStore> PersistentStore::Connect(const fs::path& file) {
    std::error_code sizeError;
    const auto existingSize = fs::file_size(file, sizeError);
    const bool brandNew = sizeError || existingSize == 0;
    std::unique_ptr<PersistentStore> store(new PersistentStore(file));
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(Utf8(file).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store->db_.reset(db);
    if (rc != SQLITE_OK) throw OpenError(rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // SQLite quietly falls back to read-only for a write-protected file; a save that cannot save must say so.
    if (sqlite3_db_readonly(db, "main") == 1) throw OpenError(SQLITE_READONLY, "the file is read-only");
    sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
    // Closing a connection normally checkpoints and deletes the log beside the file. Until the file has
    // passed the checks below that log may belong to a damaged store, so it is left as found.
    SetCheckpointOnClose(db, false);

    // A brand-new file holds nothing yet: its switch to WAL (the file's first write) need
    // not wait for the disk. Were it cut short, the next start would find an empty or
    // damaged file, move it aside and start from defaults, losing nothing.
    if (brandNew) Query(db, "PRAGMA synchronous=OFF");
    // The first statement that reads the file header, so a file that is not a database fails here.
    const std::string mode = Query(db, "PRAGMA journal_mode=WAL");
    if (mode != "wal") {
        Log::Warning(
            fmt::format("PersistentStore: '{}' runs in journal mode '{}', not WAL", Utf8(file), mode));
    }
    Query(db, "PRAGMA synchronous=NORMAL");
    const std::string check = Query(db, "PRAGMA quick_check");
    if (check != "ok") throw OpenError(SQLITE_CORRUPT, "quick_check: " + check);
    // No declared type on value: SQLite then keeps each value exactly as bound (no affinity conversion).
    Query(db,
          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    SetCheckpointOnClose(db, true);

    store->select_ = store->Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
    store->upsert_ = store->Prepare(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    store->delete_ = store->Prepare("DELETE FROM prefs WHERE key = ?1");
    store->deleteAll_ = store->Prepare("DELETE FROM prefs");
    store->checkpoint_ = store->Prepare("PRAGMA wal_checkpoint(FULL)");
    return store;
}

PersistentStore::Statement PersistentStore::Prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) throw OpenError(rc, sqlite3_errmsg(db_.get()));
    return statement;
}

int PersistentStore::GetInt(std::string_view key, int defaultValue) const {
    StatementUse use(select_.get());
    return FindValue(use.get(), key, Kind::Int) ? sqlite3_column_int(use.get(), 1) : defaultValue;
}

float PersistentStore::GetFloat(std::string_view key, float defaultValue) const {
    StatementUse use(select_.get());
    if (!FindValue(use.get(), key, Kind::Float)) return defaultValue;
    // SQLite stores a bound NaN as NULL; a float row holding NULL can only have been a NaN.
    if (sqlite3_column_type(use.get(), 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(use.get(), 1));
}

std::string PersistentStore::GetString(std::string_view key, std::string_view defaultValue) const {
    StatementUse use(select_.get());
    if (!FindValue(use.get(), key, Kind::String)) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 1));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 1));
    return text != nullptr ? std::string(text, size) : std::string();
}

void PersistentStore::SetInt(std::string_view key, int value) {
    Changed();
    StatementUse use(upsert_.get());
    BindText(use.get(), 1, key);
    sqlite3_bind_int(use.get(), 2, static_cast<int>(Kind::Int));
    sqlite3_bind_int(use.get(), 3, value);
    StepToEnd(use.get(), "set", key);
}

void PersistentStore::SetFloat(std::string_view key, float value) {
    Changed();
    StatementUse use(upsert_.get());
    BindText(use.get(), 1, key);
    sqlite3_bind_int(use.get(), 2, static_cast<int>(Kind::Float));
    // Every float is exactly a double, so the value reads back bit for bit.
    sqlite3_bind_double(use.get(), 3, static_cast<double>(value));
    StepToEnd(use.get(), "set", key);
}

void PersistentStore::SetString(std::string_view key, std::string_view value) {
    Changed();
    StatementUse use(upsert_.get());
    BindText(use.get(), 1, key);
    sqlite3_bind_int(use.get(), 2, static_cast<int>(Kind::String));
    BindText(use.get(), 3, value);
    StepToEnd(use.get(), "set", key);
}

bool PersistentStore::HasKey(std::string_view key) const {
    StatementUse use(select_.get());
    return FindRow(use.get(), key);
}

void PersistentStore::DeleteKey(std::string_view key) {
    Changed();
    StatementUse use(delete_.get());
    BindText(use.get(), 1, key);
    StepToEnd(use.get(), "delete", key);
}

void PersistentStore::DeleteAll() {
    Changed();
    StatementUse use(deleteAll_.get());
    if (sqlite3_step(use.get()) != SQLITE_DONE) Report(use.get(), "delete all keys");
}

void PersistentStore::Save() {
    StatementUse use(checkpoint_.get());
    if (sqlite3_step(use.get()) != SQLITE_ROW) {
        Report(use.get(), "checkpoint");
    } else if (sqlite3_column_int(use.get(), 0) != 0) {
        // Nothing is lost: the values stay committed in the log and the next Save tries again.
        Log::Warning(fmt::format(
            "PersistentStore: checkpoint of '{}' could not finish; another connection is busy", Utf8(file_)));
    }
}

}  // namespace engine
