#pragma once

#include "game/ui/kit/element.h"

/// Elements that hold and place others.
namespace game::kit {

/// Side by side, each at its preferred size and centred in height.
Element Row(Elements children = {});
/// One below the other, each as wide as the column.
Element Column(Elements children = {});
/// On top of each other: each fills it, or stands where `At` puts it. It has no size of its own.
Element Stack(Elements children = {});
/// As many cells in a row as fit at that width; they are as high as the tallest.
Element Grid(float cellWidth, Elements children = {});
Element GridOfColumns(int columns, Elements children = {});
/// Buttons that share a row equally.
Element Actions(Elements buttons);

/// Pushes its neighbours apart.
Element Spacer();
Element Divider();

/// A column on dark glass, which the pointer does not pass through. Where it stands by `At`, it is cut down to the
/// room there, so that a list in it scrolls and the rest of it stays on the screen.
Element Panel(Elements children = {});
/// A column on a lighter patch, within a page or a panel.
Element Card(Elements children = {});
/// A column under a small gold heading.
Element Section(std::string heading, Elements children);

/// Scrolls any element up and down. It takes the room that is left, and in a pop-up grows with its content.
Element Scroll(Element content);
/// A scrolling column, row or grid, mostly filled later: see `ContentInto` and `ItemTemplate`.
Element List(Elements rows = {});
Element HorizontalList(Elements items = {});
Element GridList(float cellWidth, Elements items = {});
/// For long text with no control in it: keys and gamepads scroll the view itself.
Element Article(Elements paragraphs);

/// One element for each item of a range.
template <class Range, class Make>
Elements Each(const Range& items, Make make) {
    Elements elements;
    for (const auto& item : items)
        elements.push_back(make(item));
    return elements;
}

/// A component with a layout function of its own, as a part of a larger layout.
template <class T>
Element Widget(void (*layout)(T&)) {
    return Element(TypeName<T>()).Do(LaidOut(layout));
}

/// Builds the element on the component's own node: what the layout function of a widget or a row ends in.
inline void Build(Component& owner, const Element& element) {
    element.BuildOn(owner.GetNode());
}

} // namespace game::kit
