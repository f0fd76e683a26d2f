#pragma once

#include "engine/math/geometry.h"
#include "game/core/records/build/decal_side.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace engine {
class UiGroup;
}

namespace game {

class GarageCameraManager;
class TouchJoystickPhotoCam;

/// The row of sides from which the camera looks at the car, with a mark on the present one. It tells its owner
/// which side the player chose.
class UICameraSideSwitcherWidget final : public UIBaseWidget {
public:
    static void Layout(UICameraSideSwitcherWidget& widget);

    using UIBaseWidget::Init;
    /// Marks that side without telling.
    void Init(DecalSide initialSide, std::function<void(DecalSide)> onSideChanged);
    void Left() { ChangeSide(DecalSide::LEFT, true); }
    void Right() { ChangeSide(DecalSide::RIGHT, true); }
    void Top() { ChangeSide(DecalSide::TOP, true); }
    void Front() { ChangeSide(DecalSide::FRONT, true); }
    void Back() { ChangeSide(DecalSide::BACK, true); }
    void Custom() { ChangeSide(DecalSide::CUSTOM, true); }
    /// Marks the body's side in that direction, and tells the side as it was given.
    void ChangeSide(DecalSide side, bool notify);
    void Notify(DecalSide side) const;

    Ref<engine::Toggle> checkMarkLeft, checkMarkRight, checkMarkTop, checkMarkBack, checkMarkFront;
    Ref<engine::Toggle> checkMarkCustom; ///< may be missing

private:
    std::function<void(DecalSide)> onSideChanged;
};

/// Two sticks for a camera that looks from a fixed side: one brings it nearer to the car or further away, the other
/// slides it across. Both keep it within the car's box, from one metre off it to five times as far. The pad's right
/// stick and the number pad slide it too, and the triggers or Page Up and Page Down bring it nearer.
class UICameraZoomWidget final : public Component {
public:
    static void Layout(UICameraZoomWidget& widget);

    static constexpr float ZOOM_MIN_OFFSET = 1.0f;
    static constexpr float ZOOM_MAX_MULTIPLIER = 5.0f;
    static constexpr float ZOOM_FACTOR = 5.0f;
    static constexpr float MOVE_FACTOR = 30.0f;

    /// Hidden while the camera turns freely, and then the last side's limits stay.
    void Init(GarageCameraManager& camera, Bounds carBounds);
    void Subscribe();
    void Unsubscribe();
    void SetMoveBoundsX(float min, float max) { minMoveX = min, maxMoveX = max; }
    void SetMoveBoundsY(float min, float max) { minMoveY = min, maxMoveY = max; }
    void SetMoveBoundsZ(float min, float max) { minMoveZ = min, maxMoveZ = max; }
    void OnMoveStick(Vec2 value);
    void OnZoomStick(Vec2 value);

    Ref<engine::UiGroup> uiGroup;
    Ref<TouchJoystickPhotoCam> moveJoystick, zoomJoystick;
    std::function<void(Vec2)> OnMoveChanged;
    std::function<void(float)> OnZoomChanged;
    float minMoveX = 0, maxMoveX = 0, minMoveY = 0, maxMoveY = 0, minMoveZ = 0, maxMoveZ = 0;

private:
    void Update() override;
    void SetUpSide(DecalSide side);
    /// Adds to one coordinate of the camera's position, within that axis's limits.
    void Step(int axis, float value) const;

    Ref<Node> cameraTransform;
    Bounds bounds;
    bool fromSide = false; ///< while the camera turns freely, the sticks and keys leave it alone
    bool listening = false;
};

} // namespace game
