#pragma once
// EnumName: one entry of an enum's name table. An enum has names when an ADL function
// `EnumNames(E)` returns a range of EnumName<E>; content then reads the enumerator by name
// (engine/assets/Fields.h) and state dumps write it by name. This header is all a type's
// header needs to give its enum a table, without the field machinery.

#include <string_view>

namespace engine {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

}  // namespace engine
