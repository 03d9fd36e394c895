#pragma once
// Coding faults. A fault in content is found while it loads and reported by file and place
// before anything plays; what can still go wrong in play is a bug in the code: a condition
// that no content and no player can break. BRIMVALE_CHECK states one:
//   BRIMVALE_CHECK(mover, "guest '" + name + "' has no Mover");
// When the condition is false it throws CodingFault (a std::logic_error) whose message
// names the source file and line; the message is only built then. Nothing in the game
// catches it: it stops the game (the executable says where, keeps what the save holds and
// exits with status 3), whether an Update, an event handler or a routine raised it; so do
// the engine's argument checks (std::invalid_argument, std::out_of_range), logic errors too.

#include <stdexcept>
#include <string>

namespace engine {

class CodingFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void FailCheck(const char* file, int line, const std::string& message);

}  // namespace engine

#define BRIMVALE_CHECK(condition, message)                                  \
    do {                                                                    \
        if (!(condition)) ::engine::FailCheck(__FILE__, __LINE__, message); \
    } while (false)
