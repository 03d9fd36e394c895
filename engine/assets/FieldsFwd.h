#pragma once
// FieldsFwd: what a header needs to declare a type's field description without the readers,
// writers and JSON that engine/assets/Fields.h brings in. A header declares
//   static void Describe(engine::Fields<Camera>& f);
// and lists enumerator names next to its enum; the .cpp that defines Describe includes Fields.h.
// Needs nothing.

#include <string_view>

namespace engine {

template <class T>
class Fields;

// One entry of an ADL function `EnumNames(E)`, by which content may name an enumerator.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

}  // namespace engine
