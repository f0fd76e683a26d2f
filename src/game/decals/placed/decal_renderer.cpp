/*
 * Projects a decal onto the given meshes and hands the resulting mesh to a `MeshRenderer`. Colour
 * and order go straight to that renderer, while a new picture also marks the skin for building
 * again.
 */
#include "game/decals/placed/decal_renderer.h"

#include "engine/base/errors.h"
#include "engine/render/mesh.h"

namespace game {

DecalRenderer::DecalRenderer(Decal projection, Ref<MeshRenderer> renderer, Color color, int order)
    : decal(std::move(projection)), meshRenderer(renderer) {
    if (!meshRenderer)
        throw NullReference("Parameter renderer can't be null");
    meshRenderer->tint = color;
    ChangeOrderLayer(order);
}

void DecalRenderer::Render(std::span<const Ref<MeshRenderer>> affectedMeshes, bool force) {
    // Without `force` a built skin stays, even if other meshes are passed.
    if (isRendered && !force)
        return;
    auto mesh = std::make_shared<Mesh>(DecalBuilderV2::BuildDecalForObjectsBenchmarked(decal, affectedMeshes));
    mesh->name = "Decal Mesh";
    // Set before the bounds are read, since they have to be those of the new skin.
    meshRenderer->mesh = std::move(mesh);
    // A skin that found no surface has no middle of its own: the box's is the best guess of where the player put it.
    const Bounds bounds = meshRenderer->WorldBounds();
    pivotCenter = bounds.IsEmpty() ? decal.box->Position() : bounds.Center();
    isRendered = true;
}

void DecalRenderer::ChangeColor(Color color) {
    meshRenderer->tint = color.WithAlpha(1);
}

void DecalRenderer::ChangeDecalMaterial(std::optional<DecalSprite> sprite) {
    // Both checks come before the first assignment, so a throw leaves the old picture whole.
    if (!sprite)
        throw Error("Sprite can be null");
    if (!sprite->material)
        throw Error("Material can be null");
    // Taken before the sprite is moved away below.
    meshRenderer->material = sprite->material;
    decal.sprite = std::move(sprite);
    MarkDirty();
}

void DecalRenderer::ChangeOrderLayer(int order) {
    meshRenderer->sortingOrder = order;
}

} // namespace game
