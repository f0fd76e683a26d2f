/*
 * Loads the catalogue of garage furnishings from the price list, creates their models in the
 * scene, and converts placed elements to and from their saved records. A price key serves as both
 * the id and the model address, so one string leads from a saved record to the catalogue entry and
 * its model.
 */
#include "game/garage/decor/building_elements_db.h"

#include "engine/assets/assets.h"
#include "engine/base/json/content.h"
#include "engine/render/model.h"
#include "game/api/prices/price_list.h"
#include "game/ui/formatting/formatters.h"

namespace game {

// The asset is taken by value because the coroutine outlives the call; a reference could dangle
// once loading suspends.
Task<Ref<Node>> InstantiateElement(BuildingElementAsset asset, Ref<Node> parent) {
    const auto model = co_await Assets::LoadAsync<Model>(asset.assetRef);
    if (!model)
        throw Error("The garage element {} could not be loaded", asset.assetRef);
    Node& element = model->Instantiate();
    if (parent)
        element.SetParent(parent);
    co_return element;
}

// Position and rotation are read without regard to the parent, but the scale is local; Apply has
// to write the same three kinds back.
BuildingElement BuildingElementMeta::ToBuildingElement() const {
    const Node& node = GetNode();
    return {id, node.Position(), node.EulerAngles(), node.LocalScale()};
}

void BuildingElementMeta::Apply(const BuildingElement& save) const {
    Node& node = GetNode();
    node.SetPosition(save.position);
    node.SetEulerAngles(save.rotation);
    node.SetLocalScale(save.scale);
}

// Clears the offset of the first child as well as that of the element itself; further children
// keep theirs.
void BuildingElementMeta::ResetPositions() const {
    const auto reset = [](Node& node) {
        node.SetLocalPosition({});
        node.SetLocalRotation(Quat());
        node.SetLocalScale(Vec3(1));
    };
    if (GetNode().ChildCount() > 0)
        reset(GetNode().Child(0));
    reset(GetNode());
}

// A key without a slash is used whole as the name, since rfind then gives npos and adding 1 wraps
// to 0.
BuildingElementsDB BuildingElementsDB::Load() {
    BuildingElementsDB catalogue;
    for (const PriceItemV2& price : ReadContent<std::vector<PriceItemV2>>(fmt::format("prices/{}.json", ID))) {
        // "Garage/tool-chest_red" is shown as "Tool chest red".
        std::string name = Formatters::AsLabel(price.key.substr(price.key.rfind('/') + 1));
        // A key that ends in a slash leaves no name, and there would be no first letter to raise.
        if (!name.empty())
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        catalogue.assets.push_back({price.key, std::move(name), price.key, price.money, price.gold});
    }
    return catalogue;
}

std::optional<BuildingElementAsset> BuildingElementsDB::TryGet(std::string_view id) const {
    const auto found = std::ranges::find(assets, id, &BuildingElementAsset::id);
    return found == assets.end() ? std::nullopt : std::optional(*found);
}

} // namespace game
