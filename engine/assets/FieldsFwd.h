#pragma once
// FieldsFwd: what a header needs to declare a type's field description and its content check
// without the readers, writers and JSON that engine/assets/Fields.h brings in. A header declares
//   static void Describe(engine::Fields<Camera>& f);
//   void Validate(engine::ValidationContext& context) const;
// and lists enumerator names next to its enum; the .cpp that defines them includes Fields.h
// (and ValidationContext.h).
// Needs nothing.

#include "engine/assets/EnumName.h"

namespace engine {

template <class T>
class Fields;
class ValidationContext;

}  // namespace engine
