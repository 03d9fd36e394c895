#pragma once
// VfsShim: a thin SQLite VFS in front of whatever VFS is the default when it is made, for tests
// whose disk misbehaves (fills up, loses power). Every file opened through it is wrapped: each
// call goes to the shim's hook of that name, which by default hands it on to the file below, so
// a test shim overrides only what it changes and shims stack (one made later sits in front of an
// earlier one). A shim is registered as the default VFS for the rest of the process, as files
// opened through it may outlive the test that made it: make it static, once.

#include <sqlite3.h>

#include <string>

namespace testing_support {

class VfsShim {
public:
    explicit VfsShim(const char* name);
    virtual ~VfsShim() = default;
    VfsShim(const VfsShim&) = delete;
    VfsShim& operator=(const VfsShim&) = delete;

    // The hooks: `file` is the file below, `path` the name it was opened with ("" for a temporary
    // file). Each returns an SQLite result code, as the VFS method of that name does.
    virtual void Opening(const std::string& path) { (void)path; }
    virtual void Closing(sqlite3_file* file, const std::string& path) {
        (void)file;
        (void)path;
    }
    virtual int Write(sqlite3_file* file, const std::string& path, const void* data, int amount,
                      sqlite3_int64 offset) {
        (void)path;
        return file->pMethods->xWrite(file, data, amount, offset);
    }
    virtual int Truncate(sqlite3_file* file, const std::string& path, sqlite3_int64 size) {
        (void)path;
        return file->pMethods->xTruncate(file, size);
    }
    virtual int Sync(sqlite3_file* file, const std::string& path, int flags) {
        (void)path;
        return file->pMethods->xSync(file, flags);
    }
    virtual int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** mapped) {
        return file->pMethods->xShmMap(file, page, pageSize, extend, mapped);
    }
    virtual int Delete(const char* path, int syncDirectory) {
        return _below->xDelete(_below, path, syncDirectory);
    }

private:
    friend struct VfsShimMethods;
    struct File;
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags);
    static int Remove(sqlite3_vfs* vfs, const char* name, int syncDirectory);

    sqlite3_vfs* _below;
    sqlite3_vfs _vfs{};
    std::string _name;
};

}  // namespace testing_support
