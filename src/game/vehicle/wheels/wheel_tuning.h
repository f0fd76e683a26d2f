#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "game/core/records/build/axes.h"
#include "game/prelude.h"

namespace game {

class RimSettings;
class TireSettings;
class Wheel;

/// Changes the look, size and place of the wheel that owns it.
class WheelTuning {
public:
    WheelTuning(Ref<Wheel> wheel, Ref<Node> wheelView);

    /// Puts on a copy of `rimTemplate`.
    void ChangeRim(const Node& rimTemplate);
    /// Puts on that very tyre.
    void SetNewTire(TireSettings& tire);
    void ApplyMaterialsToWheel(const std::shared_ptr<Material>& rim, const std::shared_ptr<Material>& rimAlt,
                               const std::shared_ptr<Material>& whiteWall);

    // For both, 0 is the size as modelled. They need a rim and a tyre.
    void ChangeWidth(float value);
    void SetRadius(float value);
    void SetWidthAndRadius();

    // These act only when `axle` is the wheel's own.
    void SetWheelBaseWidth(AxisPosition axle, float halfTrack);
    void SetWheelBaseLength(AxisPosition axle, float length) { Place(axle, 2, length); }
    void SetWheelBaseHeight(AxisPosition axle, float height) { Place(axle, 1, height); }
    /// Only a front wheel leans with its travel.
    void SetAdaptiveCamber(int degrees);

    Ref<RimSettings> rimSettings;
    Ref<TireSettings> tireSettings;

private:
    void SetBrakeDiskScale(Vec3 rimScale);
    void Place(AxisPosition axle, int coordinate, float value);

    Ref<Wheel> wheel;
    Ref<Node> viewParrent;
    Ref<Node> wheelHolder;
    Vec3 defaultTireScale{1};
    float width = 1;
    float radius = 0;
};

/// The width multiplies, and the radius adds.
inline Vec3 SizedTireScale(Vec3 modelled, float width, float radius) {
    return modelled * Vec3(width, 1, 1) + Vec3(0, radius, radius);
}

/// Hangs a rim or a tyre on a wheel's view, in the middle.
void MountOnWheel(Node& part, Node& view);

} // namespace game
