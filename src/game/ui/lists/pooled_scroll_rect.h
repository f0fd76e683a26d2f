#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/kit/item_template.h"

#include <deque>

namespace game {

/// A row of a `PooledScrollRect`, which shows one entry after another.
template <class T>
class PooledScrollRectElement : public Component {
public:
    virtual void Setup(int placement, const std::vector<T>& allData) = 0;
};

/// A long list that has only the rows in view. It stands beside a `ScrollView` whose content is a bare rectangle,
/// and shows new data when it is next enabled.
template <class TData, std::derived_from<PooledScrollRectElement<TData>> TElement>
class PooledScrollRect final : public Component {
public:
    /// Which row a step of the scrolling moves to the other end, to show the entry that comes into view there.
    enum class RepurposeMethod { TopGoesToBottom, BottomGoesToTop };

    float elementSize = 100; ///< along the list
    ItemTemplate<TElement> elementTemplate;
    std::vector<TData> scrollListData;

private:
    void OnEnable() override {
        view = GetNode().template GetComponent<ScrollView>();
        ScrollMoved();
    }

    void OnDisable() override {
        for (const Ref<TElement>& element : std::exchange(activeElements, {})) {
            if (element)
                element->GetNode().Destroy();
        }
    }

    // Not only on scrolling: the view also changes its size.
    void LateUpdate() override { ScrollMoved(); }

    void ScrollMoved() {
        const int along = view->vertical;
        const int total = std::ssize(scrollListData);
        AdjustContentSize(elementSize * total);
        const int count = std::min(static_cast<int>(std::ceil(view->GetRect().Size()[along] / elementSize)) + 1, total);
        const int first = Clamp(static_cast<int>(view->Offset()[along] / elementSize), 0, total - count);
        if (count != std::ssize(activeElements) || std::abs(first - culledAbove) >= count)
            return InitializeElements(count, first);

        while (culledAbove < first)
            Repurpose(RepurposeMethod::TopGoesToBottom);
        while (culledAbove > first)
            Repurpose(RepurposeMethod::BottomGoesToTop);
    }

    void Repurpose(RepurposeMethod method) {
        const int count = std::ssize(activeElements);
        if (method == RepurposeMethod::TopGoesToBottom) {
            activeElements.push_back(activeElements.front());
            activeElements.pop_front();
            RepurposeElement(*activeElements.back(), culledAbove++ + count);
        } else {
            activeElements.push_front(activeElements.back());
            activeElements.pop_back();
            RepurposeElement(*activeElements.front(), --culledAbove);
        }
    }

    void AdjustContentSize(float length) {
        const auto side = view->vertical ? &LayoutHints::height : &LayoutHints::width;
        if (view->content->Hints().*side != length)
            view->content->EditHints().*side = length;
    }

    void InitializeElements(int count, int first) {
        for (; std::ssize(activeElements) > count; activeElements.pop_back())
            activeElements.back()->GetNode().Destroy();
        while (std::ssize(activeElements) < count)
            activeElements.emplace_back(elementTemplate.Create(view->content->GetNode()));
        culledAbove = first;
        for (int i = 0; i < count; ++i)
            RepurposeElement(*activeElements[i], first + i);
    }

    void RepurposeElement(TElement& element, int placement) {
        UiRect& rect = UiRect::Of(element);
        const Vec2 direction = view->vertical ? Vec2(0, -1) : Vec2(1, 0);
        rect.SetAnchors({0, view->vertical ? 1 : 0}, {view->vertical ? 1 : 0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(glm::abs(direction) * elementSize);
        rect.SetAnchoredPosition(direction * (elementSize * placement));
        element.Setup(placement, scrollListData);
    }

    Ref<ScrollView> view;
    std::deque<Ref<TElement>> activeElements; ///< in the order of the data
    int culledAbove = 0;
};

} // namespace game
