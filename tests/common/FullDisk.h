#pragma once
// FullDisk: a disk that can fill up under SQLite. Creating the first puts a thin VFS in front of
// the default one (a VfsShim, for the rest of the process); files opened from then on write normally until
// Fill(), and then every write fails as on a full disk (SQLITE_FULL), and so does growing a
// shared-memory index (an I/O error with errno ENOSPC, as SQLite meets it), until Free() or the
// end of the FullDisk.

namespace testing_support {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill();
    void Free();
};

}  // namespace testing_support
