#pragma once

#include "engine/assets/material_data.h"
#include "engine/assets/mesh_data.h"
#include "engine/base/bytes.h"
#include "engine/base/json/json.h"

#include <list>
#include <memory>

namespace engine {

/// A stand-in for a mesh, used from that many metres away. With no mesh, nothing is drawn from there on.
struct CoarserLevel {
    float distance = 0;
    std::shared_ptr<const MeshData> mesh;
};

/// A named place in a model, with or without something to draw there.
struct ModelNode {
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    /// Nodes that share a mesh share it in the file too, and are drawn together.
    std::shared_ptr<const MeshData> mesh;
    std::vector<CoarserLevel> coarser; ///< nearest first
    MaterialData material;
    bool castsShadow = true;
    Json extras;                   ///< whatever the game wants to know about this node
    std::list<ModelNode> children; ///< a list, so that a reference to one stays good while more are added

    ModelNode& AddChild(std::string childName, Vec3 childPosition = {});
    ModelNode& AddPart(std::string childName, MeshData childMesh, MaterialData childMaterial);
    void AddCoarser(float distance, MeshData coarserMesh);

    /// The first with that name, depth first from this one; null when there is none.
    const ModelNode* Find(std::string_view wanted) const;
    ModelNode* Find(std::string_view wanted) { return const_cast<ModelNode*>(std::as_const(*this).Find(wanted)); }
    Mat4 Matrix() const { return Compose(position, rotation, scale); }
    /// Of the finest meshes of this subtree, in the parent's space.
    Bounds ComputeBounds() const;
    int TriangleCount() const;
};

/// A model in memory: plain data, usable on any thread. On disk it is binary glTF, whose right-handed space is
/// seen only by the two functions that read and write it.
struct ModelData {
    ModelNode root;

    /// Throws for a damaged file.
    static ModelData FromGlb(ByteView file);
    /// The same model always gives the same bytes. Throws for a mesh that is not valid.
    Bytes ToGlb() const;

    static constexpr std::string_view extensions[] = {".glb"};
    static std::shared_ptr<ModelData> Decode(Bytes file, const std::string& address);
};

} // namespace engine
