#pragma once
// ValidationContext: what a data asset's or a component's own checks see once content is
// loaded — the database to look other assets up in, and a way to report a fault at a
// pointer relative to the thing being checked. The fault lands in the load report with the
// file and full JSON pointer like every other content error.

#include <string>
#include <string_view>

namespace engine {

class AssetDatabase;
class LoadReport;

class ValidationContext {
public:
    ValidationContext(const AssetDatabase& database, LoadReport& report, std::string file,
                      std::string pointer);

    const AssetDatabase& Database() const { return _database; }
    // `pointer` is relative to the checked value ("/ingredients/0"); "" means the value itself.
    void Error(std::string_view pointer, std::string message);

private:
    const AssetDatabase& _database;
    LoadReport& _report;
    std::string _file;
    std::string _pointer;
};

}  // namespace engine
