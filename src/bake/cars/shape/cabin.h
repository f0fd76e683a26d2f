#pragma once

#include "bake/cars/shape/skin.h"
#include "bake/cars/shape/surfaces.h"

namespace bake {

/// The glass, pillars and roof: one smooth dome that stands on the skin, divided into panes and posts.
class Cabin {
public:
    explicit Cabin(const Skin& skin);

    /// The right half of the line on which it stands, from the front to the rear.
    Polyline Foot() const;
    /// Negative where the skin must open for it.
    Region Opening() const;

    /// What stays whichever roof is on: the windscreen, the frames and the sill.
    Surfaces Fixed() const;
    Surfaces Roof(RoofStyle style) const;
    /// Wound up this share of the way.
    MeshData SideGlass(float raised = 1) const;
    MeshData Visor() const;
    /// The top of the right side window, near its front.
    Vec3 WindowTop() const;

private:
    /// One of the two plans as a line of evenly spaced points, which are addressed by their distance along it.
    struct Ring {
        explicit Ring(const CabinPlan& plan);

        Vec2 At(float distance) const;
        float DistanceAtZ(float z) const;

        Outline points;
        float frontCorner = 0;
        float rearCorner = 0;
        float length = 0;
    };

    /// The stretches of the wall, from the front to the rear. `around` counts them.
    enum Stretch { Windscreen, FrontPillar, Side, RearPillar, RearWindow, StretchCount };

    Vec3 Point(float around, float up) const;
    float RoofFall(Vec2 xz) const;
    MeshData Wall(Stretch stretch, float height = 1) const;
    MeshData Top() const;
    Polyline Line(Stretch first, Stretch last, float up) const;
    MeshData Frame(Stretch pane) const;
    MeshData Post(Vec3 post) const;
    Surfaces Closed(Finish finish) const;
    Surfaces Folded() const;
    void AddClothPanel(Surfaces& roof, const Bounds& box) const;

    const Skin& skin;
    const CabinShape& shape;
    Ring base;
    Ring top;
    std::array<Vec2, StretchCount + 1> edges; ///< of the stretches: the distance along the base, and along the top
};

} // namespace bake
