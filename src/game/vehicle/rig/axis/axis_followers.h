#pragma once

#include "game/vehicle/rig/axis/wheel_axis.h"

/// Components that pose a part of an axis rig in every frame.

namespace game {

class WheelHub : public Component {
public:
    Ref<WheelAxis> axis; ///< it stays idle without one
    Ref<Node> brakeForRotate;
    bool isFrontHub = true;

private:
    void LateUpdate() override;
};

/// Sits midway between two tyres, and looks at the left one.
class CopyWorldMiddlePosition : public Component {
public:
    void Init(WheelAxis& left, WheelAxis& right);

    Vec3 rotationOffset;
    Vec3 offsetPosition;

private:
    void Update() override;

    Ref<WheelAxis> axisLeft;
    Ref<WheelAxis> axisRight;
};

/// Sits on one tyre, and looks at the opposite one.
class CopyWorldPosition : public Component {
public:
    Ref<WheelAxis> axis;
    Ref<WheelAxis> oppositAxis;
    Vec3 worldUp{0, 1, 0};
    Vec3 positionOffset;

private:
    void Update() override;
};

/// Lets a part of a rim steer and lean with the wheel, without spinning.
class SpinLocker : public Component {
public:
    Ref<WheelAxis> axis;
    Ref<Node> mainCopy;

private:
    void Update() override;
};

} // namespace game
