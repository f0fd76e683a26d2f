/*
 * Resets, places, clears, measures and scales nodes of the scene. Both mesh bounds come from one
 * helper that differs only in how many renderers it takes in. Matrix parts, the fitting factor and
 * the average come from the maths helpers, and the functions here apply them to nodes.
 */
#include "game/ui/helpers/node_helpers.h"

#include "engine/base/log.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "game/ui/helpers/math_helpers.h"

namespace game {
namespace {

Bounds BoundsOfMeshes(const Node& parent, size_t mostMeshes) {
    Bounds bounds;
    const auto renderers = parent.GetComponentsInChildren<MeshRenderer>();
    for (const Ref<MeshRenderer>& renderer : renderers | std::views::take(mostMeshes))
        bounds.Encapsulate(renderer->WorldBounds());
    // Without a mesh there is nothing to enclose, so the bounds are a point at the node's world
    // position.
    if (renderers.empty()) {
        LogWarning("No mesh renderers were found below {}", parent.Path());
        bounds.Encapsulate(parent.Position());
    }
    return bounds;
}

} // namespace

void ResetLocalPositions(Node& node) {
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    node.SetLocalScale(Vec3(1));
}

void ResetTransformation(Node& node) {
    ResetLocalPositions(node);
    // Replaces the local zero just set with the world's. Rotation and scale stay neutral relative
    // to the parent only.
    node.SetPosition({});
}

void SetParrentAndResetLocalPositions(Node& node, Ref<Node> parent) {
    node.SetParent(parent, Keep::LocalPose);
    ResetLocalPositions(node);
}

void FromMatrix(Node& node, const Mat4& matrix) {
    node.SetLocalScale(ExtractScale(matrix));
    node.SetPose(ExtractPosition(matrix), ExtractRotation(matrix));
}

void ClearChildren(Ref<Node> parent, std::string_view beside) {
    if (!parent)
        return;
    for (const Ref<Node>& child : parent->Children())
        if (child->name != beside)
            child->Destroy();
}

void DestroySilent(Ref<Node> node) {
    if (node)
        node->Destroy();
}

Bounds CalculateMeshBounds(const Node& parent) {
    // `take` counts in a signed type, which the largest `size_t` would not fit; the largest `int`
    // does, and stands for all.
    return BoundsOfMeshes(parent, std::numeric_limits<int>::max());
}

Bounds CalculateFirstMeshBounds(const Node& parent) {
    return BoundsOfMeshes(parent, 1);
}

void ScaleToBounds(Node& model, Vec3 boxBoundsSize) {
    constexpr int mostSteps = 200; // nothing ever fits a box without a size
    const Ref<MeshRenderer> renderer = model.GetComponent<MeshRenderer>();
    // Measured anew at each step, as the scale has just changed. One axis too long is enough: an
    // extent of 1.5 against 1 takes four steps, to about 0.98.
    const auto sticksOut = [&] { return glm::any(glm::greaterThan(renderer->WorldBounds().Extents(), boxBoundsSize)); };
    for (int step = 0; renderer && step < mostSteps && sticksOut(); ++step)
        model.SetLocalScale(model.LocalScale() * 0.9f);
}

void ScaleToBoundsV2(Node& model, const Bounds& bounds) {
    // The smallest ratio wins: a local scale of 2 against a size of (6, 4, 8) gives 3, 2 and 4, so
    // the new scale is 4.
    model.SetLocalScale(model.LocalScale() * CalculateScaleToFit(model.LocalScale(), bounds.Size()));
}

Vec3 CalculateAveragePosition(const std::vector<Ref<Node>>& nodes) {
    std::vector<Vec3> positions;
    std::ranges::transform(nodes, std::back_inserter(positions), &Node::Position);
    // An empty list gives the origin.
    return CenterOfVectors(positions);
}

} // namespace game
