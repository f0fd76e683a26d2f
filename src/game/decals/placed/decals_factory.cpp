/*
 * Builds decal nodes for a car from a template made in code, and gives each its picture from the
 * catalogue. The template is registered during static initialisation, under the address that
 * InstanceNewDecal later asks for. CreateDecalCopy only prepares a fresh record, then takes the
 * same path as CreateDecalOfGroup.
 */
#include "game/decals/placed/decals_factory.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "game/core/layers.h"
#include "game/core/registry/db.h"

namespace game {
namespace {

constexpr char templateAddress[] = "Utils/DecalTemplate";
constexpr int carSortingLayer = 1; ///< over glass

/// A box that stands off from the pivot and looks back at it.
void BuildDecal(Node& pivot) {
    Node& box = pivot.AddChild("Decal", {1, 0, 0});
    // Turning by -90 degrees about y points the box's +z along the pivot's -x, back at the pivot.
    // The depth of 1.2 then covers x from 0.4 to 1.6.
    box.SetLocalEulerAngles({0, -90, 0});
    box.SetLocalScale({0.6f, 0.6f, 1.2f});
    auto& renderer = box.AddComponent<MeshRenderer>();
    renderer.castsShadow = false;
    renderer.sortingLayer = carSortingLayer;
    pivot.SetLayerOfSubtree(layers::car);
}

const Template registration(templateAddress, &BuildDecal);

} // namespace

DecalSprite DecalSpriteProvider::GetSprite(int id) const {
    return DB::Get<DecalsDB>().GetDecalByID(id);
}

// An unknown id does not end in the catch, since GetDecalByID answers it with the default picture.
// An Error thrown on the way is logged and goes no further, so CreateDecalOfGroup still returns
// its decal.
void DecalSpriteProvider::ApplyDecalSpriteAndMaterial(DecalTransform& decal) const {
    try {
        decal.ChangeDecalMaterial(GetSprite(decal.data->spriteID));
    } catch (const Error& error) {
        LogError("Failed to apply sprite and material: {}", error.what());
    }
}

Ref<Node> DecalsFactory::InstanceNewDecal(Node& parent) {
    return Instantiate(templateAddress, parent);
}

std::shared_ptr<DecalTransform> DecalsFactory::CreateDecalOfGroup(std::shared_ptr<DecalData> record,
                                                                  Node& parent) const {
    const Ref<Node> pivot = InstanceNewDecal(parent);
    if (!pivot) {
        LogError("Failed to instantiate decal object.");
        return nullptr;
    }
    const auto decal = std::make_shared<DecalTransform>(std::move(record), *pivot);
    spriteProvider.ApplyDecalSpriteAndMaterial(*decal);
    return decal;
}

std::shared_ptr<DecalTransform> DecalsFactory::CreateDecalCopy(const DecalTransform& decal, Node& parent) const {
    const auto record = std::make_shared<DecalData>();
    record->CopyWithNewID(*decal.data);
    return CreateDecalOfGroup(record, parent);
}

} // namespace game
