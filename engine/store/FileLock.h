#pragma once
// FileLock: an exclusive lock on one file, held for the lock's life, so that only one game at a
// time saves into a folder. The lock belongs to the open file, not to its name: deleting or
// renaming the file while it is held changes nothing for a second game that opens the same file.
// The kernel releases it however the process ends, so a killed game never leaves a save locked.
// Needs POSIX flock (Emscripten's is a stub that always succeeds: a browser tab has its own save).

#include <filesystem>
#include <stdexcept>

namespace engine {

// Another game (or another store in this one) already holds the lock.
class SaveInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileLock {
public:
    FileLock() = default;
    // Opens (creating it if missing, never through a symbolic link) and locks the file. Throws
    // SaveInUse, naming folder, when someone else holds it, and std::runtime_error naming the file
    // when it cannot be opened.
    FileLock(const std::filesystem::path& file, const std::filesystem::path& folder);
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int _fd = -1;
};

}  // namespace engine
