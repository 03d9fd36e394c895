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
    engine::LoadReport report = _content.LoadDirectory(contentDir / kFolder);
    // A folder that is no content (--content /) may well have a boot/ of its own, holding no boot screen.
    if (report.Ok() && !_content.Template(kTemplate))
        report.Add((contentDir / (std::string(kTemplate) + ".json")).generic_string(), "",
                   std::string("missing: the boot screen starts from the template '") + kTemplate + "'");
    return report;
}

void BootScene::Build(engine::Scene& scene) const {
    engine::GameObject* boot = _content.Template(kTemplate);
    if (!boot) throw std::runtime_error(std::string("the content has no template '") + kTemplate + "'");
    scene.Instantiate(*boot);
}

}  // namespace Brimvale
