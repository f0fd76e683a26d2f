#pragma once

#include "game/ui/kit/item_template.h"

namespace game {

/// Keeps as many rows under a node as a list has entries. Rows come and go only at the end.
template <class T>
class UIItemsPool {
public:
    UIItemsPool(ItemTemplate<T> templateComponent, Ref<Node> parent)
        : templateComponent(std::move(templateComponent)), parent(parent) {}

    void InitItems(int count, const std::function<void(int index, T& item)>& afterInit) {
        AdjustItemsPool(count);
        for (int i = 0; i < count; ++i)
            afterInit(i, *items[i]);
    }

    void AdjustItemsPool(int objectsCount) {
        for (; std::ssize(items) > std::max(objectsCount, 0); items.pop_back()) {
            items.back()->GetNode().SetActive(false);
            items.back()->GetNode().Destroy();
        }
        while (std::ssize(items) < objectsCount)
            items.emplace_back(templateComponent.Create(*parent));
    }

    void Clear() { AdjustItemsPool(0); }

    /// Also destroys children that are not its own. It is of no use afterwards.
    void Dispose() {
        items.clear();
        std::exchange(parent, nullptr)->DestroyChildren();
    }

    const std::vector<Ref<T>>& Items() const { return items; }

private:
    ItemTemplate<T> templateComponent;
    Ref<Node> parent;
    std::vector<Ref<T>> items;
};

} // namespace game
