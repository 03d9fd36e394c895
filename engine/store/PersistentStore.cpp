#include "engine/store/PersistentStore.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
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
    OpenError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    bool IsCorruption() const {
        const int primary = _code & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }

private:
    int _code;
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
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    sqlite3_stmt* get() const { return _statement; }

private:
    sqlite3_stmt* _statement;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLite binds a null pointer as NULL, and an empty view may carry one. The text is bound without
    // a copy (a null destructor is SQLITE_STATIC): StatementUse clears it before the view can die.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

// The store's own table, as SQLite keeps its definition. No declared type on value: SQLite then
// keeps each value exactly as bound (no affinity conversion).
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// A store whose schema holds anything else (a trigger, a view, another table or index) was not made
// by this game, and its extra parts could act on every write: it is treated as damaged. True when
// the table is there, false for a new, empty file.
bool CheckSchema(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &raw, nullptr) != SQLITE_OK)
        throw OpenError(sqlite3_errcode(db), sqlite3_errmsg(db));
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> schema(raw, &sqlite3_finalize);
    int rc = SQLITE_OK;
    bool found = false;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        auto column = [&](int i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
            return std::string(text != nullptr ? text : "");
        };
        const std::string type = column(0), name = column(1), sql = column(2);
        const bool ourTable = type == "table" && name == "prefs" && sql == kCreateTable;
        const bool ourKeyIndex = type == "index" && name == "sqlite_autoindex_prefs_1" && sql.empty();
        if (!ourTable && !ourKeyIndex)
            throw OpenError(SQLITE_CORRUPT,
                            fmt::format("the schema holds {} '{}', which is not the store's", type, name));
        found = found || ourTable;
    }
    if (rc != SQLITE_DONE) throw OpenError(rc, sqlite3_errmsg(db));
    return found;
}

void RefuseSymlink(const fs::path& path) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        throw std::runtime_error(fmt::format(
            "PersistentStore: '{}' is a symbolic link; the save is only ever written to files it made",
            Utf8(path)));
    }
}

// In words for the player: "Progress could not be saved: the disk is full".
std::string FailureInWords(sqlite3* db) {
    switch (sqlite3_errcode(db) & 0xff) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return "the save file cannot be written";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program holds the save file";
        case SQLITE_IOERR:
            return fmt::format("the disk failed ({})", sqlite3_errmsg(db));
        default:
            return sqlite3_errmsg(db);
    }
}

StoredValue ColumnValue(sqlite3_stmt* statement, int column, Kind kind) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
            return StoredBlob{{bytes, bytes + sqlite3_column_bytes(statement, column)}};
        }
        default:
            // SQLite stores a bound NaN as NULL; a float row holding NULL can only have been a NaN.
            if (kind == Kind::Float) return std::numeric_limits<double>::quiet_NaN();
            return std::monostate{};
    }
}

}  // namespace

void PersistentStore::DatabaseCloser::operator()(sqlite3* db) const {
    // close_v2 waits for any statement still alive instead of failing, whatever order members die in.
    sqlite3_close_v2(db);
}

void PersistentStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PersistentStore::FileLock::FileLock(const fs::path& file) {
    const fs::path lockFile = WithSuffix(file, ".lock");
    _fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (_fd < 0) {
        throw std::runtime_error(fmt::format("PersistentStore: cannot open the lock '{}': {}", Utf8(lockFile),
                                             std::strerror(errno)));
    }
    // Released by the kernel however the process ends, so a killed game never leaves the save locked.
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(_fd);
        _fd = -1;
        if (error == EWOULDBLOCK)
            throw SaveInUse(fmt::format("another game is already running on the save folder '{}'",
                                        Utf8(file.parent_path())));
        throw std::runtime_error(
            fmt::format("PersistentStore: cannot lock '{}': {}", Utf8(lockFile), std::strerror(error)));
    }
}

PersistentStore::FileLock::~FileLock() {
    if (_fd >= 0) ::close(_fd);
}

