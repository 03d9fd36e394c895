#pragma once
// PersistentStore: the game's saved values (gold, level number, settings, board placement, tutorials)
// as int, float and string values under string keys, kept in one SQLite table.
//
// Needs: SQLite 3 and engine::Log.
//
// Durability: every Set/Delete is its own committed transaction in WAL mode with synchronous=NORMAL,
// so a process killed at any moment keeps everything written before the kill. Save() checkpoints the
// log into the main file with a full sync; call it at natural pauses (level end, app to background).
//
// Types: each key remembers the type it was last set with. Reading a key as another type returns the
// caller's default, exactly as a missing key would; HasKey still reports it as present.
//
// Failures: opening never fails silently; a directory or file that cannot be used throws
// std::runtime_error naming the path. A file SQLite reports as corrupt or not a database is moved
// aside as "<name>.corrupt-<unix time>" (with its -wal/-shm/-journal companions), logged as an error,
// and replaced by an empty store so the game starts from defaults. A file that opened fine is never
// moved or deleted. Failures after opening (disk full, ...) are logged with the key and SQLite's
// message; the call then does nothing and reads return the default.
//
// One thread at a time. A moved-from store may only be destroyed or assigned to.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PersistentStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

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
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Moves everything committed into the main file and syncs it.
    void Save();

    const std::filesystem::path& FilePath() const { return file_; }

    // Changes with every set or delete through this store and is never the same for two
    // stores of one process, so a value read once can be kept until its Version() moves.
    std::uint64_t Version() const { return version_; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    explicit PersistentStore(std::filesystem::path file);
    void Changed();
    // Throws on any SQLite failure; OpenFile decides whether the failure means a corrupt file.
    static std::unique_ptr<PersistentStore> Connect(const std::filesystem::path& file);
    Statement Prepare(const char* sql) const;

    std::filesystem::path file_;
    std::uint64_t version_;
    // Declared before the statements so that it outlives them.
    Database db_;
    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    Statement checkpoint_;
};

}  // namespace engine
