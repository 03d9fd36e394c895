/*
 * Loads the boot folder into a database of its own and builds the boot screen from its template.
 * Types are registered on construction, so Load can follow at once; Build needs a successful Load.
 */
#include "src/boot/BootScene.h"

#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "src/boot/GameContent.h"

namespace Brimvale {

BootScene::BootScene() {
    RegisterGameTypes(_content);
}

engine::LoadReport BootScene::Load(const std::filesystem::path& contentDir) {
    return _content.LoadDirectory(contentDir / kFolder);
}

void BootScene::Build(engine::Scene& scene) const {
    engine::GameObject* boot = _content.Template(kTemplate);
    if (!boot) throw std::runtime_error(std::string("the content has no template '") + kTemplate + "'");
    scene.Instantiate(*boot);
}

}  // namespace Brimvale
