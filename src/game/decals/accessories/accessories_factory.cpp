/*
 * Makes a scene part from a record: the record's id finds the catalogue entry, the entry's model
 * is copied under a parent node, and the copy is wrapped together with the record. The public ways
 * in differ in the parent they choose and meet in InstantiateAccessoryOfGroup. Adding the part to
 * a group or a build is left to the caller.
 */
#include "game/decals/accessories/accessories_factory.h"

#include "engine/base/log.h"
#include "game/core/config/game_settings_db.h"
#include "game/core/layers.h"
#include "game/core/registry/db.h"

namespace game {

const AccessorySettings* AccessoriesAssetProvider::GetAccessoryAsset(int dataID) const {
    return DB::Get<AccessoriesDB>().GetAccessoryAsset(dataID);
}

AccessoriesFactory::Part AccessoriesFactory::CreateAccessoryOfGroup(std::shared_ptr<BasePartData> data,
                                                                    Node& accParent) const {
    // The id is read here, before the record is moved away on the next line.
    const AccessorySettings* resource = Asset(*data);
    return resource ? InstantiateAccessoryOfGroup(accParent, std::move(data), *resource) : nullptr;
}

AccessoriesFactory::Part AccessoriesFactory::InstantiateAccessoryOfGroup(Node& parent,
                                                                         std::shared_ptr<BasePartData> data,
                                                                         const AccessorySettings& resource) const {
    // The part is built around this copy, so posing or painting it works on the copy's nodes and
    // meshes and not on the catalogue's entry.
    Node& model = resource.model->Instantiate(parent);
    model.SetLayerOfSubtree(layers::car);
    return std::make_shared<BasePartTransform>(std::move(data), model, resource.GetMeshRenderer(model));
}

AccessoriesFactory::Part AccessoriesFactory::CreateAccessoryCopy(const BasePartTransform& selectedAccessory,
                                                                 std::shared_ptr<BasePartData> data) const {
    // Without its node the selected part has no parent to offer, so there is no copy.
    if (!selectedAccessory.transform)
        return nullptr;
    return CreateAccessoryOfGroup(std::move(data), *selectedAccessory.transform->Parent());
}

AccessoriesFactory::Part AccessoriesFactory::InstantiateAccessory(Node& accessoriesContent,
                                                                  std::shared_ptr<BasePartData> data) const {
    const AccessorySettings* resource = Asset(*data);
    // Checked before the holder is added, so an unknown id leaves no empty node behind.
    if (!resource)
        return nullptr;
    Node& holder = accessoriesContent.AddChild("AccessoriesParent");
    const Part part = InstantiateAccessoryOfGroup(holder, std::move(data), *resource);
    // A part without a mirror gives an empty reference here, and nothing is renamed.
    if (const Ref<Node> mirror = part->mirrorPart.Part())
        mirror->name = "AccessoriesMirror";
    return part;
}

int AccessoriesFactory::AccessoryPartsLimit() {
    return DB::Get<GameSettingsDB>().accessoriesLimitOnOneVehicle;
}

const AccessorySettings* AccessoriesFactory::Asset(const BasePartData& data) const {
    const AccessorySettings* resource = accessoriesAssetProvider.GetAccessoryAsset(data.id);
    // Logged here because the provider is silent about unknown ids; both callers then just pass
    // the null on.
    if (!resource)
        LogWarning("There is no accessory {}", data.id);
    return resource;
}

} // namespace game
