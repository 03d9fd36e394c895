#pragma once
// TempStore: a fresh save in a temporary folder, bound as the game's save while it lives.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/store/PlayerPrefs.h"

namespace testing_support {

class TempStore {
public:
    TempStore();
    ~TempStore();
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    engine::PersistentStore& store() { return *_store; }
    // Closes the store and opens it again from its files, as the next start of the game would;
    // whileClosed runs in between (where a power-cut test reboots its disk).
    void Reopen(const std::function<void()>& whileClosed = {});
    const std::filesystem::path& directory() const { return _dir; }

private:
    std::filesystem::path _dir;
    std::unique_ptr<engine::PersistentStore> _store;
    std::unique_ptr<engine::PlayerPrefs::Binding> _binding;
};

}  // namespace testing_support
