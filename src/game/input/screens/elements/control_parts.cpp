/*
 * Supplies the building blocks of the on-screen controls. Movable nests the content in a node of
 * fixed size inside a slot, and ScaleToFit adapts that node whenever the slot is arranged.
 */
#include "game/input/screens/elements/control_parts.h"

#include "engine/base/text/enum_name.h"
#include "game/input/layout/button_pos_saver.h"
#include "game/input/on_screen/buttons/held_control.h"

namespace game::kit {
namespace {

/// Scales its first child to its own size.
class ScaleToFit final : public UiPart {
    bool Arrange() override {
        Node& content = GetNode().Child(0);
        // The smaller ratio wins, which keeps the proportions: content of 180 by 180 in a slot of
        // 90 by 180 is scaled by 0.5. The child's size must not be zero.
        const Vec2 ratio = GetRect().Size() / UiRect::Of(content).SizeDelta();
        content.SetLocalScale(Vec3(std::min(ratio.x, ratio.y)));
        return false;
    }
};

Element& Pinned(Element& element, Vec2 anchor, Vec2 offset, Vec2 size) {
    return element.Edit<UiRect>([=](UiRect& rect) {
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        // Without this, a layout on the parent could override the pinned position.
        rect.EditHints().ignoreLayout = true;
    });
}

} // namespace

Element Movable(BravikGameUIButtons id, Vec2 anchor, Vec2 offset, Vec2 size, Element content) {
    Element scaled("Scaled", {std::move(content)});
    Element slot(EnumName(id), {Pinned(scaled, Vec2(0.5f), {}, size)});
    return Pinned(slot, anchor, offset, size).With<ScaleToFit>().With<ButtonPosSaver>([id](ButtonPosSaver& saver) {
        saver.buttonType = id;
    });
}

Element Drawn(Artwork::Drawing drawing) {
    return Element("Artwork").With<Artwork>([drawing](Artwork& artwork) { artwork.drawing = drawing; });
}

bool IsHeld(const Node& node) {
    const Ref<HeldControl> control = node.GetComponentInChildren<HeldControl>();
    // A node without a HeldControl counts as not held.
    return control && control->IsHeld();
}

} // namespace game::kit
