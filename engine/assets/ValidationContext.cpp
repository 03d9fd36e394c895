/*
 * Joins the base pointer and the relative one by plain concatenation, so a base of "/a" and a
 * fault at "/b/0" are reported as "/a/b/0".
 */
#include "engine/assets/ValidationContext.h"

#include "engine/assets/LoadReport.h"

namespace engine {

ValidationContext::ValidationContext(const AssetDatabase& database, LoadReport& report, std::string file,
                                     std::string pointer)
    : _database(database), _report(report), _file(std::move(file)), _pointer(std::move(pointer)) {}

void ValidationContext::Error(std::string_view pointer, std::string message) {
    _report.Add(_file, _pointer + std::string(pointer), std::move(message));
}

}  // namespace engine
