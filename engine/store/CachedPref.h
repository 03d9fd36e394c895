#pragma once
// CachedPref: an int saved value that is read all the time (a settings switch asked on
// every sound) without asking the store each time. It keeps what it read together with the
// bound store's Version() and reads again only once that has moved: after any set or delete
// through the store, or when another store is bound. Needs PlayerPrefs. Main thread only.

#include <cstdint>
#include <string>

namespace engine {

class CachedPref {
public:
    CachedPref(std::string key, int defaultValue) : _key(std::move(key)), _default(defaultValue) {}

    int Get();

private:
    std::string _key;
    int _default;
    int _value = 0;
    std::uint64_t _version = 0;  // no store has version 0
};

}  // namespace engine
