#pragma once

#include "engine/math/math_json.h"
#include "engine/scene/node.h"
#include "game/prelude.h"
#include "wire/prices/price_list.h"

namespace game {

/// Where one placed element stands, as the server keeps it. Rotations are Euler angles in [0, 360).
struct BuildingElement {
    std::string id;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};

    void Describe(Fields& fields) {
        fields("id", id);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
    }
};

/// One thing a garage can be furnished with. Its id is also the address of its model.
struct BuildingElementAsset;
Task<Ref<Node>> InstantiateElement(BuildingElementAsset asset, Ref<Node> parent);

struct BuildingElementAsset {
    std::string id;
    std::string name;
    std::string assetRef;
    int moneyCost = 0;
    int goldCost = 0;

    /// The model keeps the place it was made with, taken as a place in the world.
    Task<Ref<Node>> InstantiateAsync(Ref<Node> parent) const { return InstantiateElement(*this, std::move(parent)); }
};

/// Stands on every placed element, and turns it into its record and back.
class BuildingElementMeta final : public Component {
public:
    BuildingElement ToBuildingElement() const;
    void Apply(const BuildingElement& save) const;
    void UpdateIDFromObjectName() { id = GetNode().name; }
    void ResetPositions() const;

    std::string id;
    int goldCost = 0;
    int moneyCost = 0;

private:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<BuildingElementMeta>(*this); }
};

/// The catalogue of garage furnishings, in the order the shop lists them.
struct BuildingElementsDB {
    /// Also the type of the lines of a garage cart.
    static constexpr const char* ID = wire::price_lists::buildingElements;

    static BuildingElementsDB Load();

    const std::vector<BuildingElementAsset>& List() const { return assets; }
    /// Exact, letter case and all; the first of two with one id.
    std::optional<BuildingElementAsset> TryGet(std::string_view id) const;

    std::vector<BuildingElementAsset> assets;
};

} // namespace game
