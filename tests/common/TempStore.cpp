#include "tests/common/TempStore.h"

#include <atomic>
#include <unistd.h>

namespace testing_support {

TempStore::TempStore() {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("brimvale-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    store_ = engine::PersistentStore::Open(dir_);
    binding_ = std::make_unique<engine::PlayerPrefs::Binding>(*store_);
}

TempStore::~TempStore() {
    binding_.reset();
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

}  // namespace testing_support
