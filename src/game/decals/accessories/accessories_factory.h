#pragma once

#include "game/decals/accessories/accessories_db.h"
#include "game/decals/accessories/base_part_transform.h"

namespace game {

/// Finds the catalogue's model of an accessory. It keeps nothing of its own: the catalogue is the game's.
struct AccessoriesAssetProvider {
    /// Null for an unknown id.
    const AccessorySettings* GetAccessoryAsset(int dataID) const;
};

/// Makes placed parts from their records, each a copy of its model from the catalogue, posed and mirrored as the
/// record says and left for the caller to paint. An unknown model is logged and gives null.
class AccessoriesFactory {
public:
    using Part = std::shared_ptr<BasePartTransform>;

    Part CreateAccessoryOfGroup(std::shared_ptr<BasePartData> data, Node& accParent) const;
    Part InstantiateAccessoryOfGroup(Node& parent, std::shared_ptr<BasePartData> data,
                                     const AccessorySettings& resource) const;
    /// Under the selected one's parent, so that a copy of its pose lies right on it.
    Part CreateAccessoryCopy(const BasePartTransform& selectedAccessory, std::shared_ptr<BasePartData> data) const;
    /// Standing on its own outside any group, in a holder "AccessoriesParent" under `accessoriesContent`.
    Part InstantiateAccessory(Node& accessoriesContent, std::shared_ptr<BasePartData> data) const;

    /// How many parts a car may carry; it is the editors that keep to it.
    static int AccessoryPartsLimit();

    const AccessoriesAssetProvider accessoriesAssetProvider{};

private:
    const AccessorySettings* Asset(const BasePartData& data) const;
};

} // namespace game
