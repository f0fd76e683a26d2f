/*
 * Turns a lamp's id into a scene node that is ready to be mounted. The id is looked up in the lamp
 * database, which yields a builder; the builder fills a new node with the model, the lamp
 * component and a flare. The factory then places the node under its parent and gives the lamp its
 * type.
 */
#include "game/vehicle/lights/lights_factory.h"

#include "engine/assets/assets.h"
#include "engine/base/json/content.h"
#include "engine/base/log.h"
#include "engine/render/drawables/flare.h"
#include "engine/render/model.h"
#include "game/core/registry/db.h"

namespace game {
namespace {

constexpr float glareSize = 0.45f; ///< metres

void BuildLamp(Node& root, const VehicleAdditionalLightDataItem& item) {
    const std::shared_ptr<Model> model = Assets::Require<Model>("Lamps/" + item.id);
    if (!model)
        throw Error("The lamp {} has no model", item.id);
    model->BuildInto(root, model->Data().root);

    Ref<VehicleAdditionalLight> lamp;
    // A node with this name makes the lamp a beacon, and then the model must have "blinkB" as
    // well. The searches include inactive nodes, so meshes that the model keeps hidden blink too.
    if (const Ref<Node> first = root.Find("blinkA")) {
        auto& beacon = root.AddComponent<VehicleAdditionalLightAnimation>();
        beacon.enableMeshes = first->GetComponentsInChildren<Drawable>(Inactive::Include);
        beacon.disableMeshes = root.Find("blinkB")->GetComponentsInChildren<Drawable>(Inactive::Include);
        lamp = beacon;
    } else {
        lamp = root.AddComponent<VehicleAdditionalLight>();
    }

    Flare& flare = root.Find("flare")->AddComponent<Flare>();
    flare.color = item.glare;
    flare.size = Vec2(glareSize);
    lamp->flare = flare;
    lamp->enableGameobject = root.Find("lit");
    // Comes last because it works through the flare and node set just above. For a beacon the
    // virtual call also hides both mesh sets.
    lamp->ActiveFlares(false);
}

} // namespace

void VehicleAdditionalLightDataItem::Describe(Fields& fields) {
    fields("id", id);
    fields("glare", glare);
}

Node::Builder AdditionalLightsDB::GetLightTemplateByID(std::string_view id) const {
    const auto found = std::ranges::find(lights, id, &VehicleAdditionalLightDataItem::id);
    if (found == lights.end())
        return {};
    // The builder holds its own copy of the item, so it does not depend on the list when it runs.
    return [item = *found](Node& root) { BuildLamp(root, item); };
}

AdditionalLightsDB AdditionalLightsDB::Load() {
    return {ReadContent<std::vector<VehicleAdditionalLightDataItem>>("vehicle/lamps.json")};
}

Ref<VehicleAdditionalLight> LightsFactory::CreateAdditionalLight(const VehicleLightData& data, Node& parent) {
    LogInfo("Instantiate copy of additional lights - {} ", data.id);
    // Resolved before the node is created, so an unknown id leaves no empty node under the parent.
    const Node::Builder build = GetResourceLight(data.id);
    if (!build)
        return {};
    Node& node = Node::Create(data.id, parent, build);
    node.SetLayerOfSubtree(parent.GetLayer());
    node.SetLocalPosition(data.pos);
    node.SetLocalEulerAngles(data.rot);
    node.SetLocalScale(data.scale);
    const Ref<VehicleAdditionalLight> lamp = node.GetComponent<VehicleAdditionalLight>();
    lamp->SetLightType(data.lightType);
    return lamp;
}

Node::Builder LightsFactory::GetResourceLight(std::string id) {
    constexpr std::string_view copySuffix = "(Clone)";
    // Removes every occurrence, so "a(Clone)(Clone)" is looked up as "a".
    for (size_t at; (at = id.find(copySuffix)) != id.npos;)
        id.erase(at, copySuffix.size());
    Node::Builder build = DB::Get<AdditionalLightsDB>().GetLightTemplateByID(id);
    if (!build)
        LogError("CANT FIND ADDRESS TO RESOURCE TYPE: {}", id);
    return build;
}

} // namespace game
