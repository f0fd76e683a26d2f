#pragma once

#include "game/decals/placed/decal_transform.h"

namespace game {

/// Finds a decal's picture and material in the catalogue.
class DecalSpriteProvider {
public:
    DecalSprite GetSprite(int id) const;
    /// A picture that the catalogue lacks is logged, and leaves the decal as it was.
    void ApplyDecalSpriteAndMaterial(DecalTransform& decal) const;
};

/// Makes the decals of a car's groups from the decal template, each with its picture.
class DecalsFactory {
public:
    /// Null, with an error in the log, when the template gives nothing.
    std::shared_ptr<DecalTransform> CreateDecalOfGroup(std::shared_ptr<DecalData> record, Node& parent) const;
    /// The same for a copy of the decal's record under a new id, the copy lowest in the order.
    std::shared_ptr<DecalTransform> CreateDecalCopy(const DecalTransform& decal, Node& parent) const;
    static Ref<Node> InstanceNewDecal(Node& parent);

private:
    DecalSpriteProvider spriteProvider;
};

} // namespace game
