/*
 * Poses nodes from the state of a wheel. Spin, hub angles and collider pose are read in
 * `LateUpdate`, once the frame's `Update` calls are over, while camber is pushed by the wheel's
 * event and applied only when that is raised.
 */
#pragma once

#include "game/vehicle/wheels/wheel.h"

namespace game {

/// A component that poses its node by one wheel.
class WheelFollower : public Component {
public:
    Ref<Wheel> wheel;
};

class SetRotationByRPMDriveshaft : public WheelFollower {
    void LateUpdate() override { GetNode().Rotate(axis::forward * wheel->GetCurrentRotationRPMAngle()); }
};

/// Steers and leans with the wheel's hub.
class SetRotationBySteerWheel : public WheelFollower {
public:
    bool isInverse = false;
    bool isInverseCamber = false;

private:
    void LateUpdate() override {
        // The flags mirror two axes by sign and leave x alone: hub angles of (2, 10, 3) with both
        // flags set become (2, -10, -3).
        GetNode().SetLocalEulerAngles(ToEuler(wheel->GetHubAngle()) *
                                      Vec3(1, isInverse ? -1 : 1, isInverseCamber ? -1 : 1));
    }
};

class SetCamberFromWheel : public WheelFollower {
public:
    void ChangeCamber(float camber) {
        // A camber of 5 turns a left wheel by -5 and the others by 5, and replaces the node's
        // whole local rotation.
        GetNode().SetLocalRotation(AngleAxis(wheel->side == WheelSide::LEFT ? -camber : camber, axis::forward));
    }

private:
    void OnEnable() override { wheel->OnCamberChanged.Subscribe(Bind(this, &SetCamberFromWheel::ChangeCamber)); }
    void OnDisable() override { wheel->OnCamberChanged.UnsubscribeAll(*this); }
};

class WorldPosFromWheelCollider : public Component {
public:
    Ref<WheelCollider> wheelCollider;
    bool setPosition = false;
    bool setRotation = false;
    Vec3 offsetPosition; ///< in its parent's space

private:
    void LateUpdate() override {
        const auto [position, rotation] = wheelCollider->WorldPose();
        if (setPosition) {
            GetNode().SetPosition(position);
            // The world position is written afresh first, so the offset does not pile up from
            // frame to frame.
            GetNode().SetLocalPosition(GetNode().LocalPosition() + offsetPosition);
        }
        if (setRotation)
            GetNode().SetRotation(rotation);
    }
};

} // namespace game
