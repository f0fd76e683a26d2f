#pragma once

#include "engine/render/gl/geometry_buffer.h"
#include "engine/render/gl/program.h"
#include "engine/render/overlay/overlay_list.h"

namespace engine {

/// Puts a `OverlayList` on the screen, from within `Renderer::drawOverlay`.
class OverlayRenderer {
public:
    OverlayRenderer();

    void Draw(const OverlayList& list);

private:
    gl::Program textured;
    gl::Program plain;
    gl::GeometryBuffer geometry;
};

} // namespace engine
