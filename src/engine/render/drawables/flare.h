#pragma once

#include "engine/render/drawables/drawable.h"

namespace engine {

/// The glare of a lamp: a glow that always faces the camera. All flares start with one material, so that they are
/// drawn together.
class Flare : public Drawable {
public:
    Flare();

    Bounds WorldBounds() const override;

    Color color = colors::white;
    Vec2 size{0.6f}; ///< metres, whatever the node's scale
    /// It fades out as the camera moves this many degrees off the node's +Z; with none it shows from every side.
    std::optional<float> beamAngle;

private:
    void Submit(DrawList& list) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Flare>(*this); }
};

} // namespace engine
