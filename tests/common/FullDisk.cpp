#include "tests/common/FullDisk.h"

#include <atomic>
#include <cerrno>

#include "tests/common/VfsShim.h"

namespace testing_support {
namespace {

std::atomic<bool> full{false};

class FullDiskShim : public VfsShim {
public:
    FullDiskShim() : VfsShim("brimvale-full-disk") {}

    int Write(sqlite3_file* file, const std::string& path, const void* data, int amount,
              sqlite3_int64 offset) override {
        if (full) return SQLITE_FULL;
        return VfsShim::Write(file, path, data, amount, offset);
    }
    // Growing the shared-memory index fails as SQLite's own code meets it on a full disk: an I/O
    // error with errno ENOSPC, after the index file itself was made.
    int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** mapped) override {
        if (!full || !extend) return VfsShim::ShmMap(file, page, pageSize, extend, mapped);
        const int rc = VfsShim::ShmMap(file, page, pageSize, 0, mapped);
        if (rc != SQLITE_OK || *mapped != nullptr) return rc;
        errno = ENOSPC;
        return SQLITE_IOERR_SHMSIZE;
    }
};

}  // namespace

FullDisk::FullDisk() {
    static FullDiskShim shim;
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
