#include "src/core/AssetSingleton.h"

namespace Brimvale {

std::string AssetTypeFullName(const std::type_info& type) {
    // Built by appending rather than replacing in place: gcc 12's -Wrestrict misreads an
    // in-place replace of "::" by "." at -O2 and above.
    const std::string name = engine::TypeName(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name.compare(at, 2, "::") == 0) {
            dotted += '.';
            ++at;
        } else {
            dotted += name[at];
        }
    }
    return dotted;
}

}  // namespace Brimvale
