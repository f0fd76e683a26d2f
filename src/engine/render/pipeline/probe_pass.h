#pragma once

#include "engine/render/lighting/reflection_probe.h"
#include "engine/render/pipeline/surface_pass.h"

namespace engine {

/// Keeps the pictures of the reflection probes up to date.
class ProbePass {
public:
    ProbePass(SurfacePass& surfaces, SkyPass& sky) : surfaces(surfaces), sky(sky) {}

    /// The reflections of the probes whose boxes the view takes in, smallest first.
    std::vector<Lighting::Reflection> Update(const View& view, const Lighting& lighting);

private:
    struct Pictures {
        Ref<ReflectionProbe> probe;
        gl::FrameBuffer sides;
        ReflectionMap map;
        Atmosphere atmosphere;
        int resolution = 0;
        int version = 0;
        long frame = 0;
        int nextSide = 0;
    };

    void Refresh(Pictures& pictures, const Lighting& lighting);
    void Photograph(Pictures& pictures, int side, const Lighting& lighting);

    SurfacePass& surfaces;
    SkyPass& sky;
    std::map<int, Pictures> byProbe; ///< by instance id
};

} // namespace engine
