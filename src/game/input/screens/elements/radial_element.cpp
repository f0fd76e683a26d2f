/*
 * Builds the round panel of a radial menu and hands the menu a function that lays out each of its
 * items. The panel starts inactive. An item's look follows the current focus at each painting, so
 * nothing has to be told when the selection moves.
 */
#include "game/input/screens/elements/radial_element.h"

#include "engine/ui/events/focus.h"
#include "game/input/radial/radial_menu.h"
#include "game/input/screens/elements/control_parts.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

constexpr float ringRadius = 220;
// The centres of the items lie on the ring, so half an item sticks out on each side, and a margin
// of `space::normal` follows.
constexpr float diameter = 2 * (ringRadius + space::normal) + size::thumbnail;

void LayoutItem(RadialMenuItemView& item) {
    // It lights up for the pointer too, unlike the focus frame of a control.
    const auto highlight = [node = Ref(item.GetNode())](Painter& painter, const Rect& area) {
        if (Focus::Get().Selected() != node)
            return;
        painter.Draw(Sprite::Rounded(infinity), area, theme::LookOf(Emphasis::Chosen).face.selected);
        painter.Draw(Sprite::Outline(infinity, 3), area, color::accent);
    };
    // The highlight comes first so that the icon and the text are drawn over it.
    Build(item, Column({
                           Drawn(highlight).Fill(),
                           Symbol(Icon::Circle, size::smallControl).Accent().Into(item.iconImage),
                           Label().Centered().Into(item.labelText),
                       })
                    .Gap(space::none)
                    .Justify(Align::Center)
                    .Size(size::thumbnail)
                    .At(Anchor::Center));
}

} // namespace

Element Radial() {
    Element circle = Element("Circle").Background(color::panel, infinity).Edit<UiImage>([](UiImage& face) {
        face.outline = {color::hairline, 2};
        face.catchesPointer = true;
    });
    return Element("RadialMenu", {circle.Inactive()}).Size(diameter).With<RadialMenu>([](RadialMenu& menu) {
        menu.radialMenuItem = &LayoutItem;
        // The circle must stay the first child, since the menu gets it by position.
        menu.circleContent = UiRect::Of(menu.GetNode().Child(0));
        menu.radius = ringRadius;
    });
}

} // namespace game::kit
