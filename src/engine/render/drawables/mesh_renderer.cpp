/*
 * Puts one mesh into the draw list for its main material and again for each extra one, all in the
 * node's pose. Coarser meshes take over as the list's detail distance grows. World bounds are
 * worked out when asked for and kept until the node's pose or the mesh's local bounds change.
 */
#include "engine/render/drawables/mesh_renderer.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> surface) : mesh(std::move(shape)) {
    material = std::move(surface);
    castsShadow = true;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh)
        return {};
    const Node& node = GetNode();
    // The pose version starts empty, so the first call computes. Local bounds are compared too,
    // because the public mesh can be exchanged without the node moving.
    if (known.poseVersion != node.PoseVersion() || known.local != mesh->LocalBounds())
        known = {mesh->LocalBounds(), mesh->LocalBounds().Transformed(node.WorldMatrix()), node.PoseVersion()};
    return known.world;
}

void MeshRenderer::ReplaceMesh(MeshData data) {
    mesh = std::make_shared<Mesh>(std::move(data));
    coarser.clear();
}

void MeshRenderer::Submit(DrawList& list) {
    const Mesh* shown = mesh.get();
    // The last level reached wins, hence the order from nearest to farthest: with levels at 20 and
    // 50, a detail distance of 60 passes both and shows the second.
    for (const Level& level : coarser)
        if (list.DetailDistance() >= level.distance)
            shown = level.mesh.get();
    if (!shown)
        return;

    list.Add(*shown, *material, GetNode().WorldMatrix(), tint);
    for (const std::shared_ptr<Material>& extra : extraMaterials)
        if (extra)
            list.Add(*shown, *extra, GetNode().WorldMatrix());
}

std::shared_ptr<Component> MeshRenderer::Clone() const {
    auto clone = std::make_shared<MeshRenderer>(*this);
    clone->known = {}; // versions of one node say nothing about another
    return clone;
}

} // namespace engine
