/*
 * Makes a type's name readable by demangling it, and shortens it further by cutting every
 * namespace or enclosing class, inside template arguments too.
 */
#include "engine/base/text/type_name.h"

#include "engine/base/text/text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    if (type == typeid(std::string))
        return "std::string";
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return ReplaceAll(readable ? readable.get() : type.name(), "(anonymous namespace)::", "");
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // For "game::Box<game::Item>" the first pass leaves "Box<game::Item>", the second "Box<Item>".
    for (size_t scope; (scope = name.find("::")) != std::string::npos;) {
        const size_t start = name.find_last_of("<, (", scope) + 1;
        name.erase(start, scope + 2 - start);
    }
    return name;
}

} // namespace engine
