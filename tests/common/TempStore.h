#pragma once
// TempStore: a fresh save in a temporary folder, bound as the game's save while it lives.

#include <filesystem>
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

    engine::PersistentStore& store() { return *store_; }
    const std::filesystem::path& directory() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::PersistentStore> store_;
    std::unique_ptr<engine::PlayerPrefs::Binding> binding_;
};

}  // namespace testing_support
