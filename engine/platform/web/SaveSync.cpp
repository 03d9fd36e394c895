// SaveSync: the web build keeps the save folder on IDBFS, a file system in memory that the
// browser's IndexedDB backs up only when asked. Every committed transaction of any SQLite
// connection asks for a backup as soon as the commit has finished (the next turn of the
// page's event loop), so a closed tab or a reload loses nothing already saved. The page
// mounts the folder and loads it before main runs, and backs it up again when hidden
// (app/web/brimvale-pre.js).
#include <emscripten.h>
#include <sqlite3.h>

namespace {

EM_JS(void, BackUpSaves, (), {
    // One backup at a time; commits during one ask for another when it is done.
    if (Module.brimvaleSyncing) {
        Module.brimvaleSyncAgain = true;
        return;
    }
    Module.brimvaleSyncing = true;
    FS.syncfs(
        false, function(error) {
            Module.brimvaleSyncing = false;
            if (error) console.error("brimvale: saving to IndexedDB failed: " + error);
            if (Module.brimvaleSyncAgain) {
                Module.brimvaleSyncAgain = false;
                _brimvale_back_up_saves();
            } else if (Module.onSavesBackedUp) {
                Module.onSavesBackedUp();
            }
        });
});

void BackUpLater(void*) {
    BackUpSaves();
}

int OnCommit(void*) {
    emscripten_async_call(BackUpLater, nullptr, 0);
    return 0;  // never vetoes the commit
}

int WatchCommits(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(db, OnCommit, nullptr);
    return SQLITE_OK;
}

// Every connection opened from now on reports its commits.
const int kWatching = sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchCommits));

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void brimvale_back_up_saves() {
    BackUpSaves();
}
