/*
 * Moves a scroll view according to the selection, the pointer, released arrow keys or another
 * view. Awake finds the view beside the follower and turns off its own selection following, so
 * that the two do not compete; the other methods need that pointer. Some followers ease a
 * normalized position, some write an offset at once, and the snapping ones keep a target that
 * Update approaches until it is reached or dropped. Offsets grow right and down from the content's
 * top left corner, while a normalized height is 1 at the top and 0 at the bottom.
 */
#include "game/ui/lists/scroll_followers.h"

#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/controls/menu_axes.h"
#include "game/ui/helpers/ui_helpers.h"

namespace game {
namespace {

bool IsNavigating() {
    const Ref<MenuAxes> hub = MenuAxes::current;
    return hub && (hub->GetUIHorizontalAxis() != 0 || hub->GetUIVerticalAxis() != 0);
}

/// Measured right and down from the content's top left corner, as a view's offset is.
Rect PlaceInContent(const ScrollView& view, Node& item) {
    const Rect place = RectRelativeTo(UiRect::Of(item), view.content->GetNode());
    const Rect whole = view.content->LocalRect();
    // Local y grows upwards, so the distance down is taken between the two top edges: a content
    // top at 0 and an item top at -200 give 200.
    return Rect::At({place.min.x - whole.min.x, whole.max.y - place.max.y}, place.Size());
}

/// From one row of a grid to the next; none while it has no full row.
std::optional<float> RowPitch(const ScrollView& view) {
    const Ref<GridLayout> grid = view.content->GetNode().GetComponent<GridLayout>();
    const auto& cells = view.content->Children();
    if (!grid || std::ssize(cells) < grid->ColumnCount())
        return std::nullopt;
    // Cells 100 high with a spacing of 10 give a pitch of 110.
    return cells.front()->Size().y + grid->GetSettings().spacing.y;
}

} // namespace

void ScrollFollower::Awake() {
    scroll = GetNode().GetComponent<ScrollView>();
    scroll->followsSelection = false;
}

// Only a direct child of the content counts. A selected control deeper inside a row gives null.
Ref<Node> ScrollFollower::SelectedItem() const {
    const Ref<Node> selected = Focus::Get().Selected();
    return selected && selected->Parent() == Ref(scroll->content->GetNode()) ? selected : nullptr;
}

// Covers a share of the remaining distance in each frame: speed 10 and a frame of 0.02 s give a
// fifth. Under the pointer the target copies the view instead, so that once the pointer leaves,
// the list stays put unless Aim finds a place.
void EasedScrollFollower::Follow(float seconds) {
    if (IsNavigating())
        Aim();
    if (mouseOver)
        nextScrollPosition = scroll->NormalizedPosition();
    else
        scroll->SetNormalizedPosition(Lerp(scroll->NormalizedPosition(), nextScrollPosition, scrollSpeed * seconds));
}

void EasedScrollFollower::OnPointerExit(const PointerEvent&) {
    mouseOver = false;
    Aim();
}

// Jumps to the first place without easing. With nothing to aim at, the initial target of {0, 1}
// shows the top.
void ScrollRectAuto::Start() {
    Aim();
    scroll->SetNormalizedPosition(nextScrollPosition);
}

void ScrollRectAuto::Update() {
    Follow(Time::Delta());
}

std::optional<Vec2> ScrollRectAuto::PlaceOfSelection() {
    const auto controls = scroll->content->GetNode().GetComponentsInChildren<Selectable>();
    const auto selected = std::ranges::find_if(controls, [](const auto& each) { return each->IsSelected(); });
    if (selected == controls.end() || controls.size() < 2)
        return std::nullopt;
    // The third of five controls gives 1 - 2 / 4 = 0.5. A single control would divide by zero,
    // hence the check for two.
    return Vec2(0, 1 - static_cast<float>(selected - controls.begin()) / static_cast<float>(controls.size() - 1));
}

void ScrollRectAutoScroll::Update() {
    // An empty content leaves the count at 0, so it is tried again in the next frame. Once
    // positive, it ignores items that are added later.
    if (selectableItemsCount <= 0)
        selectableItemsCount = static_cast<int>(scroll->content->Children().size());
    Follow(Time::UnscaledDelta());
}

std::optional<Vec2> ScrollRectAutoScroll::PlaceOfSelection() {
    const Ref<Node> selected = Focus::Get().Selected();
    // Ten items in two rows give five in a row. Fewer than two are turned down below, because the
    // row's length less one is a divisor.
    const int inRow = RoundToInt(static_cast<double>(selectableItemsCount) / std::max(rowsCount, 1));
    if (!selected || !selected->GetComponent<ScrollSelectable>() || inRow < 2)
        return std::nullopt;
    const int index = selected->SiblingIndex();
    const float across = static_cast<float>(index % inRow * (inRow + 1)) / 100;
    const float down = static_cast<float>(Clamp(index - 1, 0, selectableItemsCount) % inRow) / (inRow - 1);
    return Vec2(scroll->horizontal ? across : 0, scroll->vertical ? 1 - down : 0);
}

void ScrollRectEnsureVisible::Update() {
    const Ref<Node> item = SelectedItem();
    // Acting only on a change lets the player scroll away from the item afterwards.
    if (!item || item == lastSelected)
        return;
    lastSelected = item;
    scroll->SetOffset({scroll->Offset().x, PlaceInContent(*scroll, *item).min.y});
}

void EventSensitiveScrollRect::Update() {
    constexpr float SCROLL_MARGIN = 0.3f; // of the item's width
    const Ref<Node> item = SelectedItem();
    if (!item)
        return;
    const Rect place = PlaceInContent(*scroll, *item);
    const float width = scroll->GetRect().Size().x;
    // In a view 400 wide at offset 0, an item from 450 to 550 gives 550 - 400 + 30 = 180. Its
    // right edge then lies 30 inside the view, so the next frame does not move it again.
    if (place.max.x > scroll->Offset().x + width)
        scroll->SetOffset({place.max.x - width + place.Width() * SCROLL_MARGIN, 0});
    else if (place.min.x < scroll->Offset().x)
        scroll->SetOffset({place.min.x - place.Width() * SCROLL_MARGIN, 0});
}

void QuarlenScrollMoverToSelected::Update() {
    const auto wasLetGo = [](const char* key, bool& wasHeld) {
        const bool held = Input::Get().Keyboard()[key].pressed;
        // True only in the frame in which the key goes from held to released, as the exchange
        // stores the new state and returns the old one.
        return std::exchange(wasHeld, held) && !held;
    };
    // The difference is 1 for down, -1 for up, and 0 if both are released in the same frame.
    const int rows = wasLetGo("downArrow", wasDown) - wasLetGo("upArrow", wasUp);
    if (rows != 0)
        scroll->SetOffset({0, scroll->Offset().y + static_cast<float>(rows) * RowPitch(*scroll).value_or(0)});
}

void ScrollSnapHelper::SnapTo(Node& item) {
    // The item's place is read next, so the layout has to be up to date first.
    scroll->GetRect().LayOutNow();
    // An item centred at 500 in a view 300 high gives an offset of 350. SnapToOffset clamps it, so
    // items near the ends stop short of the middle.
    SnapToOffset(PlaceInContent(*scroll, item).Center() - scroll->GetRect().Size() / 2.0f);
}

void ScrollSnapHelper::Update() {
    if (!target)
        return;
    const Vec2 offset = Lerp(scroll->Offset(), *target, decelerateSpeed * Time::Delta());
    // Both sides are squared: a border of 0.25 means half a unit. The view is then set exactly on
    // the target, and dropping the target leaves it free to scroll.
    const bool arrived = glm::dot(offset - *target, offset - *target) < border;
    scroll->SetOffset(arrived ? *target : offset);
    if (arrived)
        StopSnapping();
}

void ScrollSelectableSnap::OnPointerEnter(const PointerEvent&) {
    isTouching = true;
    if (const auto helper = GetNode().GetComponentInParent<ScrollSnapHelper>())
        helper->StopSnapping();
}

void ScrollSelectableSnap::OnSelect() {
    const auto helper = GetNode().GetComponentInParent<ScrollSnapHelper>();
    // An item selected while the pointer is on it stays where it is, instead of sliding away from
    // under the pointer.
    if (helper && !isTouching)
        helper->SnapTo(GetNode());
}

void QuarlenScrollSnap::Update() {
    // A new content size can shift the items, so it calls for another snap even without
    // navigation.
    const bool resized = std::exchange(lastContentSize, scroll->content->Size()) != scroll->content->Size();
    if (const Ref<Node> item = SelectedItem(); item && (resized || IsNavigating()))
        SnapTo(*item);
    // This comes after the snap, so that the pointer wins when both happen in one frame, and
    // before the base's step, which would still move the view.
    if (scroll->IsDragging() || Input::Get().Mouse()["leftButton"].pressed)
        StopSnapping();
    ScrollSnapHelper::Update();
}

void LootVerticalScrollSnap::OnEndDrag(const PointerEvent&) {
    // With a pitch of 110, an offset of 300 is 2.73 rows, which rounds to 3 and gives 330.
    if (const std::optional<float> pitch = RowPitch(*scroll); pitch && scroll->vertical)
        SnapToOffset({0, std::round(scroll->Offset().y / *pitch) * *pitch});
}

void MirrorRect::LateUpdate() {
    // A normalized position keeps both views at the same fraction, even if their contents differ
    // in length.
    if (other)
        scroll->SetNormalizedPosition(other->NormalizedPosition());
}

} // namespace game
