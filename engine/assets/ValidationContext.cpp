#include "engine/assets/ValidationContext.h"

#include "engine/assets/LoadReport.h"

namespace engine {

ValidationContext::ValidationContext(const AssetDatabase& database, LoadReport& report, std::string file,
                                     std::string pointer)
    : database_(database), report_(report), file_(std::move(file)), pointer_(std::move(pointer)) {}

void ValidationContext::Error(std::string_view pointer, std::string message) {
    report_.Add(file_, pointer_ + std::string(pointer), std::move(message));
}

}  // namespace engine
