#pragma once
// SaveSnapshot: every value of a save as data — taken from one store, written into another
// and kept as one line of JSON — so the lab can carry a player's save from the end of one
// level to the start of the next and keep it on disk between runs. Values keep their type:
// a whole number stays an int, a balance a float, the board and the tutorials text. The
// game writes nothing else; a NULL or a blob in a store is refused when it is taken.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/StoredValue.h"

namespace engine {
class PersistentStore;
}

namespace Brimvale {

class SaveSnapshot {
public:
    // Throws std::runtime_error naming the key of a value the game cannot have written.
    static SaveSnapshot Capture(const engine::PersistentStore& store);
    // Throws std::runtime_error saying what is wrong and where, for text that is not a
    // snapshot ToJson wrote.
    static SaveSnapshot FromJson(std::string_view text);

    // Sets every value in the store, over whatever it holds under the same keys.
    void WriteInto(engine::PersistentStore& store) const;
    std::string ToJson() const;

    bool Empty() const { return _values.empty(); }
    std::optional<float> Float(std::string_view key) const;
    std::optional<int> Int(std::string_view key) const;
    std::optional<std::string> String(std::string_view key) const;

    friend bool operator==(const SaveSnapshot&, const SaveSnapshot&) = default;

private:
    std::map<std::string, engine::StoredValue, std::less<>> _values;
};

}  // namespace Brimvale
