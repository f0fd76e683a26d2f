/*
 * Builds and queries the tree of nodes that makes up a model. Searches and totals recurse through
 * the children, and each node owns its children while meshes are held by shared pointers.
 */
#include "engine/assets/model_data.h"

namespace engine {

ModelNode& ModelNode::AddChild(std::string childName, Vec3 childPosition) {
    return children.emplace_back(ModelNode{.name = std::move(childName), .position = childPosition});
}

ModelNode& ModelNode::AddPart(std::string childName, MeshData childMesh, MaterialData childMaterial) {
    ModelNode& part = AddChild(std::move(childName));
    part.mesh = std::make_shared<MeshData>(std::move(childMesh));
    part.material = std::move(childMaterial);
    return part;
}

void ModelNode::AddCoarser(float distance, MeshData coarserMesh) {
    // An empty mesh is stored as null, the mark for drawing nothing from that distance on. Nothing
    // sorts the levels, so callers must add them nearest first.
    coarser.push_back({distance, coarserMesh.IsEmpty() ? nullptr : std::make_shared<MeshData>(std::move(coarserMesh))});
}

const ModelNode* ModelNode::Find(std::string_view wanted) const {
    if (name == wanted)
        return this;
    for (const ModelNode& child : children)
        if (const ModelNode* found = child.Find(wanted))
            return found;
    return nullptr;
}

Bounds ModelNode::ComputeBounds() const {
    Bounds bounds = mesh ? mesh->ComputeBounds() : Bounds();
    for (const ModelNode& child : children)
        bounds.Encapsulate(child.ComputeBounds());
    // Each child has already answered in this node's space, so one matrix per level is enough: a
    // point at x = 5 in a node placed at x = 10 is reported at 15.
    return bounds.Transformed(Matrix());
}

int ModelNode::TriangleCount() const {
    int count = mesh ? mesh->TriangleCount() : 0;
    for (const ModelNode& child : children)
        count += child.TriangleCount();
    return count;
}

std::shared_ptr<ModelData> ModelData::Decode(Bytes file, const std::string&) {
    return std::make_shared<ModelData>(FromGlb(file));
}

} // namespace engine
