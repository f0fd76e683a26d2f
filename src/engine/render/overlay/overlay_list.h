#pragma once

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

/// The flat pictures of one frame, back to front, in pixels from the bottom left. Clipping happens here and not on
/// the graphics device, so only a change of texture starts another batch.
class OverlayList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    struct Batch {
        const Texture* texture = nullptr; ///< null for plain colour; must last until the list is drawn
        int firstIndex = 0;
        int indexCount = 0;
        std::optional<int> camerasBefore; ///< overlay cameras up to this order are drawn first
    };

    /// Keeps what lies on the side that the normal points to.
    struct Cut {
        Vec2 point;
        Vec2 normal;
    };

    void Clear(Rect screen);
    /// The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture);
    void AddCameras(int upToOrder);

    // These apply to the quads that follow.
    Rect clip;
    std::vector<Cut> cuts;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

private:
    void AddPolygon(std::span<const Vertex> corners, const Texture* texture);
};

} // namespace engine
