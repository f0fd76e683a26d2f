#pragma once

#include "engine/render/drawables/drawable.h"

namespace engine {

/// What lines and trails have in common: a band through points in the world, whose width and colour change from its
/// start to its end.
class Ribbon : public Drawable {
public:
    Ribbon();

    Bounds WorldBounds() const override;

    float startWidth = 0.1f; ///< metres
    float endWidth = 0.1f;
    Color startColor = colors::white;
    Color endColor = colors::white;
    /// The way that its flat side faces, such as up for a mark on the road; with none, the camera.
    std::optional<Vec3> facing;
    /// Metres after which the texture repeats; with none it is stretched over the whole length.
    std::optional<float> textureLength;

protected:
    struct Knot {
        Vec3 position;
        float progress = 0; ///< from 0 at the start to 1 at the end
    };

    virtual std::vector<Knot> Knots() const = 0;

private:
    void Submit(DrawList& list) override;

    Mesh band;
};

} // namespace engine
