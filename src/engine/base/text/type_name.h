#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// As written in code, such as "game::GarageDialog".
std::string FullTypeName(const std::type_info& type);
/// Without namespaces, such as "GarageDialog".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace engine
