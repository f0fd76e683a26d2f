#include "game/vehicle/meshes/quarlen_mesh_combiner.h"

#include "engine/render/drawables/mesh_renderer.h"
#include "game/core/layers.h"

namespace game {
namespace {

using Batch = std::vector<Ref<MeshRenderer>>;

std::vector<Batch> MakeBatches(const Node& root) {
    std::vector<Batch> batches;
    int vertices = 0;
    for (const Ref<Node>& node : QuarlenMeshCombiner::GetAllGameobjects(root)) {
        const Ref<MeshRenderer> renderer = node->GetComponent<MeshRenderer>();
        if (!renderer || !renderer->mesh)
            continue;
        const int count = renderer->mesh->Data().VertexCount();
        if (batches.empty() || vertices + count > QuarlenMeshCombiner::maxVertices) {
            batches.emplace_back();
            vertices = 0;
        }
        batches.back().push_back(renderer);
        vertices += count;
    }
    return batches;
}

Node& Merge(const Batch& batch, std::string name, Ref<Node> parent) {
    Node& merged = Node::Create(std::move(name), parent);
    std::vector<std::pair<std::shared_ptr<Material>, MeshData>> parts;
    for (const Ref<MeshRenderer>& source : batch) {
        auto part = std::ranges::find(parts, source->material, [](const auto& entry) { return entry.first; });
        if (part == parts.end())
            part = parts.insert(part, {source->material, {}});
        part->second.Append(source->mesh->Data(), merged.InverseWorldMatrix() * source->GetNode().WorldMatrix());
    }
    for (auto& [material, data] : parts)
        merged.AddChild("Part").AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(data)), material);
    merged.SetLayerOfSubtree(layers::car);
    return merged;
}

} // namespace

Ref<Node> QuarlenMeshCombiner::Combiner(Node& combineParrent) {
    Ref<Node> last;
    for (const Batch& batch : MakeBatches(combineParrent))
        last = Merge(batch, "Combined", combineParrent.Parent());
    combineParrent.Destroy();
    return last;
}

void QuarlenMeshCombiner::CombinerRims(Node& combineParrent) {
    const std::vector<Batch> batches = MakeBatches(combineParrent);
    for (const Ref<Node>& source : combineParrent.Children())
        source->Destroy();
    for (const Batch& batch : batches)
        Merge(batch, "RimCombinedModel", combineParrent);
}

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
