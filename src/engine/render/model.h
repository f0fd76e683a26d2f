#pragma once

#include "engine/assets/model_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

#include <map>

namespace engine {

/// What a model's file says about one of its nodes. Only nodes with something to say have one.
class ModelExtras : public Component {
public:
    Json json;

private:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ModelExtras>(*this); }
};

/// A model ready to be placed, as often as need be. All its instances share meshes and materials, so replace a
/// renderer's material, or copy it, before changing one instance alone. Made with `std::make_shared`, or loaded.
class Model : public std::enable_shared_from_this<Model> {
public:
    explicit Model(ModelData data);

    static constexpr std::string_view extensions[] = {".glb"};
    static std::shared_ptr<Model> Decode(Bytes file, const std::string& address);

    const ModelData& Data() const { return data; }
    /// A node for each of the model's, with a `MeshRenderer` on those that have a mesh.
    Node& Instantiate(Ref<Node> parent = {});
    /// The same for one of this model's nodes and those below it, with `node` standing for it in the pose it has.
    void BuildInto(Node& node, const ModelNode& source);

private:
    void AddMeshes(const ModelNode& source);
    std::shared_ptr<Mesh> MeshFor(const std::shared_ptr<const MeshData>& source);
    std::shared_ptr<Material> MaterialFor(const MaterialData& source);
    Node& Create(const ModelNode& source, Ref<Node> parent);

    ModelData data;
    std::map<const MeshData*, Mesh> meshes;
    std::vector<std::pair<MaterialData, std::shared_ptr<Material>>> materials;
};

/// Places the baked model with that address. One that is missing or damaged logs an error and gives none.
Ref<Node> InstantiateModel(std::string_view address, Ref<Node> parent = {});

} // namespace engine
