/*
 * Turns a model's data into nodes that share meshes and materials. The constructor walks the whole
 * tree and makes one `Mesh` for each distinct piece of mesh data; placing the model later only
 * looks these up, while materials are made when first needed. `Create` sets a node's pose and
 * hands over to `BuildInto`, which adds the components and calls `Create` for the children.
 */
#include "engine/render/model.h"

#include "engine/assets/assets.h"
#include "engine/render/drawables/mesh_renderer.h"

namespace engine {

Model::Model(ModelData source) : data(std::move(source)) {
    AddMeshes(data.root);
}

std::shared_ptr<Model> Model::Decode(Bytes file, const std::string&) {
    return std::make_shared<Model>(ModelData::FromGlb(file));
}

Node& Model::Instantiate(Ref<Node> parent) {
    return Create(data.root, parent);
}

// For a node with a mesh, the model must already be owned by a `shared_ptr`, since `MeshFor` calls
// `shared_from_this`.
void Model::BuildInto(Node& node, const ModelNode& source) {
    if (source.mesh) {
        MeshRenderer& renderer = node.AddComponent<MeshRenderer>(MeshFor(source.mesh), MaterialFor(source.material));
        renderer.castsShadow = source.castsShadow;
        for (const CoarserLevel& level : source.coarser)
            renderer.coarser.push_back({level.distance, MeshFor(level.mesh)});
    }
    if (!source.extras.IsNull())
        node.AddComponent<ModelExtras>().json = source.extras;
    for (const ModelNode& child : source.children)
        Create(child, node);
}

Node& Model::Create(const ModelNode& source, Ref<Node> parent) {
    return Node::Create(source.name, parent, [&](Node& node) {
        node.SetLocalPosition(source.position);
        node.SetLocalRotation(source.rotation);
        node.SetLocalScale(source.scale);
        BuildInto(node, source);
    });
}

void Model::AddMeshes(const ModelNode& source) {
    // The address of the data is the key, so nodes that use the same data share one `Mesh`, named
    // after the last of them visited.
    if (source.mesh)
        meshes.try_emplace(source.mesh.get(), source.mesh).first->second.name = source.name;
    for (const CoarserLevel& level : source.coarser)
        if (level.mesh)
            meshes.try_emplace(level.mesh.get(), level.mesh);
    for (const ModelNode& child : source.children)
        AddMeshes(child);
}

// Each mesh keeps the whole model alive, so that the next instance finds it still loaded.
std::shared_ptr<Mesh> Model::MeshFor(const std::shared_ptr<const MeshData>& source) {
    return source ? std::shared_ptr<Mesh>(shared_from_this(), &meshes.at(source.get())) : nullptr;
}

// Compares with the description as it was loaded, so later changes to the shared material do not
// stop it from being found.
std::shared_ptr<Material> Model::MaterialFor(const MaterialData& source) {
    for (const auto& [description, material] : materials)
        if (description == source)
            return material;
    return materials.emplace_back(source, Material::From(source).Copy()).second;
}

Ref<Node> InstantiateModel(std::string_view address, Ref<Node> parent) {
    const std::shared_ptr<Model> model = Assets::Require<Model>(address);
    return model ? &model->Instantiate(parent) : nullptr;
}

} // namespace engine
