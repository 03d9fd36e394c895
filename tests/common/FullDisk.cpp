#include "tests/common/FullDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>

namespace testing_support {
namespace {

std::atomic<bool> full{false};
sqlite3_vfs* real = nullptr;
sqlite3_vfs wrapper{};

// Each file keeps the real VFS's state and methods; only xWrite and xShmMap are swapped, in a copy
// of the real method table per table seen.
std::mutex tablesMutex;
std::map<const sqlite3_io_methods*, sqlite3_io_methods> tables;
std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> originals;

const sqlite3_io_methods& Original(sqlite3_file* file) {
    std::lock_guard lock(tablesMutex);
    return *originals.at(file->pMethods);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (full) return SQLITE_FULL;
    return Original(file).xWrite(file, data, amount, offset);
}

// Growing the shared-memory index fails as SQLite's own code sees it on a full disk: an I/O error
// with errno ENOSPC, after the index file itself was made.
int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** mapped) {
    if (!full || !extend) return Original(file).xShmMap(file, page, pageSize, extend, mapped);
    const int rc = Original(file).xShmMap(file, page, pageSize, 0, mapped);
    if (rc != SQLITE_OK || *mapped != nullptr) return rc;
    errno = ENOSPC;
    return SQLITE_IOERR_SHMSIZE;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const int rc = real->xOpen(real, name, file, flags, outFlags);
    if (rc != SQLITE_OK || file->pMethods == nullptr) return rc;
    std::lock_guard lock(tablesMutex);
    const sqlite3_io_methods* original = file->pMethods;
    auto [at, inserted] = tables.try_emplace(original, *original);
    if (inserted) {
        at->second.xWrite = &Write;
        if (at->second.iVersion >= 2 && at->second.xShmMap != nullptr) at->second.xShmMap = &ShmMap;
        originals[&at->second] = original;
    }
    file->pMethods = &at->second;
    return rc;
}

// The wrapper stays registered and the default for the process's life: files opened through it
// may outlive any FullDisk.
void Install() {
    if (real != nullptr) return;
    real = sqlite3_vfs_find(nullptr);
    wrapper = *real;
    wrapper.zName = "brimvale-full-disk";
    wrapper.pNext = nullptr;
    wrapper.xOpen = &Open;
    sqlite3_vfs_register(&wrapper, 1);
}

}  // namespace

FullDisk::FullDisk() {
    Install();
}

FullDisk::~FullDisk() {
    Free();
}

void FullDisk::Fill() {
    full = true;
}

void FullDisk::Free() {
    full = false;
}

}  // namespace testing_support
