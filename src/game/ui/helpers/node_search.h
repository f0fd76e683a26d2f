#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

#include <span>

namespace game {

// Searches go depth first, through active and inactive nodes alike.

/// By a name or a path, below any node of the subtree.
Ref<Node> FindDeepChild(Node& parent, std::string_view path);
// These two also look at `parent` itself.
Ref<Node> FindDeepChildIgnoreCase(Node& parent, const std::vector<std::string>& names);
std::vector<Ref<Node>> FindAllDeepChildrenContainingIgnoreCase(Node& parent, std::string_view part);
/// Those named as one of the keywords. Below the first level, case never counts.
std::vector<Ref<Node>> FindChildrenWithKeywords(Node& parent, const std::vector<std::string>& keywords,
                                                bool ignoreCase);

int ChildCountActive(const Node& parent);

} // namespace game
