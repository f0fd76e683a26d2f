/*
 * Finds nodes of a subtree by name, path or part of a name. The searches for one node stop at the
 * first match and return an empty reference without one; the others take the whole subtree and
 * erase what does not match, so the results keep its order.
 */
#include "game/ui/helpers/node_search.h"

#include "engine/base/text/text.h"

namespace game {
namespace {

bool IsNamed(const Node& node, const std::vector<std::string>& names, bool ignoreCase) {
    return std::ranges::any_of(names, [&](const std::string& name) {
        return ignoreCase ? EqualsIgnoringCase(node.name, name) : node.name == name;
    });
}

} // namespace

Ref<Node> FindDeepChild(Node& parent, std::string_view path) {
    // `Find` starts anew at each node, so a path such as "A/B" may begin at any depth.
    for (const Ref<Node>& node : parent.Subtree())
        if (const Ref<Node> found = node->Find(path))
            return found;
    return {};
}

Ref<Node> FindDeepChildIgnoreCase(Node& parent, const std::vector<std::string>& names) {
    for (const Ref<Node>& node : parent.Subtree())
        if (IsNamed(*node, names, true))
            return node;
    return {};
}

std::vector<Ref<Node>> FindAllDeepChildrenContainingIgnoreCase(Node& parent, std::string_view part) {
    std::vector<Ref<Node>> found = parent.Subtree();
    // An empty `part` is found in every name, so it keeps the whole subtree.
    std::erase_if(found, [lowered = ToLower(part)](const Ref<Node>& node) {
        return ToLower(node->name).find(lowered) == std::string::npos;
    });
    return found;
}

std::vector<Ref<Node>> FindChildrenWithKeywords(Node& parent, const std::vector<std::string>& keywords,
                                                bool ignoreCase) {
    std::vector<Ref<Node>> found = parent.Subtree();
    std::erase_if(found, [&](const Ref<Node>& node) {
        // With the keyword "Icon" and `ignoreCase` off, a direct child named "icon" is dropped,
        // while a grandchild of that name is kept.
        return node == parent || !IsNamed(*node, keywords, ignoreCase || node->Parent() != parent);
    });
    return found;
}

int ChildCountActive(const Node& parent) {
    return static_cast<int>(std::ranges::count_if(parent.Children(), &Node::IsActive));
}

} // namespace game
