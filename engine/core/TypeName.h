#pragma once
// TypeName: a readable C++ type name ("Brimvale::LevelManager") for logs and state dumps.

#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);

}  // namespace engine
