#include "engine/core/Check.h"

#include <string_view>

namespace engine {

void FailCheck(const char* file, int line, const std::string& message) {
    // The build maps the tree's own path away; a compiler handed the path relative to the
    // build folder (ccache with a base_dir does that) leaves "../../" in front of it.
    std::string_view where(file);
    while (where.starts_with("../")) where.remove_prefix(3);
    throw CodingFault(std::string(where) + ":" + std::to_string(line) + ": " + message);
}

}  // namespace engine
