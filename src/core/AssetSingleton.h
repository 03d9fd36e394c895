#pragma once
// AssetSingleton<T>: a data asset of which exactly one exists in the game's content
// (configuration, the audio table). Loaded from the content on first request; the first
// one wins when there are several, with an error, and none yields null with an error.

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Brimvale {

// The type name as the content tools spell it: namespaces joined with dots.
std::string AssetTypeFullName(const std::type_info& type);

template <class T>
class AssetSingleton : public engine::DataAsset {
public:
    static const T* Instance() {
        if (_instance && _generation == engine::Resources::Generation()) return _instance;
        _instance = nullptr;
        _generation = engine::Resources::Generation();
        const auto all = engine::Resources::FindAll<T>();
        if (all.empty()) {
            engine::Log::Error("Something is wrong. Can't find the object - " + AssetTypeFullName(typeid(T)) +
                               ". Make sure it's on the Resources folder.");
            return nullptr;
        }
        _instance = all.front();
        if (all.size() > 1)
            engine::Log::Error("You have more than 1 object of type - " + AssetTypeFullName(typeid(T)) +
                               ". Choosing first.");
        return _instance;
    }

private:
    static inline const T* _instance = nullptr;
    static inline std::uint64_t _generation = 0;
};

}  // namespace Brimvale
