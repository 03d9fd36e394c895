/*
 * Puts a wrapper around each file SQLite opens, with a header of its own in front of the file of
 * the VFS below, both in the one block SQLite allocates. The constructor copies the default VFS
 * and replaces only opening and deleting; Open() builds the header and picks a method table, after
 * which SQLite's calls land in VfsShimMethods. Those find the shim and the file below through the
 * header, then go to a virtual hook or straight down. The shim must outlive its files, since each
 * keeps a pointer to it.
 */
#include "tests/common/VfsShim.h"

#include <cstddef>
#include <new>

namespace testing_support {

// What SQLite allocates for a file of the shim: this header, then the file below.
struct VfsShim::File {
    // Must stay the first member: SQLite passes a pointer to it, which Of() casts back to the
    // whole File.
    sqlite3_file base;  // its methods are the shim's
    VfsShim* shim;
    std::string path;
    sqlite3_file* below;
};

// The methods every wrapped file has: the shim's hooks, and plain hand-ons for the rest.
struct VfsShimMethods {
    // The file below starts past the header, aligned as any allocation is.
    static constexpr std::size_t kHeader = (sizeof(VfsShim::File) + 15) / 16 * 16;

    static VfsShim::File& Of(sqlite3_file* file) { return *reinterpret_cast<VfsShim::File*>(file); }
    static sqlite3_file* Below(sqlite3_file* file) { return Of(file).below; }

    // SQLite frees the block as plain bytes, so the string that Open() constructed in it is
    // destroyed here by hand. The hook runs while the file below is still open.
    static int Close(sqlite3_file* file) {
        VfsShim::File& shimmed = Of(file);
        shimmed.shim->Closing(shimmed.below, shimmed.path);
        const int rc =
            shimmed.below->pMethods != nullptr ? shimmed.below->pMethods->xClose(shimmed.below) : SQLITE_OK;
        shimmed.path.~basic_string();
        return rc;
    }
    static int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
        return Below(file)->pMethods->xRead(Below(file), data, amount, offset);
    }
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        return Of(file).shim->Write(Below(file), Of(file).path, data, amount, offset);
    }
    static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
        return Of(file).shim->Truncate(Below(file), Of(file).path, size);
    }
    static int Sync(sqlite3_file* file, int flags) {
        return Of(file).shim->Sync(Below(file), Of(file).path, flags);
    }
    static int FileSize(sqlite3_file* file, sqlite3_int64* size) {
        return Below(file)->pMethods->xFileSize(Below(file), size);
    }
    static int Lock(sqlite3_file* file, int level) {
        return Below(file)->pMethods->xLock(Below(file), level);
    }
    static int Unlock(sqlite3_file* file, int level) {
        return Below(file)->pMethods->xUnlock(Below(file), level);
    }
    static int CheckReservedLock(sqlite3_file* file, int* out) {
        return Below(file)->pMethods->xCheckReservedLock(Below(file), out);
    }
    static int FileControl(sqlite3_file* file, int op, void* arg) {
        return Below(file)->pMethods->xFileControl(Below(file), op, arg);
    }
    static int SectorSize(sqlite3_file* file) { return Below(file)->pMethods->xSectorSize(Below(file)); }
    static int DeviceCharacteristics(sqlite3_file* file) {
        return Below(file)->pMethods->xDeviceCharacteristics(Below(file));
    }
    static int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** mapped) {
        return Of(file).shim->ShmMap(Below(file), page, pageSize, extend, mapped);
    }
    static int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
        return Below(file)->pMethods->xShmLock(Below(file), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* file) { Below(file)->pMethods->xShmBarrier(Below(file)); }
    static int ShmUnmap(sqlite3_file* file, int deleteFlag) {
        return Below(file)->pMethods->xShmUnmap(Below(file), deleteFlag);
    }
    static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
        return Below(file)->pMethods->xFetch(Below(file), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* data) {
        return Below(file)->pMethods->xUnfetch(Below(file), offset, data);
    }

    // A table of the version the file below has: SQLite asks for shared memory and memory maps only
    // where the table says it may.
    static const sqlite3_io_methods* Table(int version) {
        // One set serves every shim, because the methods reach theirs through the file.
        static const sqlite3_io_methods tables[3] = {
            {1, &Close, &Read, &Write, &Truncate, &Sync, &FileSize, &Lock, &Unlock, &CheckReservedLock,
             &FileControl, &SectorSize, &DeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr,
             nullptr},
            {2, &Close, &Read, &Write, &Truncate, &Sync, &FileSize, &Lock, &Unlock, &CheckReservedLock,
             &FileControl, &SectorSize, &DeviceCharacteristics, &ShmMap, &ShmLock, &ShmBarrier, &ShmUnmap,
             nullptr, nullptr},
            {3, &Close, &Read, &Write, &Truncate, &Sync, &FileSize, &Lock, &Unlock, &CheckReservedLock,
             &FileControl, &SectorSize, &DeviceCharacteristics, &ShmMap, &ShmLock, &ShmBarrier, &ShmUnmap,
             &Fetch, &Unfetch},
        };
        // Versions above 3 get the third table, the newest one written here.
        return &tables[version <= 1 ? 0 : version == 2 ? 1 : 2];
    }
};

VfsShim::VfsShim(const char* name) : _below(sqlite3_vfs_find(nullptr)), _name(name) {
    // Methods not replaced further down stay those of the VFS below.
    _vfs = *_below;
    _vfs.zName = _name.c_str();
    _vfs.pNext = nullptr;
    // Room for both parts: a File of 56 bytes, say, is rounded up to a header of 64, and the file
    // below follows it.
    _vfs.szOsFile = static_cast<int>(VfsShimMethods::kHeader) + _below->szOsFile;
    // How the static Open() and Remove() get back to this object.
    _vfs.pAppData = this;
    _vfs.xOpen = &VfsShim::Open;
    _vfs.xDelete = &VfsShim::Remove;
    sqlite3_vfs_register(&_vfs, 1);
}

int VfsShim::Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    VfsShim& shim = *static_cast<VfsShim*>(vfs->pAppData);
    auto& shimmed = *reinterpret_cast<File*>(file);
    shimmed.shim = &shim;
    shimmed.below = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + VfsShimMethods::kHeader);
    // The block is raw memory, so the string is constructed in place; assigning to it would read
    // bytes that are not yet a string. A temporary file has no name and gets an empty path.
    new (&shimmed.path) std::string(name != nullptr ? name : "");
    // Before the real open, so a hook can still see what the path held until now.
    shim.Opening(shimmed.path);
    const int rc = shim._below->xOpen(shim._below, name, shimmed.below, flags, outFlags);
    // SQLite closes a file whose open failed only when it was left with methods.
    if (shimmed.below->pMethods == nullptr) {
        // No Close() will follow, so the string ends here.
        shimmed.path.~basic_string();
        file->pMethods = nullptr;
        return rc;
    }
    // Also reached when the open failed but left methods: SQLite then calls Close(), which needs
    // the shim's table to clean up.
    file->pMethods = VfsShimMethods::Table(shimmed.below->pMethods->iVersion);
    return rc;
}

int VfsShim::Remove(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    return static_cast<VfsShim*>(vfs->pAppData)->Delete(name, syncDirectory);
}

}  // namespace testing_support
