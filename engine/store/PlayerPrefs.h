#pragma once
// PlayerPrefs: the store the running game saves into, reachable from anywhere in game code
// (the saved-progress service is static by design). The executable binds the store it
// opened for the whole run; tests bind their own with a PlayerPrefs::Binding. Using it
// while nothing is bound is a programming error and throws, so a save is never dropped.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/store/PersistentStore.h"

namespace engine {

class PlayerPrefs {
public:
    // Binds a store for its lifetime and restores the previous binding afterwards.
    class Binding {
    public:
        explicit Binding(PersistentStore& store);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        PersistentStore* _previous;
    };

    // Everything saved while one lives is committed together, as one transaction of the bound store
    // (see PersistentStore::WriteGroup). Code that saves inside another's group simply joins it.
    class WriteGroup : public PersistentStore::WriteGroup {
    public:
        WriteGroup() : PersistentStore::WriteGroup(Store()) {}
    };

    static bool IsBound();
    static PersistentStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static std::string Describe(std::string_view key) { return Store().Describe(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }
};

}  // namespace engine
