#pragma once

#include "engine/scene/node.h"
#include "game/core/records/build/axes.h"
#include "game/core/records/build/suspension_settings_data.h"
#include "game/vehicle/suspension/suspension_view.h"

namespace game {

/// A joint on the rear axle that the player can move.
struct SuspensionJointTransform {
    /// Outward from the middle, on its own side.
    void SetWidth(float width) const { Place(0, side == WheelSide::LEFT ? -width : width); }
    void SetHeight(float height) const { Place(1, height); }
    void SetLength(float length) const { Place(2, length); }
    void SetPositions(const SuspensionJointPosition& joint) const;

    Ref<Node> transform;
    SuspensionJointType suspensionJointType = SuspensionJointType::NONE;
    WheelSide side = WheelSide::NONE;

private:
    void Place(int coordinate, float value) const;
};

/// The joints at which links and springs meet the rear axle. It rides on that axle.
class BackTopSuspension : public Component {
public:
    /// Of two records for one type, the later one holds.
    void SetJointTransformPositions(std::span<const SuspensionJointPosition> positions);
    void SetJointWidth(SuspensionJointType type, float width) {
        Move(type, &SuspensionJointTransform::SetWidth, width);
    }
    void SetJointHeight(SuspensionJointType type, float height) {
        Move(type, &SuspensionJointTransform::SetHeight, height);
    }
    void SetJointLength(SuspensionJointType type, float length) {
        Move(type, &SuspensionJointTransform::SetLength, length);
    }

    Ref<Node> suspensionMainTransformForParrent;
    std::vector<SuspensionJointTransform> suspensionJointTransforms;
    SuspensionView suspensionView;

private:
    void OnEnable() override;

    void Move(SuspensionJointType type, void (SuspensionJointTransform::*set)(float) const, float value);
};

} // namespace game
