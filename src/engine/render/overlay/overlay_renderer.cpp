/*
 * Uploads the vertices and indices of an overlay list once, then draws its batches in order, with
 * a textured or a plain program. Overlay cameras are drawn between batches where the list asks for
 * them, so their pictures take their place in the same back to front order.
 */
#include "engine/render/overlay/overlay_renderer.h"

#include "engine/render/renderer.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

// Pixels from the bottom left become clip coordinates: 0 goes to -1, half the screen to 0 and the
// full size to 1.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;

void main() {
    uv = place;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view texturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() {
    result = tint * texture(picture, uv);
})";

constexpr std::string_view plainShader = R"(
in vec4 tint;
out vec4 result;

void main() {
    result = tint;
})";

using Vertex = OverlayList::Vertex;

} // namespace

// The attributes follow the order of the shader's locations 0, 1 and 2, so a change to Vertex has
// to be made in both places.
OverlayRenderer::OverlayRenderer()
    : textured(vertexShader, texturedShader),
      plain(vertexShader, plainShader),
      geometry(sizeof(Vertex),
               {{2, gl::Attribute::Float, offsetof(Vertex, position)},
                {2, gl::Attribute::Float, offsetof(Vertex, uv)},
                {4, gl::Attribute::UnitByte, offsetof(Vertex, color)}},
               gl::GeometryBuffer::Use::Streamed) {}

void OverlayRenderer::Draw(const OverlayList& list) {
    Renderer& renderer = Renderer::Get();
    geometry.Upload(list.vertices, list.indices);
    for (const OverlayList::Batch& batch : list.batches) {
        // This comes before the test for an empty batch, since a batch may exist for its cameras
        // alone.
        if (batch.camerasBefore)
            renderer.DrawOverlayCameras(*batch.camerasBefore);
        if (batch.indexCount == 0)
            continue;

        const gl::Program& program = batch.texture ? textured : plain;
        // Program, texture and blending are set for each batch, so nothing depends on the state
        // that cameras drawn in between leave behind.
        program.Use();
        program.Set("screenSize", Vec2(renderer.ScreenSize()));
        if (batch.texture)
            batch.texture->Bind(0);
        glEnable(GL_BLEND);
        // The second pair of factors leaves the destination's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
}

} // namespace engine
