/*
 * Lays options out around the pivot of the circle and tracks which one the mouse or the menu axes
 * point at. SetContentCenter chooses the pivot and arc that Init then uses to build the views, so
 * a later change of anchor does not move existing options. EndSelection runs the highlighted
 * option before HideContent forgets it, while a pointer release on the menu closes it without
 * choosing.
 */
#include "game/input/radial/radial_menu.h"

#include "engine/ui/events/focus.h"
#include "game/input/hub/main_input_manager.h"
#include "game/ui/helpers/ui_helpers.h"

namespace game {
namespace {

// The arc opens away from the screen edge: TopLeft runs from 90 (right) towards 180 (down). The
// offset is added to every option's angle, so Bottom, with a minimum of 90 and an offset of 190,
// starts at 280 and passes over the top.
struct Preset {
    Vec2 pivot;
    RangeMinMax range;
    float offset;
};

/// In the order of `ContentAnchor`.
constexpr Preset presets[] = {
    {{0, 1}, {90, 180}, 5},    {{0.5f, 1}, {90, 270}, 10},  {{1, 1}, {180, 270}, 5},
    {{0, 0.5f}, {0, 180}, 10}, {{0.5f, 0.5f}, {0, 360}, 0}, {{1, 0.5f}, {180, 360}, 10},
    {{0, 0}, {0, 90}, 5},      {{0.5f, 0}, {90, 270}, 190}, {{1, 0}, {270, 360}, 5},
};

constexpr float tie = 1e-5f; // the rounding of sines must not decide between two options

} // namespace

Vec2 RadialMenu::GetPositionByAngle(float radius, float angle) {
    return radius * Vec2(std::sin(Radians(angle)), std::cos(Radians(angle)));
}

Vec2 RadialMenu::GetPositionByAngleWithRangeOffset(float radius, float angle, RangeMinMax range) {
    return GetPositionByAngle(radius, angle + range.min);
}

float RadialMenu::FindDegree(Vec2 direction) {
    const float angle = Degrees(std::atan2(direction.x, direction.y));
    // Left comes out of atan2 as -90 and becomes 270.
    return angle < 0 ? angle + 360 : angle;
}

Vec2 RadialMenu::CirclePosition(int index, int count, float distance, RangeMinMax range) const {
    // Dividing by the count, not by one less, keeps the last option off the first on a full
    // circle: four stand at 0, 90, 180 and 270. On the arc from 90 to 180 with offset 5, three
    // stand at 95, 125 and 155.
    return GetPositionByAngleWithRangeOffset(distance, (range.max - range.min) / count * index + angleoffset, range);
}

float RadialMenu::GetAngleInside(const RadialMenuItemView& item) const {
    return FindDegree(circleContent->ScreenToLocal(item.GetNode().Position()));
}

void RadialMenu::SetContentCenter(ContentAnchor anchor) {
    const Preset& preset = presets[static_cast<int>(anchor)];
    circleContent->SetPivot(preset.pivot);
    circleRange = preset.range;
    angleoffset = preset.offset;
}

void RadialMenu::Init(std::vector<RadialMenuOptionBase> options) {
    for (const Ref<RadialMenuItemView>& old : std::exchange(spawnedObjects, {}))
        old->GetNode().DestroyNow();

    for (int index = 0; index < std::ssize(options); ++index) {
        const Vec2 position = CirclePosition(index, std::ssize(options), radius, circleRange);
        RadialMenuItemView& view = radialMenuItem.Create(circleContent->GetNode());
        // Anchoring to the parent's pivot makes the anchored position count from the middle of the
        // circle.
        UiRect::Of(view).SetAnchors(circleContent->Pivot(), circleContent->Pivot());
        UiRect::Of(view).SetAnchoredPosition(position);
        view.angle = FindDegree(position);
        view.Init(index, Normalized(position), std::move(options[index]));
        spawnedObjects.emplace_back(view);
    }
}

void RadialMenu::StartSelection() {
    isSelecting = true;
    ShowContent();
}

void RadialMenu::EndSelection() {
    if (currentSelected)
        currentSelected->Selected();
    HideContent();
}

void RadialMenu::ShowContent() {
    SetOpen(true);
    OnMenuOpened.Raise();
}

void RadialMenu::HideContent() {
    isSelecting = false;
    currentSelected = nullptr;
    SetOpen(false);
    OnMenuClosed.Raise();
}

void RadialMenu::FindAngleFromInput(Vec2 direction) {
    float nearest = infinity;
    for (const Ref<RadialMenuItemView>& view : spawnedObjects) {
        // The stored directions have length 1, so how far an axis is pushed does not change which
        // is nearest. With options at 0 and 90, an input at 45 picks the first.
        if (const float distance = glm::distance(view->normalizedPos, direction); distance < nearest - tie) {
            nearest = distance;
            currentSelected = view;
        }
    }
    if (currentSelected)
        Focus::Get().Select(currentSelected->GetNode());
}

void RadialMenu::OnEnable() {
    Input::Get().onPointer.Subscribe(Bind(this, &RadialMenu::OnPointerMove));
}

void RadialMenu::OnDisable() {
    Input::Get().onPointer.UnsubscribeAll(*this);
}

void RadialMenu::Update() {
    if (!isSelecting)
        return;
    const Vec2 axes(MainInputManager::ins->GetUIHorizontalAxis(), MainInputManager::ins->GetUIVerticalAxis());
    // Axes at rest have no direction, so the last highlight stays for EndSelection.
    if (axes != Vec2())
        FindAngleFromInput(axes);
}

void RadialMenu::OnPointerMove(const PointerInput& pointer) {
    // This does not ask for isSelecting, so the mouse can also highlight after ShowContent alone,
    // when the axes are ignored.
    if (pointer.kind == PointerInput::Kind::Move && circleContent->IsActiveAndEnabled() &&
        circleContent->ContainsScreenPoint(pointer.position))
        FindAngleFromInput(Normalized(circleContent->ScreenToLocal(pointer.position)));
}

void RadialMenu::SetOpen(bool open) const {
    ShowOrHide(buttonActivatorCanvas, !open);
    circleContent->GetNode().SetActive(open);
}

} // namespace game
