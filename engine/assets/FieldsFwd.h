#pragma once
// FieldsFwd: what a header needs to declare a type's field description without the readers,
// writers and JSON that engine/assets/Fields.h brings in. A header declares
//   static void Describe(engine::Fields<Camera>& f);
// and lists enumerator names next to its enum; the .cpp that defines Describe includes Fields.h.
// Needs nothing.

#include "engine/assets/EnumName.h"

namespace engine {

template <class T>
class Fields;

}  // namespace engine
