#pragma once

#include "engine/math/geometry.h"
#include "engine/render/enlisted.h"
#include "engine/scene/node.h"

namespace engine {

/// Photographs the surroundings of its node. What stands inside its box reflects them instead of the bare sky; where
/// boxes overlap, the smallest counts.
class ReflectionProbe : public Enlisted<ReflectionProbe> {
public:
    enum class Refresh {
        Once,       ///< and again when its resolution or the atmosphere changes
        EveryFrame, ///< one of its six sides in each
    };

    Bounds Box() const { return Bounds::Around(GetNode().Position(), size); }
    /// Has all of it taken anew before it is next used.
    void Render() { ++version; }
    int Version() const { return version; }

    int resolution = 128; ///< pixels along each side
    Refresh refresh = Refresh::Once;
    LayerMask cullingMask = LayerMask::All();
    float nearClip = 0.3f;
    float farClip = 200;
    Vec3 size{30};

private:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ReflectionProbe>(*this); }

    int version = 0;
};

} // namespace engine
