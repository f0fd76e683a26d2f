/*
 * Holds the two controls for a camera that looks at the car: a row of sides to choose from, and
 * sticks that move the camera from a fixed side. For each side, SetUpSide stores limits for the
 * three axes and a pair of handlers that turn stick values into steps along the axes. The
 * on-screen sticks and the input devices both go through OnMoveStick and OnZoomStick to those
 * handlers, and Step keeps the changed coordinate within its limits. Init must run again when the
 * camera's side changes, as the side is read only there.
 */
#include "game/decals/screens/camera_side_widgets.h"

#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/ui_group.h"
#include "game/input/hub/main_input_manager.h"
#include "game/input/on_screen/sticks/touch_joystick_photo_cam.h"
#include "game/ui/helpers/ui_helpers.h"
#include "game/world/cameras/garage_camera_manager.h"

namespace game {

void UICameraSideSwitcherWidget::Init(DecalSide initialSide, std::function<void(DecalSide)> onChanged) {
    onSideChanged = std::move(onChanged);
    ChangeSide(initialSide, false);
}

void UICameraSideSwitcherWidget::ChangeSide(DecalSide side, bool notify) {
    // A glass side is reduced to its plain side for the marks only; Notify still gets the side as
    // given.
    const DecalSide plain = GlassSideToNormal(side);
    using enum DecalSide;
    const std::pair<Ref<engine::Toggle>, DecalSide> marks[] = {{checkMarkLeft, LEFT}, {checkMarkRight, RIGHT},
                                                               {checkMarkTop, TOP},   {checkMarkFront, FRONT},
                                                               {checkMarkBack, BACK}, {checkMarkCustom, CUSTOM}};
    // Each mark is set on or off by comparison, so the previous one is cleared in the same pass.
    for (const auto& [mark, markSide] : marks)
        if (mark)
            mark->SetOnSilently(markSide == plain);
    if (notify)
        Notify(side);
}

void UICameraSideSwitcherWidget::Notify(DecalSide side) const {
    if (onSideChanged)
        onSideChanged(side);
}

void UICameraZoomWidget::Init(GarageCameraManager& camera, Bounds carBounds) {
    // SetUpSide computes its limits from these bounds, so they have to be stored before it is
    // called.
    bounds = carBounds;
    cameraTransform = camera.GetNode();
    fromSide = camera.CurrentSide != DecalSide::CUSTOM;
    ShowOrHide(uiGroup, fromSide);
    SetUpSide(camera.CurrentSide);
}

void UICameraZoomWidget::Subscribe() {
    listening = true;
    moveJoystick->onUpdateValue.Subscribe(Bind(this, &UICameraZoomWidget::OnMoveStick));
    zoomJoystick->onUpdateValue.Subscribe(Bind(this, &UICameraZoomWidget::OnZoomStick));
}

void UICameraZoomWidget::Unsubscribe() {
    listening = false;
    moveJoystick->onUpdateValue.Unsubscribe(Bind(this, &UICameraZoomWidget::OnMoveStick));
    zoomJoystick->onUpdateValue.Unsubscribe(Bind(this, &UICameraZoomWidget::OnZoomStick));
}

// A full deflection of 1 moves the camera 1 / 30, about 0.033 units, per call. Before the first
// supported side is set up there is no handler and the value is dropped.
void UICameraZoomWidget::OnMoveStick(Vec2 value) {
    if (OnMoveChanged)
        OnMoveChanged(value / MOVE_FACTOR);
}

// Only the vertical part of the stick counts: a full push of 1 gives 1 / 5 = 0.2 units per call,
// and positive values bring the camera nearer.
void UICameraZoomWidget::OnZoomStick(Vec2 value) {
    if (OnZoomChanged)
        OnZoomChanged(value.y / ZOOM_FACTOR);
}

// The devices move the camera as the on-screen sticks do at the same deflection.
void UICameraZoomWidget::Update() {
    const Ref<MainInputManager> hub = MainInputManager::ins;
    if (!listening || !fromSide || !hub)
        return;
    // A diagonal look of (1, 1) is shortened to about (0.71, 0.71), so devices slide no faster
    // than a stick at full deflection.
    if (const Vec2 slide = ClampLength(hub->cameraLook, 1); slide != Vec2())
        OnMoveStick(slide);
    if (hub->viewNearer != 0)
        OnZoomStick({0, std::clamp(hub->viewNearer, -1.0f, 1.0f)});
}

void UICameraZoomWidget::SetUpSide(DecalSide side) {
    using enum DecalSide;
    // Any other side returns before a limit or handler is touched, so those of the last supported
    // side remain.
    if (side != LEFT && side != RIGHT && side != TOP && side != FRONT && side != BACK) {
        LogInfo("{0} doesn't support Decal Side {1} state.", "UICameraZoomWidget", EnumName(side));
        return;
    }
    const Vec3 c = bounds.Center();
    const Vec3 e = bounds.Extents();
    // Across the car its box is the limit; towards it, from a metre off the box to five times its far side.
    SetMoveBoundsX(c.x - e.x, c.x + e.x);
    SetMoveBoundsY(c.y - e.y, c.y + e.y);
    SetMoveBoundsZ(c.z - e.z, c.z + e.z);
    // The near limit is added to the coordinate of the car's face, while the far one multiplies it
    // and so counts from the origin of the axis. A face at 1 gives a range of 2 to 5.
    const float near = ZOOM_MIN_OFFSET;
    const float far = ZOOM_MAX_MULTIPLIER;
    switch (side) {
    case LEFT:
        // On the negative side the far limit is the smaller number: with centre 0 and extent 1 the
        // range is -5 to -2. Adding a positive zoom to x therefore brings the camera nearer, say
        // from -3 to -2.8.
        SetMoveBoundsX(far * (c.x - e.x), c.x - e.x - near);
        OnZoomChanged = [this](float zoom) { Step(0, zoom); };
        OnMoveChanged = [this](Vec2 move) { Step(2, -move.x), Step(1, move.y); };
        break;
    case RIGHT:
        SetMoveBoundsX(c.x + e.x + near, far * (c.x + e.x));
        OnZoomChanged = [this](float zoom) { Step(0, -zoom); };
        OnMoveChanged = [this](Vec2 move) { Step(2, move.x), Step(1, move.y); };
        break;
    case TOP:
        SetMoveBoundsY(c.y + e.y + near, far * (c.y + e.y));
        OnZoomChanged = [this](float zoom) { Step(1, -zoom); };
        // From above, the vertical stick axis moves the camera along x, as y is taken by the zoom.
        OnMoveChanged = [this](Vec2 move) { Step(2, move.x), Step(0, -move.y); };
        break;
    case FRONT:
        SetMoveBoundsZ(c.z + e.z + near, far * (c.z + e.z));
        OnZoomChanged = [this](float zoom) { Step(2, -zoom); };
        OnMoveChanged = [this](Vec2 move) { Step(0, -move.x), Step(1, move.y); };
        break;
    case BACK:
        SetMoveBoundsZ(far * (c.z - e.z), c.z - e.z - near);
        OnZoomChanged = [this](float zoom) { Step(2, zoom); };
        OnMoveChanged = [this](Vec2 move) { Step(0, move.x), Step(1, move.y); };
        break;
    default: break;
    }
}

// Reads the limits anew on each call, so a change through SetMoveBounds takes effect with the next
// step on that axis.
void UICameraZoomWidget::Step(int axis, float value) const {
    if (!cameraTransform)
        return;
    const float limits[3][2] = {{minMoveX, maxMoveX}, {minMoveY, maxMoveY}, {minMoveZ, maxMoveZ}};
    Vec3 position = cameraTransform->Position();
    position[axis] += value;
    // The lower limit is applied last, so it wins if the two ever cross.
    if (position[axis] > limits[axis][1])
        position[axis] = limits[axis][1];
    if (position[axis] < limits[axis][0])
        position[axis] = limits[axis][0];
    cameraTransform->SetPosition(position);
}

} // namespace game
