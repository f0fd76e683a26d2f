#pragma once

#include "engine/base/text/type_name.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// What a `Template` is registered with: puts a `T` on the new node and hands it to its layout function.
template <std::derived_from<Component> T>
Node::Builder LaidOut(void (*layout)(T&)) {
    return [layout](Node& node) {
        node.SetLayer(Layer::UI);
        layout(node.AddComponent<T>());
    };
}

/// Makes the rows of a list. A layout fills it in with the row's own layout function:
///
///     dialog.rowTemplate = &LayoutRow;
template <class T>
class ItemTemplate {
public:
    ItemTemplate() = default;
    ItemTemplate(void (*layout)(T&)) : build(LaidOut(layout)) {}

    explicit operator bool() const { return static_cast<bool>(build); }

    /// A new last child of `parent`.
    T& Create(Node& parent) const { return *Node::Create(TypeName<T>(), parent, build).template GetComponent<T>(); }

private:
    Node::Builder build;
};

} // namespace game