PersistentStore::FileLock::FileLock(FileLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

PersistentStore::FileLock& PersistentStore::FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

PersistentStore::WriteGroup::WriteGroup(PersistentStore& store)
    : _store(store), _exceptionsAtStart(std::uncaught_exceptions()) {
    if (_store._openGroups++ == 0) _store._groupStart = {_store._values, _store._dirty, _store._clearAll};
}

PersistentStore::WriteGroup::~WriteGroup() {
    if (--_store._openGroups > 0) return;
    Snapshot start = std::exchange(_store._groupStart, {});
    if (std::uncaught_exceptions() > _exceptionsAtStart) {
        _store._values = std::move(start.values);
        _store._dirty = std::move(start.dirty);
        _store._clearAll = start.clearAll;
        _store._checkpointWanted = false;
        _store.Changed();
        return;
    }
    _store.Commit();
    if (std::exchange(_store._checkpointWanted, false)) _store.Checkpoint();
}

namespace {
// Versions are handed out from one count, so no two stores ever share one.
std::uint64_t NextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

PersistentStore::PersistentStore(fs::path file, FileLock lock)
    : _file(std::move(file)), _lock(std::move(lock)), _version(NextVersion()) {}

void PersistentStore::Changed() {
    _version = NextVersion();
}

PersistentStore::~PersistentStore() {
    // Quitting is the last chance for changes a failed write left in memory.
    if (_db && HasUnsavedChanges()) Commit();
}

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
    FileLock lock(file);
    RefuseSymlink(file);
    for (std::string_view suffix : kCompanionSuffixes) RefuseSymlink(WithSuffix(file, suffix));
    try {
        return Connect(file, lock);
    } catch (const OpenError& error) {
        if (!error.IsCorruption()) throw CannotOpen(file, error);
        const fs::path aside = MoveAside(file);
        Log::Error(
            fmt::format("PersistentStore: '{}' is damaged ({}); moved it to '{}' and starting from defaults",
                        Utf8(file), error.what(), Utf8(aside)));
    }
    try {
        return Connect(file, lock);
    } catch (const OpenError& error) {
        throw CannotOpen(file, error);
    }
}

std::unique_ptr<PersistentStore> PersistentStore::Connect(const fs::path& file, FileLock& lock) {
    std::error_code sizeError;
    const auto existingSize = fs::file_size(file, sizeError);
    const bool brandNew = sizeError || existingSize == 0;
    std::unique_ptr<PersistentStore> store(new PersistentStore(file, FileLock(std::move(lock))));
    // Hands the lock back if this attempt fails, for the attempt after moving a damaged file aside.
    struct LockReturn {
        std::unique_ptr<PersistentStore>& store;
        FileLock& lock;
        ~LockReturn() {
            if (store) lock = std::move(store->_lock);
        }
    } lockReturn{store, lock};

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(
        Utf8(file).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    store->_db.reset(db);
    if (rc != SQLITE_OK) throw OpenError(rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // SQLite quietly falls back to read-only for a write-protected file; a save that cannot save must say so.
    if (sqlite3_db_readonly(db, "main") == 1) throw OpenError(SQLITE_READONLY, "the file is read-only");
    sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
    // The file may come from anywhere: nothing stored in it (triggers, views, functions named in its
    // schema) may act, and SQL cannot write past the store's own table.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, static_cast<int*>(nullptr));
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, static_cast<int*>(nullptr));
    // Closing a connection normally checkpoints and deletes the log beside the file. Until the file has
    // passed the checks below that log may belong to a damaged store, so it is left as found.
    SetCheckpointOnClose(db, false);

    // The checks only read, so a file that fails them is moved aside exactly as found. The first
    // reads the file header, so a file that is not a database fails there.
    const std::string check = Query(db, "PRAGMA quick_check");
    if (check != "ok") throw OpenError(SQLITE_CORRUPT, "quick_check: " + check);
    const bool made = CheckSchema(db);
    // A brand-new file holds nothing yet: its switch to WAL (the file's first write) need
    // not wait for the disk. Were it cut short, the next start would find an empty or
    // damaged file, move it aside and start from defaults, losing nothing.
    if (brandNew) Query(db, "PRAGMA synchronous=OFF");
    const std::string mode = Query(db, "PRAGMA journal_mode=WAL");
    if (mode != "wal") {
        Log::Warning(
            fmt::format("PersistentStore: '{}' runs in journal mode '{}', not WAL", Utf8(file), mode));
    }
    Query(db, "PRAGMA synchronous=NORMAL");
    if (!made) Query(db, kCreateTable);
    SetCheckpointOnClose(db, true);

    store->_begin = store->Prepare("BEGIN IMMEDIATE");
    store->_commit = store->Prepare("COMMIT");
    store->_rollback = store->Prepare("ROLLBACK");
    store->_upsert = store->Prepare(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    store->_delete = store->Prepare("DELETE FROM prefs WHERE key = ?1");
    store->_deleteAll = store->Prepare("DELETE FROM prefs");
    store->_checkpoint = store->Prepare("PRAGMA wal_checkpoint(FULL)");
    store->LoadAll();
    return std::exchange(store, nullptr);
}

PersistentStore::Statement PersistentStore::Prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) throw OpenError(rc, sqlite3_errmsg(_db.get()));
    return statement;
}

void PersistentStore::LoadAll() {
    Statement all = Prepare("SELECT key, kind, value FROM prefs");
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
        if (key == nullptr) continue;  // the table's NOT NULL keeps these out
        const std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(all.get(), 0)));
        _values[name] = ColumnValue(all.get(), 2, static_cast<Kind>(sqlite3_column_int(all.get(), 1)));
    }
    if (rc != SQLITE_DONE) throw OpenError(rc, sqlite3_errmsg(_db.get()));
}

template <class T>
std::optional<T> PersistentStore::Read(std::string_view key, std::string_view wanted,
                                       std::optional<T> (*convert)(const StoredValue&)) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    std::optional<T> value = convert(found->second);
    if (!value && _warned.insert(std::string(key)).second) {
        Log::Warning(
            fmt::format("PersistentStore: '{}' in '{}' holds {}, which is not {}; reading the default", key,
                        Utf8(_file), DescribeStoredValue(found->second), wanted));
    }
    return value;
}

