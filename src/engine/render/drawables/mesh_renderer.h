#pragma once

#include "engine/render/drawables/drawable.h"

namespace engine {

/// Shows a mesh in its node's pose. Renderers with the same mesh and material are drawn in one go.
class MeshRenderer : public Drawable {
public:
    /// From `distance` metres on, at the usual detail bias; with no mesh, nothing is drawn from there.
    struct Level {
        float distance = 0;
        std::shared_ptr<Mesh> mesh;
    };

    explicit MeshRenderer(std::shared_ptr<Mesh> mesh = nullptr, std::shared_ptr<Material> material = nullptr);

    Bounds WorldBounds() const override;
    /// Another shape for this renderer alone. The coarser levels of the old one go with it.
    void ReplaceMesh(MeshData data);

    std::shared_ptr<Mesh> mesh;
    std::vector<Level> coarser;                            ///< nearest first
    std::vector<std::shared_ptr<Material>> extraMaterials; ///< each draws the mesh once more, as for a highlight
    Color tint = colors::white;                            ///< multiplies the material's colour

private:
    void Submit(DrawList& list) override;
    std::shared_ptr<Component> Clone() const override;

    struct KnownBounds {
        Bounds local;
        Bounds world;
        std::optional<uint32_t> poseVersion;
    };
    mutable KnownBounds known;
};

} // namespace engine
