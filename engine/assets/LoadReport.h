#pragma once
// LoadReport: every fault found while loading content, one per line, so a designer fixes
// all of them in one go instead of one per run. A line reads
//   <file>: <JSON pointer>: <what is wrong>
// e.g. "content/levels/level_03.json: /objects/4/components/ProductMachine/ProductMachineOptions: no asset
// 'machines/honey'". The pointer is empty when the fault is about the whole file (invalid JSON). The game
// prints the lines and exits with ExitCodeForContentErrors before touching the save.

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

inline constexpr int ExitCodeForContentErrors = 2;

struct ContentError {
    std::string file;
    std::string pointer;
    std::string message;

    std::string Line() const;
};

class LoadReport {
public:
    std::vector<ContentError> errors;

    bool Ok() const { return errors.empty(); }
    void Add(std::string file, std::string pointer, std::string message);
    std::vector<std::string> Lines() const;
};

// Prints each error line to `out`; returns ExitCodeForContentErrors when there were any, else 0.
int ReportContentErrors(const LoadReport& report, std::ostream& out);

}  // namespace engine
