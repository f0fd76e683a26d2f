/*
 * Merges the many renderers under a node into a few nodes. The tree is flattened to a list, the
 * visible renderers in it are packed into batches by vertex count, and each batch becomes one node
 * with a "Part" child for each distinct look. `Combiner` replaces the whole node, while
 * `CombinerRims` keeps the node and replaces its children.
 */
#include "game/vehicle/meshes/quarlen_mesh_combiner.h"

#include "engine/render/drawables/mesh_renderer.h"
#include "game/core/layers.h"

namespace game {
namespace {

using Batch = std::vector<Ref<MeshRenderer>>;

// What is hidden stays hidden: it is not merged, and goes with the rest.
bool IsShownUnder(const Node& root, const MeshRenderer& renderer) {
    if (!renderer.IsEnabled())
        return false;
    // Climbs to the root but does not test it, so parts still count as shown when the root itself
    // is switched off.
    for (Ref<Node> node = renderer.GetNode(); node && &*node != &root; node = node->Parent())
        if (!node->IsActive())
            return false;
    return true;
}

std::vector<Batch> MakeBatches(const Node& root, int levels) {
    std::vector<Batch> batches;
    int vertices = 0;
    for (const Ref<Node>& node : QuarlenMeshCombiner::GetAllGameobjects(root, levels)) {
        const Ref<MeshRenderer> renderer = node->GetComponent<MeshRenderer>();
        if (!renderer || !renderer->mesh || !IsShownUnder(root, *renderer))
            continue;
        const int count = renderer->mesh->Data().VertexCount();
        // Only the newest batch is filled. With a limit of 100, meshes of 60, 30 and 20 vertices
        // give batches of 90 and 20. A mesh is never split, so one above the limit gets a batch
        // that exceeds it.
        if (batches.empty() || vertices + count > QuarlenMeshCombiner::maxVertices) {
            batches.emplace_back();
            vertices = 0;
        }
        batches.back().push_back(renderer);
        vertices += count;
    }
    return batches;
}

/// What a merged mesh keeps of the renderers it was made of, so that it looks as they did.
struct Look {
    std::shared_ptr<Material> material;
    Color tint;
    bool castsShadow = false;

    explicit Look(const MeshRenderer& renderer)
        : material(renderer.material), tint(renderer.tint), castsShadow(renderer.castsShadow) {}
    // Materials compare by pointer, so two separate materials with equal settings give two parts.
    bool operator==(const Look&) const = default;
};

Node& Merge(const Batch& batch, std::string name, Ref<Node> parent) {
    Node& merged = Node::Create(std::move(name), parent);
    std::vector<std::pair<Look, MeshData>> parts;
    for (const Ref<MeshRenderer>& source : batch) {
        const Look look(*source);
        auto part = std::ranges::find(parts, look, [](const auto& entry) { return entry.first; });
        if (part == parts.end())
            part = parts.insert(part, {look, {}});
        // Takes the vertices to the world and from there into the merged node's space, so they
        // stay where they were drawn.
        part->second.Append(source->mesh->Data(), merged.InverseWorldMatrix() * source->GetNode().WorldMatrix());
    }
    for (auto& [look, data] : parts) {
        auto& renderer =
            merged.AddChild("Part").AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(data)), look.material);
        renderer.tint = look.tint;
        renderer.castsShadow = look.castsShadow;
    }
    // Has to follow the loop, so that the new parts take the layer too.
    merged.SetLayerOfSubtree(layers::car);
    return merged;
}

} // namespace

// Every level, since all of it goes: the mirror image of a mirrored part in a mirrored group lies five down.
Ref<Node> QuarlenMeshCombiner::Combiner(Node& combineParrent) {
    // Stays empty if nothing was shown. With several batches only the last node is returned,
    // though all of them hang under the same parent.
    Ref<Node> last;
    for (const Batch& batch : MakeBatches(combineParrent, std::numeric_limits<int>::max()))
        last = Merge(batch, "Combined", combineParrent.Parent());
    // The merged nodes are siblings of this one, not children, so they outlive it.
    combineParrent.Destroy();
    return last;
}

void QuarlenMeshCombiner::CombinerRims(Node& combineParrent) {
    const std::vector<Batch> batches = MakeBatches(combineParrent, 4);
    // Runs before the merged nodes are added under the same parent, since it destroys every child.
    for (const Ref<Node>& source : combineParrent.Children())
        source->Destroy();
    for (const Batch& batch : batches)
        Merge(batch, "RimCombinedModel", combineParrent);
}

// Lists each node ahead of its descendants and leaves out the root, so a renderer on the root is
// not merged. One level means the children alone, two adds the grandchildren.
std::vector<Ref<Node>> QuarlenMeshCombiner::GetAllGameobjects(const Node& root, int levels) {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Node>& child : root.Children()) {
        nodes.push_back(child);
        if (levels > 1)
            std::ranges::copy(GetAllGameobjects(*child, levels - 1), std::back_inserter(nodes));
    }
    return nodes;
}

} // namespace game
