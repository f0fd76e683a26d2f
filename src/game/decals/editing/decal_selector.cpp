/*
 * Puts a frame of lines around the decal being edited. Each selector template names the template
 * of its frame; `Provide` makes the selector and calls `Init`, which makes the frame, hidden.
 * `SelectDecal` moves that one frame under the decal's pivot, takes its size from the pivot's
 * first child and shows it. `SelectionFrame` then draws its lines again at each late update from
 * the node's world matrix, so they follow the pivot.
 */
#include "game/decals/editing/decal_selector.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/render/drawables/overlay_lines.h"
#include "game/ui/theme/theme.h"

namespace game {
namespace {

constexpr char boxAddress[] = "Utils/DecalsSelector";
constexpr char flatAddress[] = "Utils/DecalsSelector2D";
constexpr char boxFrameAddress[] = "Utils/DecalsSelectorFrame";
constexpr char flatFrameAddress[] = "Utils/DecalsSelectorFrame2D";
/// Where a flat frame stands under a pivot when the picture's place is not known: about over the decal's box.
constexpr Vec3 flatFrameOffset{0.677f, -0.007f, -0.018f};

void BuildFrame(Node& node, bool flat) {
    // `SelectionFrame` looks for these lines on its own node and uses them without a check, so the
    // two belong together.
    node.AddComponent<OverlayLines>();
    node.AddComponent<SelectionFrame>().flat = flat;
}

const Template boxFrame(boxFrameAddress, [](Node& node) { BuildFrame(node, false); });
const Template flatFrame(flatFrameAddress, [](Node& node) { BuildFrame(node, true); });
const Template box(boxAddress,
                   [](Node& node) { node.AddComponent<DecalSelector>().boxSelectorTemplate = boxFrameAddress; });
const Template flat(flatAddress,
                    [](Node& node) { node.AddComponent<DecalSelector2D>().boxSelectorTemplate = flatFrameAddress; });

} // namespace

DecalSelector& DecalSelector::Provide() {
    return Provide(boxAddress, "Decal Selector");
}

DecalSelector2D& DecalSelector2D::Provide() {
    // The cast holds because the template at `flatAddress` adds a `DecalSelector2D`.
    return static_cast<DecalSelector2D&>(DecalSelector::Provide(flatAddress, "Decal Selector 2D"));
}

DecalSelector& DecalSelector::Provide(std::string_view address, std::string name) {
    DecalSelector& selector = Instantiate<DecalSelector>(address);
    selector.GetNode().name = std::move(name);
    selector.Init();
    return selector;
}

void DecalSelector::Init() {
    boxSelector = Instantiate(boxSelectorTemplate);
    boxSelector->name = "Decal Box Selector";
    boxSelector->SetActive(false);
}

void DecalSelector::SelectDecal(Ref<Node> parent, std::optional<Vec3> /*pivotCenter*/) {
    // Without a parent the frame stays as it was, shown or hidden.
    if (!parent) {
        LogInfo("Parent for Decal is null, can't create selector");
        return;
    }
    const Node& decal = parent->Child(0);
    // The frame becomes a sibling of the decal's node, so that node's local scale and position fit
    // it unchanged.
    boxSelector->SetParent(*parent);
    boxSelector->SetLocalScale(decal.LocalScale());
    boxSelector->SetRotation(decal.Rotation());
    boxSelector->SetLocalPosition(decal.LocalPosition());
    ShowSelector();
}

void DecalSelector2D::SelectDecal(Ref<Node> parent, std::optional<Vec3> pivotCenter) {
    if (!parent) {
        LogInfo("Parent for Decal is null, can't create selector");
        return;
    }
    const Node& decal = parent->Child(0);
    boxSelector->SetParent(*parent);
    boxSelector->SetLocalScale(decal.LocalScale());
    // Not the decal's own turn: the frame keeps to the pivot's axes, and so faces along its +x.
    boxSelector->SetLocalRotation({});
    // The picture's centre is a place in the world, while the fallback offset is measured from the
    // pivot.
    if (pivotCenter)
        boxSelector->SetPosition(*pivotCenter);
    else
        boxSelector->SetLocalPosition(flatFrameOffset);
    ShowSelector();
}

void DecalSelector::ShowSelector() {
    if (boxSelector)
        boxSelector->SetActive(true);
}

void DecalSelector::HideSelector() {
    if (boxSelector)
        boxSelector->SetActive(false);
}

void DecalSelector::Deselect() {
    HideSelector();
    if (boxSelector)
        boxSelector->SetParent({});
}

void DecalSelector::DestroyBoxSelector() {
    if (boxSelector)
        boxSelector->DestroyNow();
}

void DecalSelector::DestroySelf() {
    // After a selection the frame hangs under a decal's pivot, not under this node, so it has to
    // be destroyed separately.
    DestroyBoxSelector();
    GetNode().DestroyNow();
}

void SelectionFrame::LateUpdate() {
    OverlayLines& lines = *GetNode().GetComponent<OverlayLines>();
    lines.Clear();
    const Mat4& world = GetNode().WorldMatrix();
    const Vec3 centre = world[3];
    const Color ink = theme::color::accent;
    // The width is the length of the x axis laid along the direction of z. With a world scale of
    // (2, 1, 0.3) the rectangle is 2 wide and 1 high, and the 0.3 plays no part.
    if (flat) {
        // Its width lies across its parent's +x, which points out of the car.
        const Vec3 across = Normalized(Vec3(world[2])) * glm::length(Vec3(world[0])) * 0.5f;
        const Vec3 up = Vec3(world[1]) * 0.5f;
        const Vec3 corners[] = {centre - across - up, centre + across - up, centre + across + up, centre - across + up};
        for (int i = 0; i < 4; ++i)
            lines.AddLine(corners[i], corners[(i + 1) % 4], ink);
        return;
    }
    const auto corner = [&](int i) {
        // Bits 0, 1 and 2 of the number choose the sides in x, y and z: corner 5 is (0.5, -0.5,
        // 0.5).
        return engine::TransformPoint(world, Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
    };
    // Corners whose numbers differ in one bit share an edge. Going only from a clear bit to a set
    // one draws each of the 12 edges once: corner 1 is joined to 3 and 5, and its edge to 0 is
    // drawn from 0.
    for (int i = 0; i < 8; ++i)
        for (const int bit : {1, 2, 4})
            if (!(i & bit))
                lines.AddLine(corner(i), corner(i | bit), ink);
}

} // namespace game
