#pragma once
// Resources: the content the running game was built with, reachable without a reference
// (asset singletons load "all assets of a type" from it). The executable binds the
// database it loaded for the whole run; tests bind their own with a Resources::Binding.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/assets/AssetDatabase.h"

namespace engine {

class Resources {
public:
    class Binding {
    public:
        explicit Binding(AssetDatabase& database);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        AssetDatabase* _previous;
    };

    static bool IsBound();
    // Throws when nothing is bound: content was asked for before start-up.
    static AssetDatabase& Database();
    // Changes whenever a different database is bound, so caches of its assets can tell
    // that what they hold belongs to a database that may be gone.
    static std::uint64_t Generation();

    template <class T>
    static std::vector<const T*> FindAll() {
        return IsBound() ? Database().FindAll<T>() : std::vector<const T*>{};
    }
};

}  // namespace engine
