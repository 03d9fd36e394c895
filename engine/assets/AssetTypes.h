#pragma once
// AssetTypes: the names content uses for data-asset types ("type": "RecipesSO") and how to
// make and fill each one. The game registers every concrete asset type once at start-up;
// abstract bases are not registered (their subtypes are).
//
//   types.Register<RecipesSO>("RecipesSO");

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

struct AssetType {
    std::string name;
    std::type_index type;
    std::unique_ptr<DataAsset> (*create)();
    void (*read)(DataAsset& asset, const Json& fields, ReadContext& context);
};

class AssetTypes : public TypeRegistry<AssetType> {
public:
    // A name or a type registered already is a coding fault (BRIMVALE_CHECK).
    template <class T>
    void Register(std::string name);
};

template <class T>
void AssetTypes::Register(std::string name) {
    static_assert(std::derived_from<T, DataAsset>, "asset types derive from engine::DataAsset");
    static_assert(std::is_default_constructible_v<T>, "the database makes assets before it fills them");
    Add(AssetType{std::move(name), typeid(T),
                  []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); },
                  [](DataAsset& asset, const Json& fields, ReadContext& context) {
                      ReadFields(fields, static_cast<T&>(asset), context);
                  }},
        "asset");
}

}  // namespace engine
