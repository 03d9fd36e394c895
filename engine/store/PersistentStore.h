#pragma once
// PersistentStore: the game's saved values (gold, level number, settings, board placement, tutorials)
// as int, float and string values under string keys, kept in one SQLite table.
//
// Needs: SQLite 3, POSIX file locks (FileLock) and engine::Log.
//
// Durability: every Set/Delete is its own committed transaction in WAL mode with synchronous=FULL:
// the log is synced before a commit returns, so what was committed survives a killed process and
// a power cut alike. Writes made while a WriteGroup lives are gathered into one transaction
// instead, so a kill or a cut keeps all of them or none (a level's end credits gold, bonus, level
// number and board together). Save() checkpoints the log into the main file with a full sync;
// call it at natural pauses (level end, app to background).
//
// One game per save: opening takes an exclusive lock on "<file>.lock" beside the store and on the
// store file itself for the store's life; a second opening, in this process or another, throws
// SaveInUse at once, also when someone deleted the lock file in between.
//
// Reads come from memory: the whole table is read when the store opens and every write updates
// memory first, so a read never fails and never sees a default in place of a saved value.
//
// Types: each key remembers the type it was last set with. A value of a compatible type converts
// (an int read as a float, a whole float read as an int); a value that cannot be one of the asked
// type (text read as a number, 2^40 read as an int, NULL, a row of a kind no version wrote) reads
// as the caller's default, with a warning naming key and value; HasKey still reports the key.
//
// Its own log only: each store has an id, kept in the file's header (SQLite's user version) and
// written again by every transaction, so every log frame set the store wrote carries it. A log
// beside the file whose last commit carries another id came from another save; it is moved aside
// as "<file>-wal.foreign-<unix time>" with a warning naming it, and the file opens as it was.
//
// Failures: opening never fails silently; a directory or file that cannot be used throws
// std::runtime_error naming the path ("the disk is full" when it is), and leaves behind no file
// the attempt made. A store file or companion that is a symbolic link is refused the same way
// (the game writes only files it made); links among the folders above it are followed, as a
// phone's data folder often sits behind one. A file SQLite reports as corrupt or not a database,
// or whose schema holds anything but the store's own table, is moved aside as
// "<name>.corrupt-<unix time>" (with its -wal/-shm/-journal companions), logged as an error, and
// replaced by an empty store so the game starts from defaults. Files from others are opened
// defensively: no triggers or views run, and the schema is not trusted. A write that fails after
// opening (disk full, ...) is logged and reported by WriteFailure(); the values stay in memory,
// reads return them, and every later write and Save() tries to write them again, so nothing is
// lost while the game runs and nothing already saved is overwritten by a default.
//
// One thread at a time. A moved-from store may only be destroyed or assigned to.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/store/FileLock.h"
#include "engine/store/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PersistentStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Gathers the writes of its life into one transaction, committed when the outermost group ends.
    // Groups nest; Save() inside a group waits for the commit. A commit that fails is kept and
    // reported like any failed write. An outermost group left by an exception undoes its writes,
    // in memory too, so a half-done change never reaches the file later.
    class WriteGroup {
    public:
        explicit WriteGroup(PersistentStore& store);
        ~WriteGroup();
        WriteGroup(const WriteGroup&) = delete;
        WriteGroup& operator=(const WriteGroup&) = delete;

    private:
        PersistentStore& _store;
        int _exceptionsAtStart;
    };

    // Opens (or creates) kFileName inside directory, creating the directory if it is missing.
    static std::unique_ptr<PersistentStore> Open(const std::filesystem::path& directory);
    // Opens (or creates) the store at an explicit file path; its directory must exist.
    static std::unique_ptr<PersistentStore> OpenFile(const std::filesystem::path& file);

    ~PersistentStore();
    PersistentStore(PersistentStore&&) noexcept;
    PersistentStore& operator=(PersistentStore&&) noexcept;
    PersistentStore(const PersistentStore&) = delete;
    PersistentStore& operator=(const PersistentStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Replaces any earlier value of the key, whatever its type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    // For messages: the value as the file holds it ("the whole number -1", "text 'abc'"), or
    // "nothing" when the key is absent.
    std::string Describe(std::string_view key) const;
    // Logs a warning about the value under key once, and again only after the key is set or
    // deleted: for readers with their own idea of a sound value (a level number, a balance) that
    // read it every frame.
    void WarnAbout(std::string_view key, std::string_view message) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes anything a failed write left in memory, then moves everything committed into the main
    // file and syncs it.
    void Save();

    // Empty while everything set has reached the file; otherwise why the last write failed, in words
    // for the player ("the disk is full"). Cleared by the next write that succeeds.
    const std::string& WriteFailure() const { return _writeFailure; }
    // True while a change is held in memory only (a failed write, or an open WriteGroup).
    bool HasUnsavedChanges() const { return _clearAll || !_dirty.empty(); }

    const std::filesystem::path& FilePath() const { return _file; }

    // Changes with every set or delete through this store and is never the same for two
    // stores of one process, so a value read once can be kept until its Version() moves.
    std::uint64_t Version() const { return _version; }

    // Every key with its value, as reads see them: what a tool copies to carry a save elsewhere.
    const std::map<std::string, StoredValue, std::less<>>& Values() const { return _values; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    PersistentStore(std::filesystem::path file, FileLock lock);
    void Changed();
    // Throws on any SQLite failure; OpenFile decides whether the failure means a corrupt file or
    // another save's log.
    static std::unique_ptr<PersistentStore> Connect(const std::filesystem::path& file, FileLock& lock);
    // Connects, moving a damaged file or a foreign log aside first when that is what stands in the way.
    static std::unique_ptr<PersistentStore> ConnectOrRepair(const std::filesystem::path& file,
                                                            FileLock& lock);
    Statement Prepare(const char* sql) const;
    void LoadAll();

    // The value read as T, or nothing (with a warning, once per key) when it cannot be one.
    template <class T>
    std::optional<T> Read(std::string_view key, std::string_view wanted,
                          std::optional<T> (*convert)(const StoredValue&)) const;
    void Set(std::string_view key, StoredValue value);
    void Forget(std::string_view key);
    // Writes every change held in memory in one transaction, unless a group is open.
    void Commit();
    bool TryCommit(std::string& failure);
    void Checkpoint();

    std::filesystem::path _file;
    FileLock _lock;      // "<file>.lock"
    FileLock _fileLock;  // the store file itself, so the lock holds whatever happens to the lock's name
    std::int32_t _id = 0;
    std::uint64_t _version;
    // Declared before the statements so that it outlives them.
    Database _db;
    Statement _begin;
    Statement _commit;
    Statement _rollback;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;
    Statement _checkpoint;
    Statement _stamp;  // writes the store's id into the transaction

    std::map<std::string, StoredValue, std::less<>> _values;
    // Keys changed in memory and not yet committed; a key missing from _values is to be deleted.
    std::set<std::string, std::less<>> _dirty;
    bool _clearAll = false;
    int _openGroups = 0;
    bool _checkpointWanted = false;
    // What memory held when the outermost group began.
    struct Snapshot {
        std::map<std::string, StoredValue, std::less<>> values;
        std::set<std::string, std::less<>> dirty;
        bool clearAll = false;
    };
    Snapshot _groupStart;
    std::string _writeFailure;
    // Keys already warned about, by the store's own reads and by WarnAbout; forgotten when the key changes.
    mutable std::set<std::string, std::less<>> _warned;
    mutable std::set<std::string, std::less<>> _readerWarned;
};

}  // namespace engine
