/*
 * Maps component types to template paths and builds a template on request. `GetInstance` leaves
 * the work to `Build`, which finds the path, makes the node and picks the component, and it
 * rethrows any failure with the type's name added.
 */
#include "game/core/registry/resource_locator.h"

#include "engine/assets/templates.h"

#include <map>
#include <typeindex>

namespace game {
namespace {

std::map<std::type_index, std::string>& Paths() {
    // Made on first use, so a registration that runs during static initialisation already finds
    // the map.
    static std::map<std::type_index, std::string> paths;
    return paths;
}

Component& Build(const std::type_info& type, Ref<Node> parent) {
    const auto path = Paths().find(type);
    if (path == Paths().end())
        throw Error("no path is registered");
    const Ref<Node> node = Instantiate(path->second, parent);
    if (!node)
        throw Error("there is no template {}", path->second);

    // Only the exact type matches: a component of a derived class is passed over. Without a match
    // the node is destroyed, so a failed build leaves nothing under the parent.
    for (const Ref<Component>& reference : node->GetComponents<Component>())
        if (Component& component = *reference; typeid(component) == type)
            return component;
    node->DestroyNow();
    throw Error("{} has no such component", path->second);
}

} // namespace

void ResourceLocator::Register(const std::type_info& type, std::string resourcePath) {
    Paths()[type] = std::move(resourcePath);
}

void ResourceLocator::UnRegister(const std::type_info& type) {
    Paths().erase(type);
}

void ResourceLocator::Reset() {
    Paths().clear();
}

Component& ResourceLocator::GetInstance(const std::type_info& type, Ref<Node> parent) {
    try {
        return Build(type, parent);
    } catch (const std::exception& error) {
        throw Error("Resource of Type: {0} not available: {1}", TypeName(type), error.what());
    }
}

} // namespace game
