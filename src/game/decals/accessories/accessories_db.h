#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class UiModelPicture;
}

namespace game {

/// One model that can be put on a car or on a rim. Its first mesh is the one that is painted.
struct AccessorySettings {
    int id = 0;
    std::vector<std::string> tags;
    std::shared_ptr<Model> model;

    bool ContainsTag(std::string_view tag) const { return std::ranges::count(tags, tag) > 0; }
    /// What the catalogue calls it.
    const std::string& Name() const { return model->Data().root.name; }
    /// The meshes of a copy of its model, the painted one first.
    static std::vector<Ref<MeshRenderer>> GetMeshRenderer(const Node& instance) {
        return instance.GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    }
};

struct AccessoriesDB {
    std::vector<AccessorySettings> accessories; ///< by id

    /// Null for an unknown id.
    const AccessorySettings* GetAccessoryAsset(int id) const;

    static AccessoriesDB Load();
};

/// Shows the accessory of that id in a row's model picture, as it comes from the catalogue; an unknown id shows
/// nothing.
void ShowAccessory(UiModelPicture& picture, int id);

} // namespace game
