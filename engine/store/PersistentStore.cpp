#include "engine/store/PersistentStore.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <fstream>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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

// The log beside the file ends in a commit of another store: it is none of this save's business.
class ForeignLog : public std::runtime_error {
public:
    ForeignLog(std::int32_t fileId, std::int32_t logId)
        : std::runtime_error(fmt::format("its last commit is stamped {}, the file {}", logId, fileId)) {}
};

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::runtime_error CannotOpen(const fs::path& file, const std::exception& cause) {
    return std::runtime_error(fmt::format("PersistentStore: cannot open '{}': {}", Utf8(file), cause.what()));
}

// In words for the player: "Progress could not be saved: the disk is full".
std::string FailureInWords(sqlite3* db) {
    // SQLite reports a full disk met while growing its shared-memory index as an I/O error.
    if (sqlite3_system_errno(db) == ENOSPC) return "the disk is full";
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

// Runs SQL at open time and returns the first column of its first row ("" when it returns none).
std::string Query(sqlite3* db, const char* sql) {
    std::string first;
    auto keepFirst = [](void* out, int columns, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        if (text.empty() && columns > 0 && values[0] != nullptr) text = values[0];
        return 0;
    };
    const int rc = sqlite3_exec(db, sql, keepFirst, &first, nullptr);
    if (rc != SQLITE_OK) throw OpenError(rc, FailureInWords(db));
    return first;
}

void SetCheckpointOnClose(sqlite3* db, bool checkpoint) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, static_cast<int*>(nullptr));
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

std::int64_t UnixTime() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// base itself, or base numbered ("-1", "-2", ...) when an earlier file of the same second has it.
fs::path FreeName(const fs::path& base) {
    fs::path name = base;
    for (int number = 1; fs::exists(fs::symlink_status(name)); ++number)
        name = WithSuffix(base, fmt::format("-{}", number));
    return name;
}

void Rename(const fs::path& from, const fs::path& to, std::string_view what) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        throw std::runtime_error(fmt::format("PersistentStore: cannot move {} '{}' aside to '{}': {}", what,
                                             Utf8(from), Utf8(to), error.message()));
    }
}

// Renames the file and its companions to "<file>.corrupt-<unix time>". Throws rather than lose the file.
fs::path MoveAside(const fs::path& file) {
    fs::path aside = FreeName(WithSuffix(file, fmt::format(".corrupt-{}", UnixTime())));
    Rename(file, aside, "damaged");
    for (std::string_view suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (fs::exists(companion)) Rename(companion, WithSuffix(aside, suffix), "damaged");
    }
    return aside;
}

// Renames another save's log to "<file>-wal.foreign-<unix time>". Its shared-memory index describes
// that log only and holds nothing of its own, so it goes.
fs::path MoveLogAside(const fs::path& file) {
    const fs::path log = WithSuffix(file, "-wal");
    fs::path aside = FreeName(WithSuffix(log, fmt::format(".foreign-{}", UnixTime())));
    Rename(log, aside, "another save's log");
    std::error_code ignored;
    fs::remove(WithSuffix(file, "-shm"), ignored);
    return aside;
}

// The file in its folder's real path. SQLite refuses a symbolic link anywhere in a path it is
// given; the folders above a save may well be links (a phone's data folder often is one), so they
// are followed here, once, and only the store's own files must be real.
fs::path InRealFolder(const fs::path& file) {
    std::error_code error;
    const fs::path folder = fs::canonical(file.has_parent_path() ? file.parent_path() : fs::path("."), error);
    if (error) {
        throw std::runtime_error(
            fmt::format("PersistentStore: cannot open '{}': {}", Utf8(file), error.message()));
    }
    return folder / file.filename();
}

// The files an opening may create, noted before it starts, so that a failed opening (a full disk,
// a locked save) takes away only what it made itself and leaves no stray files.
class NewFiles {
public:
    explicit NewFiles(const fs::path& file) : _file(file) { Note(); }

