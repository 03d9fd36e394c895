#include "src/core/AssetSingleton.h"

namespace Brimvale {

std::string AssetTypeFullName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

}  // namespace Brimvale
