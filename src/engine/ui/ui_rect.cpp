/*
 * Turns anchors, a pivot and a size delta into a node's position and size, and runs the layout
 * passes that adjust them. A setter places the rectangle at once, then a change of shape marks the
 * chain up to the root as dirty. LayOutNow later starts at that root and goes down only where
 * needsLayout is set. Since a node may also be moved directly, placedAt keeps the last position
 * accounted for, and any difference is added to the anchored position.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_part.h"

namespace engine {

Vec2 UiRect::AnchoredPosition() const {
    return anchoredPosition + (Vec2(GetNode().LocalPosition()) - placedAt);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax)
        return;
    anchorMin = min;
    anchorMax = max;
    ShapeChanged();
}

void UiRect::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) != value)
        ShapeChanged();
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    // Takes up any direct move of the node first. Otherwise Place would add that old move to the
    // new value.
    AdoptNodePosition();
    anchoredPosition = value;
    Place();
}

void UiRect::SetSizeDelta(Vec2 value) {
    if (std::exchange(sizeDelta, value) != value)
        ShapeChanged();
}

void UiRect::Stretch(Insets margins) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta(-margins.Total());
    // With a left margin of 10, a right one of 30 and a pivot of 0.5, x becomes 10 - 0.5 * 40 =
    // -10. In a parent 200 wide the rectangle is 160 wide with its pivot at 90, so it runs from 10
    // to 170.
    SetAnchoredPosition(Vec2(margins.left, margins.bottom) - pivot * margins.Total());
}

std::array<Vec2, 4> UiRect::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const Mat4& matrix = GetNode().WorldMatrix();
    const auto at = [&](float x, float y) { return Vec2(matrix[3] + matrix[0] * x + matrix[1] * y); };
    return {at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y)};
}

Rect UiRect::ScreenRect() const {
    Rect around{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2 corner : WorldCorners())
        around = {glm::min(around.min, corner), glm::max(around.max, corner)};
    return around;
}

Rect UiRect::ClipRect() const {
    return Insets::All(-clipMargin.value_or(0) * GetNode().WorldScale().y).Shrink(ScreenRect());
}

Rect UiRect::VisibleScreenRect() const {
    Rect visible = ScreenRect();
    // Goes up as far as the nearest canvas or the root. A rectangle on the way clips only if it
    // has a clip margin, but one with no parent clips in any case.
    for (const UiRect* each = this; !each->canvas && (each = each->Parent().Find());)
        if (each->clipMargin || !each->Parent())
            visible = visible.Intersection(each->ClipRect());
    return visible;
}

Ref<UiRect> UiRect::Parent() const {
    const Ref<Node> above = GetNode().Parent();
    if (!above)
        parent = nullptr;
    else if (!parent || &parent->GetNode() != &*above)
        parent = above->GetComponent<UiRect>();
    return parent;
}

const std::vector<Ref<UiRect>>& UiRect::Children() {
    if (childrenAreStale || !IsActiveAndEnabled()) {
        children.clear();
        for (const Ref<Node>& child : GetNode().Children())
            if (const Ref<UiRect> rect = child->IsActive() ? child->GetComponent<UiRect>() : nullptr)
                children.push_back(rect);
        childrenAreStale = false;
    }
    return children;
}

LayoutHints& UiRect::EditHints() {
    // Clears the measurements before the caller writes, so a reference kept past a later
    // measurement changes the hints without being noticed.
    MarkLayoutDirty();
    return hints;
}

float UiRect::PreferredWidth() {
    if (!measuredWidth) {
        std::optional<float> width = hints.width;
        for (const Ref<UiPart>& part : parts)
            width = width ? width : part->PreferredWidth();
        measuredWidth = Clamp(width.value_or(0), hints.minSize.x, hints.maxSize.x);
    }
    return *measuredWidth;
}

float UiRect::PreferredHeight(float width) {
    if (!measured || measured->x != width) {
        std::optional<float> height = hints.height;
        for (const Ref<UiPart>& part : parts)
            height = height ? height : part->PreferredHeight(width);
        measured = {width, Clamp(height.value_or(0), hints.minSize.y, hints.maxSize.y)};
    }
    return measured->y;
}

void UiRect::MarkLayoutDirty() {
    // Sizes above may depend on this one, and LayOut enters only children that need it, so the
    // whole chain is marked.
    for (Ref<UiRect> each = this; each; each = each->Parent()) {
        each->needsLayout = true;
        each->measuredWidth.reset();
        each->measured.reset();
    }
}

void UiRect::LayOutNow() {
    if (const Ref<UiRect> above = Parent())
        return above->LayOutNow();
    if (canvas)
        canvas->FitScreen();
    if (needsLayout) {
        Fit();
        LayOut();
    }
}

void UiRect::PlaceInLayout(Vec2 corner, Vec2 newSize) {
    AdoptNodePosition();
    anchorMin = anchorMax = {0, 1};
    sizeDelta = newSize;
    // For corner (10, 20), size (100, 40) and pivot 0.5 this is (10, -60) + (50, 20) = (60, -40),
    // which puts the top edge 20 below the parent's.
    anchoredPosition = Vec2(corner.x, -corner.y - newSize.y) + pivot * newSize;
    // Place rather than ShapeChanged, so that a layout pass does not mark the rectangles above as
    // dirty again.
    Place();
}

void UiRect::OnEnable() {
    childrenAreStale = true;
    if (const Ref<UiRect> above = Parent())
        above->childrenAreStale = true;
    ShapeChanged();
}

void UiRect::OnParentChanged() {
    placedAt = GetNode().LocalPosition(); // the anchored position holds, not whatever pose the node kept
    ShapeChanged();
}

void UiRect::OnChildrenChanged() {
    childrenAreStale = true;
    MarkLayoutDirty();
}

Vec2 UiRect::ParentSize() const {
    return Parent() ? Parent()->size : Vec2();
}

void UiRect::AdoptNodePosition() {
    anchoredPosition = AnchoredPosition();
    placedAt = GetNode().LocalPosition();
}

void UiRect::Place() {
    const Ref<UiRect> above = Parent();
    const Rect room = above ? above->LocalRect() : Rect();
    const Vec2 newSize = glm::max(room.Size() * (anchorMax - anchorMin) + sizeDelta, 0.0f);

    AdoptNodePosition();
    Node& node = GetNode();
    const Vec2 position = room.min + room.Size() * glm::mix(anchorMin, anchorMax, pivot) + anchoredPosition;
    if (std::exchange(placedAt, position) != position)
        node.SetLocalPosition({position, node.LocalPosition().z});

    const bool resized = std::exchange(size, newSize) != newSize;
    // The corner also moves when only the pivot changes, and the children are placed from it.
    if (resized || placedFor != LocalRect().min) {
        placedFor = LocalRect().min;
        needsLayout = true;
        for (const Ref<UiRect>& child : Children()) {
            child->needsLayout |= child->hints.staysInside; // its room has changed
            child->Place();
        }
    }
}

void UiRect::ShapeChanged() {
    Place();
    MarkLayoutDirty();
}

float UiRect::RoomInParent(int axis) const {
    if (!hints.staysInside || !Parent())
        return infinity;
    const float length = ParentSize()[axis];
    const float before = length * anchorMin[axis] + AnchoredPosition()[axis];
    float room = infinity;
    // In a parent 200 long, with the pivot of 0.5 standing at 140, the two limits are 280 and 120,
    // so 120 is the room.
    if (pivot[axis] > 0)
        room = std::min(room, before / pivot[axis]);
    if (pivot[axis] < 1)
        room = std::min(room, (length - before) / (1 - pivot[axis]));
    return std::max(room, 0.0f);
}

void UiRect::Fit() {
    // Width goes first because the height is measured for it. An axis whose anchors differ takes
    // its size from the parent and is left alone.
    if (hints.fitWidth && anchorMin.x == anchorMax.x)
        sizeDelta.x = std::min(PreferredWidth(), RoomInParent(0));
    if (hints.fitHeight && anchorMin.y == anchorMax.y)
        sizeDelta.y =
            std::min(PreferredHeight(ParentSize().x * (anchorMax.x - anchorMin.x) + sizeDelta.x), RoomInParent(1));
    Place();
}

void UiRect::LayOut() {
    bool arranged = false;
    for (const Ref<UiPart>& part : parts)
        arranged |= part->Arrange();

    for (const Ref<UiRect>& child : Children()) {
        // Once a part has arranged the children, only those that ignore layout still fit
        // themselves.
        if (child->needsLayout && (!arranged || child->hints.ignoreLayout))
            child->Fit();
        if (child->needsLayout)
            child->LayOut();
    }
    needsLayout = false;
}

} // namespace engine
