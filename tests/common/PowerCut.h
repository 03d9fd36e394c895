#pragma once
// PowerCut: a disk whose power fails, as SQLite's own crash tests simulate it. Creating the first
// puts a thin VFS in front of the default one (a VfsShim, registered for the rest of the process,
// inert while no PowerCut lives) that remembers what each file written through it held at its last sync.
// Writes reach the files at once, so everything reads as usual. When the power goes (at a chosen sync or
// write, or at Cut()) every write since a file's last sync is lost, and every later write, sync,
// truncation or deletion fails as on a dead disk. Reboot(), once the game has let go of its files,
// puts each back as the disk kept it — what it held when last synced, or when first opened if it
// never was — drops the shared-memory indexes (memory, lost with the power), and the disk works
// again, counting from zero.

#include <functional>

namespace testing_support {

class PowerCut {
public:
    PowerCut();
    ~PowerCut();
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    // The power fails instead of the n-th sync (1: the next), or of the n-th write or sync.
    void CutAtSync(int n);
    void CutAtOperation(int n);
    void Cut();
    bool IsCut() const;

    int Syncs() const;       // syncs that reached the disk since creation or the last reboot
    int Operations() const;  // writes and syncs tried since then
    // Called when a sync makes a commit durable (the first sync of a log after the frame that ends
    // a transaction was written to it), while the writer is still inside the commit.
    void OnCommitDurable(std::function<void()> listener);

    void Reboot();
};

}  // namespace testing_support
