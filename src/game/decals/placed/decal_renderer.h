#pragma once

#include "game/decals/projection/decal_builder.h"

namespace game {

/// One decal's skin on the car and how it is drawn: its picture, colour and place in the drawing order. The skin is
/// built again only when something changed since the last build, or when asked to be.
class DecalRenderer {
public:
    DecalRenderer(Decal decal, Ref<MeshRenderer> meshRenderer, Color color, int order);

    void Render(std::span<const Ref<MeshRenderer>> affectedMeshes, bool force);
    /// The next rendering builds the skin anew.
    void MarkDirty() { isRendered = false; }
    /// Where the middle of the skin was at its last build, in the world; for an empty skin, the box's middle.
    Vec3 PivotCenter() const { return pivotCenter; }

    /// Always opaque; the skin keeps its shape.
    void ChangeColor(Color color);
    /// Without either it is an error, and nothing changes.
    void ChangeDecalMaterial(std::optional<DecalSprite> sprite);
    void ChangeOrderLayer(int order);
    void Hide() { meshRenderer->SetEnabled(false); }
    void Show() { meshRenderer->SetEnabled(true); }

    Decal decal;
    Ref<MeshRenderer> meshRenderer;

private:
    bool isRendered = false;
    Vec3 pivotCenter;
};

} // namespace game
