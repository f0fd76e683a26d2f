/*
 * Scrolls by moving the content: the content's anchored position holds the offset, which `Offset`
 * reads and `MoveTo` writes, clamped to `Range`. Drags, the wheel, keys and layout all go through
 * `MoveTo`. `LateUpdate` measures the velocity while a drag lasts, lets the view coast on it
 * afterwards, and raises `onValueChanged` if the position differs from the last one reported.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/async/time.h"
#include "engine/ui/graphics/painter.h"

namespace engine {
namespace {

constexpr float wheelStep = 110; // units a notch
constexpr float speedLeftAfterASecond = 0.05f;
constexpr float slowestCoasting = 10;  // units a second
constexpr float velocityResponse = 20; // per second
constexpr float revealMargin = 24;
constexpr float shortestBar = 48;

// The y axis of the interface points up while an offset counts down, so y changes its sign between
// the two: content moved up by 120 stands at an offset of 120.
constexpr Vec2 rightAndDown{1, -1};

} // namespace

Vec2 ScrollView::Offset() const {
    return content ? -content->AnchoredPosition() * rightAndDown : Vec2();
}

void ScrollView::SetOffset(Vec2 offset) {
    // The offset is clamped by the sizes of the view and the content, so these must be up to date
    // first.
    GetRect().LayOutNow();
    velocity = {};
    MoveTo(offset);
    Report();
}

Vec2 ScrollView::Range() const {
    return content ? glm::max(content->Size() - GetRect().Size(), 0.0f) * Vec2(horizontal, vertical) : Vec2();
}

Vec2 ScrollView::NormalizedPosition() const {
    return {InverseLerp(0, Range().x, Offset().x), 1 - InverseLerp(0, Range().y, Offset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    GetRect().LayOutNow();
    SetOffset(Vec2(position.x, 1 - position.y) * Range());
}

void ScrollView::Reveal(const UiRect& rect) {
    GetRect().LayOutNow();
    const Rect view = Insets::All(revealMargin).Shrink(GetRect().LocalRect());
    const Rect target{GetRect().ScreenToLocal(rect.ScreenRect().min), GetRect().ScreenToLocal(rect.ScreenRect().max)};
    // Zero along an axis where the target already fits. A target whose bottom lies 30 units below
    // the margin gives -30, which `rightAndDown` turns into 30 more of offset.
    const Vec2 beyond = glm::max(target.max - view.max, 0.0f) + glm::min(target.min - view.min, 0.0f);
    SetOffset(Offset() + beyond * rightAndDown);
}

std::optional<float> ScrollView::PreferredWidth() {
    return content ? content->PreferredWidth() : 0;
}

std::optional<float> ScrollView::PreferredHeight(float width) {
    return content ? content->PreferredHeight(horizontal ? content->PreferredWidth() : width) : 0;
}

bool ScrollView::Arrange() {
    if (!content)
        return false;
    const bool sizesItself = content->Parts().empty() && !content->Hints().width && !content->Hints().height;
    Vec2 size = GetRect().Size();
    if (horizontal)
        size.x = sizesItself ? content->Size().x : std::max(size.x, content->PreferredWidth());
    if (vertical)
        size.y = sizesItself ? content->Size().y : std::max(size.y, content->PreferredHeight(size.x));
    content->PlaceInLayout(-Offset(), size);
    // Content that shrank may leave the offset past the new end: in a view of 300, going from 900
    // to 500 pulls an offset of 400 back to 200.
    MoveTo(Offset());
    return true;
}

void ScrollView::PaintOver(Painter& painter) {
    const Rect view = GetRect().LocalRect();
    for (const int axis : {0, 1}) {
        if (Range()[axis] < 1)
            continue;
        const float room = view.Size()[axis];
        Vec2 size(barWidth);
        // The bar takes the same share of the view as the view takes of the content: 300 units of
        // 900 give a bar of 100.
        size[axis] = std::max(room * room / (room + Range()[axis]), shortestBar);
        Vec2 corner(view.max.x + barGap, view.min.y - barGap - barWidth);
        corner[axis] = view.min[axis] + (room - size[axis]) * NormalizedPosition()[axis];
        painter.Draw(Sprite::Rounded(infinity), Rect::At(corner, size), barColor);
    }
}

void ScrollView::OnEnable() {
    UiPart::OnEnable();
    dragging = false;
    GetRect().clipMargin = GetRect().clipMargin.value_or(0);
    if (content && content->Pivot() != Vec2(0, 1)) {
        content->SetPivot({0, 1});
        content->PlaceInLayout({}, content->Size());
    }
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (dragging && seconds > 0)
        velocity = Lerp(velocity, (Offset() - offsetLastFrame) / seconds, seconds * velocityResponse);
    else if (velocity != Vec2())
        Coast(seconds);
    offsetLastFrame = Offset();
    Report();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = event.IsPrimary();
    // Taken from where the press began, so that the way to the drag's threshold is not lost. A
    // press at a local y of -50 with an offset of 100 holds point 150; when the pointer reaches
    // -20, the offset becomes 130.
    grabbedAt = Offset() + GetRect().ScreenToLocal(event.pressPosition) * rightAndDown;
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (dragging)
        MoveTo(grabbedAt - GetRect().ScreenToLocal(event.position) * rightAndDown);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const Vec2 notches = vertical ? event.wheel * rightAndDown : Vec2(event.wheel.x - event.wheel.y, 0);
    const Vec2 before = Offset();
    SetOffset(before + notches * wheelStep);
    if (Offset() == before)
        Notify(FindHandling<WheelHandler>(GetNode().Parent()), &WheelHandler::OnWheel, event);
}

void ScrollView::MoveTo(Vec2 offset) {
    if (content)
        content->SetAnchoredPosition(-glm::clamp(offset, Vec2(), Range()) * rightAndDown);
}

void ScrollView::Coast(float seconds) {
    const Vec2 before = Offset();
    // The power makes the loss independent of the frame rate: 5% of the speed is left after one
    // second, about 22% after half a second.
    velocity *= inertia ? std::pow(speedLeftAfterASecond, seconds) : 0;
    MoveTo(before + velocity * seconds);
    if (Offset() == before || glm::length(velocity) < slowestCoasting)
        velocity = {};
}

void ScrollView::Report() {
    if (const Vec2 position = NormalizedPosition(); std::exchange(reported, position) != position)
        onValueChanged.Raise(position);
}

bool ScrollKeys::CanBeNavigatedTo() const {
    return Selectable::CanBeNavigatedTo() && GetNode().GetComponent<ScrollView>()->Range() != Vec2();
}

void ScrollKeys::OnMove(Direction direction) {
    ScrollView& view = *GetNode().GetComponent<ScrollView>();
    const Vec2 before = view.Offset();
    view.SetOffset(before + VectorOf(direction) * rightAndDown * wheelStep);
    // With no way left to scroll, the move goes on to a neighbour; otherwise the selection could
    // not leave the view by keys.
    if (view.Offset() == before)
        Selectable::OnMove(direction);
}

} // namespace engine
