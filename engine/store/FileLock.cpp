/*
 * Takes a non-blocking exclusive flock on a file and ties it to one descriptor, where -1 means
 * nothing is held; moving passes the descriptor on, and closing it releases the lock.
 */
#include "engine/store/FileLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

FileLock::FileLock(const std::filesystem::path& file, const std::filesystem::path& folder) {
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the
    // lock on.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (_fd < 0) {
        throw std::runtime_error(fmt::format("PersistentStore: cannot open '{}' to lock it: {}",
                                             file.string(), std::strerror(errno)));
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(_fd);
        _fd = -1;
        if (error == EWOULDBLOCK)
            throw SaveInUse(
                fmt::format("another game is already running on the save folder '{}'", folder.string()));
        throw std::runtime_error(
            fmt::format("PersistentStore: cannot lock '{}': {}", file.string(), std::strerror(error)));
    }
}

FileLock::~FileLock() {
    if (_fd >= 0) ::close(_fd);
}

FileLock::FileLock(FileLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // Releases the lock held so far; overwriting the descriptor would leak it, still locked.
        if (_fd >= 0) ::close(_fd);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

}  // namespace engine