    // The store file was moved aside: the one in its place from now on is the opening's own.
    void Note() {
        _absent.clear();
        for (const fs::path& path : Candidates())
            if (!fs::exists(fs::symlink_status(path))) _absent.push_back(path);
    }
    void Remove() const {
        std::error_code ignored;
        for (const fs::path& path : _absent) fs::remove(path, ignored);
    }

private:
    std::vector<fs::path> Candidates() const {
        std::vector<fs::path> paths{_file, WithSuffix(_file, ".lock")};
        for (std::string_view suffix : kCompanionSuffixes) paths.push_back(WithSuffix(_file, suffix));
        return paths;
    }

    fs::path _file;
    std::vector<fs::path> _absent;
};

// The store's id as the file on disk holds it, before any log is applied: 0 for a new or empty
// file, one that is no database, or one made before stores had ids.
std::int32_t StampedId(const fs::path& file) {
    constexpr std::size_t kHeaderBytes = 100;
    constexpr std::size_t kUserVersionOffset = 60;
    std::array<char, kHeaderBytes> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(header.data(), header.size())) return 0;
    if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return 0;
    std::uint32_t id = 0;
    for (std::size_t i = 0; i < 4; ++i)
        id = (id << 8) | static_cast<unsigned char>(header[kUserVersionOffset + i]);
    return static_cast<std::int32_t>(id);
}

std::int32_t NewStoreId() {
    std::random_device device;
    return std::uniform_int_distribution<std::int32_t>(1, std::numeric_limits<std::int32_t>::max())(device);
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
    // The folders this opening makes go again if it fails, so a full disk leaves nothing behind.
    std::vector<fs::path> missing;
    for (fs::path folder = directory; !folder.empty() && !fs::exists(fs::symlink_status(folder));
         folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.parent_path()) break;
    }
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        throw std::runtime_error(fmt::format("PersistentStore: cannot create save directory '{}': {}",
                                             Utf8(directory), error.message()));
    }
    try {
        return OpenFile(directory / kFileName);
    } catch (...) {
        std::error_code ignored;
        for (const fs::path& folder : missing) fs::remove(folder, ignored);  // only while empty
        throw;
    }
}

std::unique_ptr<PersistentStore> PersistentStore::OpenFile(const fs::path& requested) {
    const fs::path file = InRealFolder(requested);
    NewFiles made(file);
    try {
        FileLock lock(WithSuffix(file, ".lock"), file.parent_path());
        RefuseSymlink(file);
        for (std::string_view suffix : kCompanionSuffixes) RefuseSymlink(WithSuffix(file, suffix));
        bool movedLog = false, movedFile = false;
        while (true) {
            try {
                return Connect(file, lock);
            } catch (const ForeignLog& foreign) {
                if (std::exchange(movedLog, true)) throw CannotOpen(file, foreign);
                const fs::path aside = MoveLogAside(file);
                Log::Warning(fmt::format(
                    "PersistentStore: '{}-wal' is another save's log ({}); moved it to '{}' and opened '{}' "
                    "as it was last saved",
                    Utf8(file), foreign.what(), Utf8(aside), Utf8(file)));
            } catch (const OpenError& error) {
                if (!error.IsCorruption() || std::exchange(movedFile, true)) throw CannotOpen(file, error);
                const fs::path aside = MoveAside(file);
                made.Note();
                Log::Error(fmt::format(
                    "PersistentStore: '{}' is damaged ({}); moved it to '{}' and starting from defaults",
                    Utf8(file), error.what(), Utf8(aside)));
            }
        }
    } catch (...) {
        made.Remove();
        throw;
    }
}

