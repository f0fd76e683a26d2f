#pragma once

#include "bake/cars/shape/car_shape.h"
#include "bake/mesh/ray_target.h"

namespace bake {

/// The body as one smooth shell without openings. Panels are cut from it, and everything else is laid onto it.
class Skin {
public:
    explicit Skin(const CarShape& shape);

    const MeshData& RightHalf() const { return half; }

    /// Where a point of a drawing lands. One that misses the body is a mistake in the car's file, and throws.
    RayTarget::Hit Project(View view, Vec2 point) const;
    std::optional<RayTarget::Hit> TryProject(View view, Vec2 point) const;
    /// The height of the bonnet or deck, away from the car's ends.
    float DeckHeight(Vec2 xz) const;
    /// The z of the nose or tail at (x, y), as if that face went on beyond its edges.
    static float FaceZ(const EndShape& end, Vec2 xy);
    /// Bends a mesh onto the nose or tail. Its +z is outward, and z = 0 comes to lie on the face.
    static MeshData OntoFace(const EndShape& end, const MeshData& mesh);

    /// Negative within the opening over that end's wheel.
    float ArchDistance(const EndShape& end, Vec2 zy) const;
    /// The edge of that opening as (z, y), from the sill in front to the sill behind.
    Outline ArchOutline(const EndShape& end) const;

    /// Along the top of the fin; empty without one.
    Polyline FinCrest() const;

    const CarShape& shape;

private:
    const ArchShape& ArchAt(const EndShape& end) const;
    Vec2 Flank(float z, float share) const;
    Vec2 Ridge(float z) const;
    Vec2 Deck(float z, float x) const;
    Vec2 Section(float z, float around) const;
    Vec3 Shell(float around, float along) const;
    MeshData Face(const EndShape& end, const std::vector<float>& arounds) const;
    Vec3 Sculpt(Vec3 point) const;
    MeshData Build() const;

    MeshData half;
    RayTarget target;
};

} // namespace bake
