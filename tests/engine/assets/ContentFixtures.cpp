/*
 * Registers the sample types under the names used in test content, and writes and removes the
 * folder that holds such content.
 */
#include "tests/engine/assets/ContentFixtures.h"

#include <unistd.h>
#include <atomic>
#include <fstream>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"

namespace engine::assets_test {

void RegisterTestTypes(AssetDatabase& database) {
    database.assetTypes().Register<IngredientSO>("IngredientSO");
    database.assetTypes().Register<RecipeSO>("RecipeSO");
    database.assetTypes().Register<TimerState>("TimerState");
    database.assetTypes().Register<IdleState>("IdleState");
    database.assetTypes().Register<LevelSO>("LevelSO");
    database.componentTypes().Register<Machine>("Machine");
    database.componentTypes().Register<ProductOrder>("ProductOrder");
    database.componentTypes().Register<Spawner>("Spawner");
    database.componentTypes().Register<Marker>("Marker");
}

TempContent::TempContent(const std::map<std::string, std::string>& files) {
    // The process id keeps test processes running at once apart, and the counter keeps folders
    // within one process apart.
    static std::atomic<int> counter{0};
    _root = std::filesystem::temp_directory_path() /
            ("brimvale-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so an old folder of this name could otherwise add stray files.
    std::filesystem::remove_all(_root);
    for (const auto& [relative, text] : files) {
        const std::filesystem::path path = _root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // With no files the loop creates nothing, and the root must still exist.
    std::filesystem::create_directories(_root);
}

TempContent::~TempContent() {
    // The overload taking an error code reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

}  // namespace engine::assets_test
