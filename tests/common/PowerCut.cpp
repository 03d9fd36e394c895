/*
 * Copies each file's content aside whenever a sync succeeds, and puts those copies back at a
 * reboot, so that writes since then vanish. The shim's hooks and the PowerCut methods share one
 * global Disk: the hooks count operations, take the copies and refuse work once the cut flag is
 * set, while the methods choose the cut and reset the state. While no PowerCut lives, file
 * operations go straight to the VFS below.
 */
#include "tests/common/PowerCut.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "tests/common/VfsShim.h"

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
    std::set<sqlite3_file*> commitWritten;       // logs holding a commit frame not yet synced
};

Disk disk;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts an operation; true when the power fails instead of it.
bool PowerFails(bool sync) {
    if (disk.cut) return true;
    ++disk.operations;
    // syncs counts only finished syncs, hence the + 1: after 3 syncs CutAtSync(1) stores 4, and
    // the next sync matches. operations already counts this one. A cut point of 0 never matches,
    // as both counts are at least 1 here.
    if (disk.operations == disk.cutAtOperation || (sync && disk.syncs + 1 == disk.cutAtSync)) disk.cut = true;
    return disk.cut;
}

// SQLite writes each log frame's 24-byte header on its own; bytes 4 to 7 hold, for the frame that
// ends a transaction, the database's size after it, and 0 otherwise.
bool EndsATransaction(const std::string& path, const void* data, int amount) {
    constexpr int kFrameHeader = 24;
    // The log's own header is 32 bytes and a page at least 512, so the length is what tells a
    // frame header apart.
    if (amount != kFrameHeader || !path.ends_with("-wal")) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    return (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;
}

class PowerCutShim : public VfsShim {
public:
    PowerCutShim() : VfsShim("brimvale-power-cut") {}

    // What a file already holds when first seen is on the disk, synced or not long ago.
    void Opening(const std::string& path) override {
        // Only a file without a copy gets one: reading it again at a later opening would take
        // unsynced writes for durable. A file that does not exist yet reads as empty and comes
        // back empty.
        if (disk.live && !path.empty() && !disk.durable.contains(path)) disk.durable[path] = Contents(path);
    }
    void Closing(sqlite3_file* file, const std::string&) override { disk.commitWritten.erase(file); }
    int Write(sqlite3_file* file, const std::string& path, const void* data, int amount,
              sqlite3_int64 offset) override {
        if (disk.live && PowerFails(false)) return SQLITE_IOERR_WRITE;
        const int rc = VfsShim::Write(file, path, data, amount, offset);
        if (rc == SQLITE_OK && disk.live && EndsATransaction(path, data, amount))
            disk.commitWritten.insert(file);
        return rc;
    }
    int Truncate(sqlite3_file* file, const std::string& path, sqlite3_int64 size) override {
        if (disk.live && disk.cut) return SQLITE_IOERR_TRUNCATE;
        return VfsShim::Truncate(file, path, size);
    }
    int Sync(sqlite3_file* file, const std::string& path, int flags) override {
        if (!disk.live) return VfsShim::Sync(file, path, flags);
        if (PowerFails(true)) return SQLITE_IOERR_FSYNC;
        const int rc = VfsShim::Sync(file, path, flags);
        if (rc != SQLITE_OK) return rc;
        ++disk.syncs;
        if (!path.empty()) disk.durable[path] = Contents(path);
        // erase() clears the mark, so the listener runs once for the log until another commit
        // frame is written. The copy is taken first, so a Cut() from the listener keeps this
        // commit.
        if (disk.commitWritten.erase(file) > 0 && disk.onCommitDurable) disk.onCommitDurable();
        return rc;
    }
    int Delete(const char* path, int syncDirectory) override {
        if (disk.live && disk.cut) return SQLITE_IOERR_DELETE;
        // Without this, Reboot() would bring the deleted file back.
        if (disk.live) disk.durable.erase(path);
        return VfsShim::Delete(path, syncDirectory);
    }
};

}  // namespace

PowerCut::PowerCut() {
    static PowerCutShim shim;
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
    // The listener outlives the reboot; the copies and counters do not, and files are copied
    // afresh as they are opened again.
    auto onCommitDurable = std::move(disk.onCommitDurable);
    disk = Disk{};
    disk.live = true;
    disk.onCommitDurable = std::move(onCommitDurable);
}

}  // namespace testing_support
