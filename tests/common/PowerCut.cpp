#include "tests/common/PowerCut.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

struct Disk {
    bool live = false;  // a PowerCut exists
    bool cut = false;
    int syncs = 0;
    int operations = 0;
    int cutAtSync = 0;
    int cutAtOperation = 0;
    std::function<void()> onCommitDurable;
    std::map<std::string, std::string> durable;  // what each file held at its last sync
    std::map<sqlite3_file*, std::string> paths;
    std::map<sqlite3_file*, bool> commitWritten;  // a log holds a commit frame not yet synced
};

Disk disk;
sqlite3_vfs* real = nullptr;
sqlite3_vfs wrapper{};
std::map<const sqlite3_io_methods*, sqlite3_io_methods> tables;
std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> originals;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const sqlite3_io_methods& Original(sqlite3_file* file) {
    return *originals.at(file->pMethods);
}

// Counts an operation; true when the power fails instead of it.
bool PowerFails(bool sync) {
    if (disk.cut) return true;
    ++disk.operations;
    if (disk.operations == disk.cutAtOperation || (sync && disk.syncs + 1 == disk.cutAtSync)) disk.cut = true;
    return disk.cut;
}

// SQLite writes each log frame's 24-byte header on its own; bytes 4 to 7 hold, for the frame that
// ends a transaction, the database's size after it, and 0 otherwise.
bool EndsATransaction(const void* data, int amount) {
    constexpr int kFrameHeader = 24;
    if (amount != kFrameHeader) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    return (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (disk.live && PowerFails(false)) return SQLITE_IOERR_WRITE;
    const int rc = Original(file).xWrite(file, data, amount, offset);
    if (rc == SQLITE_OK && disk.live && EndsATransaction(data, amount)) {
        if (const auto path = disk.paths.find(file);
            path != disk.paths.end() && path->second.ends_with("-wal"))
            disk.commitWritten[file] = true;
    }
    return rc;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (disk.live && disk.cut) return SQLITE_IOERR_TRUNCATE;
    return Original(file).xTruncate(file, size);
}

int Sync(sqlite3_file* file, int flags) {
    if (!disk.live) return Original(file).xSync(file, flags);
    if (PowerFails(true)) return SQLITE_IOERR_FSYNC;
    const int rc = Original(file).xSync(file, flags);
    if (rc != SQLITE_OK) return rc;
    ++disk.syncs;
    if (const auto path = disk.paths.find(file); path != disk.paths.end())
        disk.durable[path->second] = Contents(path->second);
    if (const auto written = disk.commitWritten.find(file);
        written != disk.commitWritten.end() && written->second) {
        written->second = false;
        if (disk.onCommitDurable) disk.onCommitDurable();
    }
    return rc;
}

int Close(sqlite3_file* file) {
    disk.paths.erase(file);
    disk.commitWritten.erase(file);
    return Original(file).xClose(file);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // What a file already holds when first seen is on the disk, synced or not long ago.
    if (disk.live && name != nullptr && !disk.durable.contains(name)) disk.durable[name] = Contents(name);
    const int rc = real->xOpen(real, name, file, flags, outFlags);
    if (rc != SQLITE_OK || file->pMethods == nullptr) return rc;
    const sqlite3_io_methods* original = file->pMethods;
    auto [at, inserted] = tables.try_emplace(original, *original);
    if (inserted) {
        at->second.xWrite = &Write;
        at->second.xTruncate = &Truncate;
        at->second.xSync = &Sync;
        at->second.xClose = &Close;
        originals[&at->second] = original;
    }
    file->pMethods = &at->second;
    if (disk.live && name != nullptr) disk.paths[file] = name;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    if (disk.live && disk.cut) return SQLITE_IOERR_DELETE;
    disk.durable.erase(name);
    return real->xDelete(real, name, syncDirectory);
}

void Install() {
    if (real != nullptr) return;
    real = sqlite3_vfs_find(nullptr);
    wrapper = *real;
    wrapper.zName = "brimvale-power-cut";
    wrapper.pNext = nullptr;
    wrapper.xOpen = &Open;
    wrapper.xDelete = &Delete;
    sqlite3_vfs_register(&wrapper, 1);
}

}  // namespace

PowerCut::PowerCut() {
    Install();
    disk = Disk{};
    disk.live = true;
}

PowerCut::~PowerCut() {
    disk = Disk{};
}

void PowerCut::CutAtSync(int n) {
    disk.cutAtSync = disk.syncs + n;
}

void PowerCut::CutAtOperation(int n) {
    disk.cutAtOperation = disk.operations + n;
}

void PowerCut::Cut() {
    disk.cut = true;
}

bool PowerCut::IsCut() const {
    return disk.cut;
}

int PowerCut::Syncs() const {
    return disk.syncs;
}

int PowerCut::Operations() const {
    return disk.operations;
}

void PowerCut::OnCommitDurable(std::function<void()> listener) {
    disk.onCommitDurable = std::move(listener);
}

void PowerCut::Reboot() {
    for (const auto& [path, contents] : disk.durable) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
        std::error_code ignored;
        if (path.ends_with("-wal")) fs::remove(path.substr(0, path.size() - 4) + "-shm", ignored);
    }
    auto onCommitDurable = std::move(disk.onCommitDurable);
    disk = Disk{};
    disk.live = true;
    disk.onCommitDurable = std::move(onCommitDurable);
}

}  // namespace testing_support
