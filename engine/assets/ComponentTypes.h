#pragma once
// ComponentTypes: the names templates use for component types ("components": {"Mover": {}})
// and how to add and fill each one. A component lists its authored fields with a static
// Describe (engine/assets/Fields.h); one without has no fields. A component may also have
// `void Validate(ValidationContext&) const`, run once all content is loaded.
//
//   types.Register<ProductMachine>("ProductMachine");

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// clang-format 14 lays requires-expressions and -clauses out badly.
// clang-format off
template <class T>
concept SelfValidating = requires(const T& t, ValidationContext& context) { t.Validate(context); };
// clang-format on

struct ComponentType {
    std::string name;
    std::type_index type;
    Component& (*add)(GameObject& object);
    void (*read)(Component& component, const Json& fields, ReadContext& context);
    void (*validate)(const Component& component, ValidationContext& context);  // may be null
};

class ComponentTypes : public TypeRegistry<ComponentType> {
public:
    // A name or a type registered already is a coding fault (BRIMVALE_CHECK).
    template <class T>
    void Register(std::string name);
};

template <class T>
void ComponentTypes::Register(std::string name) {
    static_assert(std::derived_from<T, Component>, "component types derive from engine::Component");
    static_assert(std::is_copy_constructible_v<T>, "template components are copied by Instantiate");
    void (*validate)(const Component&, ValidationContext&) = nullptr;
    if constexpr (SelfValidating<T>)
        validate = [](const Component& component, ValidationContext& context) {
            static_cast<const T&>(component).Validate(context);
        };
    Add(ComponentType{std::move(name), typeid(T),
                      [](GameObject& object) -> Component& { return object.AddComponent<T>(); },
                      [](Component& component, const Json& fields, ReadContext& context) {
                          ReadFields(fields, static_cast<T&>(component), context);
                      },
                      validate},
        "component");
}

}  // namespace engine