std::unique_ptr<PersistentStore> PersistentStore::Connect(const fs::path& file, FileLock& lock) {
    std::error_code sizeError;
    const auto existingSize = fs::file_size(file, sizeError);
    const bool brandNew = sizeError || existingSize == 0;
    const std::int32_t fileId = StampedId(file);
    std::unique_ptr<PersistentStore> store(new PersistentStore(file, FileLock(std::move(lock))));
    // Hands the lock back if this attempt fails, for the attempt after moving a damaged file aside.
    struct LockReturn {
        std::unique_ptr<PersistentStore>& store;
        FileLock& lock;
        ~LockReturn() {
            if (store) lock = std::move(store->_lock);
        }
    } lockReturn{store, lock};
    store->_fileLock = FileLock(file, file.parent_path());

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(
        Utf8(file).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    store->_db.reset(db);
    if (rc != SQLITE_OK) throw OpenError(rc, db != nullptr ? FailureInWords(db) : sqlite3_errstr(rc));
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
    // passed the checks below that log may belong to a damaged store or another save, so it is left
    // as found.
    SetCheckpointOnClose(db, false);

    // The checks only read, so a file that fails them is moved aside exactly as found. The first
    // reads the file header through the log, so a file that is not a database fails there, and a
    // log whose last commit another store stamped is told apart before it can be judged with the file.
    const std::int32_t logId = static_cast<std::int32_t>(std::stol(Query(db, "PRAGMA user_version")));
    if (fileId != 0 && logId != fileId && fs::exists(WithSuffix(file, "-wal")))
        throw ForeignLog(fileId, logId);
    const std::string check = Query(db, "PRAGMA quick_check");
    if (check != "ok") throw OpenError(SQLITE_CORRUPT, "quick_check: " + check);
    const bool made = CheckSchema(db);
    // A brand-new file holds nothing yet: its switch to WAL and its setting up need not wait for the
    // disk until the checkpoint that ends them. Were they cut short, the next start would find an empty or
    // damaged file (moved aside, starting from defaults) or one without its id (given one then), losing
    // nothing.
    if (brandNew) Query(db, "PRAGMA synchronous=OFF");
    const std::string mode = Query(db, "PRAGMA journal_mode=WAL");
    if (mode != "wal") {
        Log::Warning(
            fmt::format("PersistentStore: '{}' runs in journal mode '{}', not WAL", Utf8(file), mode));
    }
    // A file made before stores had ids takes the one its log carries, if any, or a new one.
    store->_id = fileId != 0 ? fileId : logId != 0 ? logId : NewStoreId();
    const std::string stamp = fmt::format("PRAGMA user_version = {}", store->_id);
    if (!made || fileId != store->_id) {
        Query(db, fmt::format("BEGIN IMMEDIATE; {}{}; COMMIT", made ? "" : std::string(kCreateTable) + "; ",
                              stamp)
                      .c_str());
        // The id must be in the file itself: it is what a log is checked against. And the file must
        // be on the disk before anything is committed to the log: SQLite throws away the log of a
        // file that is still empty.
        Query(db, "PRAGMA synchronous=FULL");
        Query(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    }
    Query(db, "PRAGMA synchronous=FULL");
    SetCheckpointOnClose(db, true);

    store->_begin = store->Prepare("BEGIN IMMEDIATE");
    store->_stamp = store->Prepare(stamp.c_str());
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
        const std::int64_t kind = sqlite3_column_int64(all.get(), 1);
        if (kind < static_cast<int>(Kind::Int) || kind > static_cast<int>(Kind::String))
            _values[name] = StoredUnknownKind{kind};
        else
            _values[name] = ColumnValue(all.get(), 2, static_cast<Kind>(kind));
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
    Forget(key);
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

std::string PersistentStore::Describe(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string("nothing") : DescribeStoredValue(found->second);
}

void PersistentStore::WarnAbout(std::string_view key, std::string_view message) const {
    if (_readerWarned.insert(std::string(key)).second) Log::Warning(message);
}

void PersistentStore::Forget(std::string_view key) {
    for (auto* warned : {&_warned, &_readerWarned})
        if (const auto found = warned->find(key); found != warned->end()) warned->erase(found);
}

void PersistentStore::DeleteKey(std::string_view key) {
    Changed();
    Forget(key);
    if (const auto found = _values.find(key); found != _values.end()) _values.erase(found);
    _dirty.insert(std::string(key));
    Commit();
}

void PersistentStore::DeleteAll() {
    Changed();
    _values.clear();
    _dirty.clear();
    _warned.clear();
    _readerWarned.clear();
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
    // Every transaction stamps the store's id into the log, so a log is always known for whose it is.
    if (!run(_begin.get()) || !run(_stamp.get())) return fail();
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
