#pragma once
// CappedWarnings: the warnings about one value read from outside (a saved list, a file), of which
// there may be any number: the first few are logged as they come, the rest only counted, and
// the count is logged in one line when the CappedWarnings ends ("... and 999990 more about
// 'CompletedTutorials'"). Needs engine::Log. Main thread only.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class CappedWarnings {
public:
    static constexpr std::size_t kShown = 10;

    // about names the value in the closing count ("the saved tutorials").
    explicit CappedWarnings(std::string about, std::size_t shown = kShown);
    ~CappedWarnings();
    CappedWarnings(const CappedWarnings&) = delete;
    CappedWarnings& operator=(const CappedWarnings&) = delete;

    void Warn(std::string_view message);
    std::size_t Count() const { return _count; }

private:
    std::string _about;
    std::size_t _shown;
    std::size_t _count = 0;
};

}  // namespace engine
