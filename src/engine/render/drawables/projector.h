#pragma once

#include "engine/render/drawables/drawable.h"
#include "engine/render/lens.h"
#include "engine/scene/layers.h"

namespace engine {

/// Throws its material's texture along its node's +Z onto the matte and plain surfaces that face it, fading towards
/// the far plane. It starts as a soft dark blob; an additive material makes it neon or a headlight.
class Projector : public Drawable {
public:
    Projector();

    /// Materials to start from.
    static std::shared_ptr<Material> Shadow(float darkness = 0.8f);
    static std::shared_ptr<Material> Glow(Color color);

    Bounds WorldBounds() const override;

    Lens lens{.nearClip = 0.01f, .farClip = 3, .orthographic = true, .orthographicSize = 1};
    float aspect = 1;
    LayerMask ignoredLayers;
    Ref<Node> ignoredSubtree; ///< such as the car that carries it
    float reach = 90;         ///< metres from the camera, at the usual detail bias, within which it is drawn

private:
    void Submit(DrawList& list) override;
    bool SubmitsLast() const override { return true; }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Projector>(*this); }
    void Relink(const CloneMap& map) override;

    Mat4 WorldToClip() const;
    bool FallsOn(const Node& node, const Material& surface) const;
    void Cover(MeshData& patch, const Mesh& receiver, const Mat4& toWorld, const Bounds& box) const;

    Mesh covered;
};

} // namespace engine
