/*
 * Gives each store its own folder, named by process id and a counter, and ties the binding's life
 * to the store's.
 */
#include "tests/common/TempStore.h"

#include <unistd.h>
#include <atomic>

namespace testing_support {

TempStore::TempStore() {
    static std::atomic<int> counter{0};
    _dir = std::filesystem::temp_directory_path() /
           ("brimvale-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_dir);
    _store = engine::PersistentStore::Open(_dir);
    _binding = std::make_unique<engine::PlayerPrefs::Binding>(*_store);
}

void TempStore::Reopen(const std::function<void()>& whileClosed) {
    // The binding was made from a reference to the store, so it goes first.
    _binding.reset();
    _store.reset();
    if (whileClosed) whileClosed();
    _store = engine::PersistentStore::Open(_dir);
    _binding = std::make_unique<engine::PlayerPrefs::Binding>(*_store);
}

TempStore::~TempStore() {
    _binding.reset();
    _store.reset();
    // An error here must not throw out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
}

}  // namespace testing_support