int PersistentStore::GetInt(std::string_view key, int defaultValue) const {
    return Read<int>(key, "a whole number", &ReadInt).value_or(defaultValue);
}

float PersistentStore::GetFloat(std::string_view key, float defaultValue) const {
    return Read<float>(key, "a float", &ReadFloat).value_or(defaultValue);
}

std::string PersistentStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read<std::string>(key, "text", &ReadString).value_or(std::string(defaultValue));
}

void PersistentStore::Set(std::string_view key, StoredValue value) {
    Changed();
    const auto [at, inserted] = _values.insert_or_assign(std::string(key), std::move(value));
    _dirty.insert(at->first);
    if (const auto warned = _warned.find(key); warned != _warned.end()) _warned.erase(warned);
    Commit();
}

void PersistentStore::SetInt(std::string_view key, int value) {
    Set(key, static_cast<std::int64_t>(value));
}

// Every float is exactly a double, so the value reads back bit for bit.
void PersistentStore::SetFloat(std::string_view key, float value) {
    Set(key, static_cast<double>(value));
}

void PersistentStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PersistentStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void PersistentStore::DeleteKey(std::string_view key) {
    Changed();
    if (const auto found = _values.find(key); found != _values.end()) _values.erase(found);
    _dirty.insert(std::string(key));
    Commit();
}

void PersistentStore::DeleteAll() {
    Changed();
    _values.clear();
    _dirty.clear();
    _warned.clear();
    _clearAll = true;
    Commit();
}

void PersistentStore::Commit() {
    if (_openGroups > 0 || !HasUnsavedChanges()) return;
    std::string failure;
    if (TryCommit(failure)) {
        if (!_writeFailure.empty())
            Log::Info(fmt::format("PersistentStore: '{}' is saved again", Utf8(_file)));
        _writeFailure.clear();
        return;
    }
    // Said once per kind of failure; the changes stay in memory and go with the next write.
    if (failure != _writeFailure) {
        Log::Error(
            fmt::format("PersistentStore: cannot save {} change(s) to '{}': {}; kept in memory and "
                        "written with the next save",
                        _dirty.size() + (_clearAll ? 1 : 0), Utf8(_file), failure));
    }
    _writeFailure = std::move(failure);
}

bool PersistentStore::TryCommit(std::string& failure) {
    sqlite3* db = _db.get();
    auto run = [&](sqlite3_stmt* statement) {
        StatementUse use(statement);
        const int rc = sqlite3_step(statement);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    };
    auto fail = [&] {
        failure = FailureInWords(db);
        // A failed statement or commit may leave the transaction open; none of it may stay.
        if (sqlite3_get_autocommit(db) == 0) run(_rollback.get());
        return false;
    };
    if (!run(_begin.get())) return fail();
    if (_clearAll && !run(_deleteAll.get())) return fail();
    for (const std::string& key : _dirty) {
        const auto found = _values.find(key);
        if (found == _values.end()) {
            StatementUse use(_delete.get());
            BindText(use.get(), 1, key);
            if (sqlite3_step(use.get()) != SQLITE_DONE) return fail();
            continue;
        }
        StatementUse use(_upsert.get());
        BindText(use.get(), 1, key);
        const StoredValue& value = found->second;
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int(use.get(), 2, static_cast<int>(Kind::Int));
            sqlite3_bind_int64(use.get(), 3, *whole);
        } else if (const auto* real = std::get_if<double>(&value)) {
            sqlite3_bind_int(use.get(), 2, static_cast<int>(Kind::Float));
            sqlite3_bind_double(use.get(), 3, *real);
        } else {
            sqlite3_bind_int(use.get(), 2, static_cast<int>(Kind::String));
            BindText(use.get(), 3, std::get<std::string>(value));
        }
        if (sqlite3_step(use.get()) != SQLITE_DONE) return fail();
    }
    if (!run(_commit.get())) return fail();
    _dirty.clear();
    _clearAll = false;
    return true;
}

void PersistentStore::Save() {
    if (_openGroups > 0) {
        _checkpointWanted = true;
        return;
    }
    Commit();
    if (!HasUnsavedChanges()) Checkpoint();
}

void PersistentStore::Checkpoint() {
    StatementUse use(_checkpoint.get());
    if (sqlite3_step(use.get()) != SQLITE_ROW) {
        Log::Error(fmt::format("PersistentStore: cannot checkpoint '{}': {}", Utf8(_file),
                               sqlite3_errmsg(_db.get())));
    } else if (sqlite3_column_int(use.get(), 0) != 0) {
        // Nothing is lost: the values stay committed in the log and the next Save tries again.
        Log::Warning(fmt::format(
            "PersistentStore: checkpoint of '{}' could not finish; another connection is busy", Utf8(_file)));
    }
}

}  // namespace engine
