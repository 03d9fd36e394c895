#include "tests/common/FullDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <map>
#include <mutex>

namespace testing_support {
namespace {

std::atomic<bool> full{false};
sqlite3_vfs* real = nullptr;
sqlite3_vfs wrapper{};

// Each file keeps the real VFS's state and methods; only xWrite is swapped, in a copy of the real
// method table per table seen.
std::mutex tablesMutex;
std::map<const sqlite3_io_methods*, sqlite3_io_methods> tables;
std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> originals;

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (full) return SQLITE_FULL;
    const sqlite3_io_methods* original = nullptr;
    {
        std::lock_guard lock(tablesMutex);
        original = originals.at(file->pMethods);
    }
    return original->xWrite(file, data, amount, offset);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const int rc = real->xOpen(real, name, file, flags, outFlags);
    if (rc != SQLITE_OK || file->pMethods == nullptr) return rc;
    std::lock_guard lock(tablesMutex);
    const sqlite3_io_methods* original = file->pMethods;
    auto [at, inserted] = tables.try_emplace(original, *original);
    if (inserted) {
        at->second.xWrite = &Write;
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
