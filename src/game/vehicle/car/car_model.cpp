/*
 * Turns a baked car model into a car node with a physics body, lights, neon, plates, tail pipes
 * and perhaps a bed. Instantiate builds the shape's nodes and then runs the helpers over them;
 * these find their nodes by the "role" entry in the nodes' extras and read sizes, angles and
 * colours from the same JSON. AssignRoles goes first because it fills in the centre of mass that
 * AddBody passes on, and AddBody precedes AddBed, which needs the rigid body.
 */
#include "game/vehicle/car/car_model.h"

#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/drawables/flare.h"
#include "game/core/layers.h"
#include "game/tuning/plates/license_plates_tuner.h"
#include "game/vehicle/bed/bed_dance_controller.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/car/center_of_mass_position.h"
#include "game/vehicle/lights/blinker.h"
#include "game/vehicle/lights/vehicle_lights.h"
#include "game/vehicle/neon/vehicle_neon_tuner.h"
#include "game/vehicle/neon/vehicle_projectors_loader.h"

namespace game {
namespace {

// CarModel::Address spells out the same prefix, so the two have to change together.
constexpr std::string_view addressPrefix = "Cars/";
constexpr float angularDrag = 0.3f;
constexpr float flareBeamAngle = 95;
constexpr float popUpDuration = 0.5f; ///< seconds

// Makes the member's own name the role: ROLE(glass) gives {"glass", &CarSettings::glass}. The role
// in a model must match it letter for letter, so renaming such a member in CarSettings also
// changes the role that is looked for.
#define ROLE(member) {#member, &CarSettings::member}
const std::map<std::string_view, CarSettings::Renderer CarSettings::*> panelRoles{ROLE(body),
                                                                                  ROLE(body2),
                                                                                  ROLE(body3),
                                                                                  ROLE(body1AdditionalPart),
                                                                                  ROLE(body2AdditionalPart),
                                                                                  ROLE(bedBody),
                                                                                  ROLE(glass),
                                                                                  ROLE(additionalGlass),
                                                                                  ROLE(bedGlass)};
const std::map<std::string_view, CarSettings::Renderers CarSettings::*> listRoles{
    ROLE(body1All),  ROLE(body2All),    ROLE(body3All),      ROLE(glassAll),
    ROLE(chromeAll), ROLE(aluminumAll), ROLE(plasticAll),    ROLE(texturedDetailsAll),
    ROLE(archAll),   ROLE(archAllBed),  ROLE(roofAll),       ROLE(windows),
    ROLE(grills),    ROLE(moldings),    ROLE(specialTuning), ROLE(visors),
    ROLE(coolers)};
const std::map<std::string_view, Ref<Node> CarSettings::*> anchorRoles{
    ROLE(interior),           ROLE(camHoodView),
    ROLE(decalsContent),      ROLE(attacheddecalsContent),
    ROLE(accessoriesContent), ROLE(attachedAccessoriesContent)};
#undef ROLE

// Reads one value from a node's extras. The fallback answers both for a node without extras and
// for a missing key, and it sets T where the caller names no type, as with the int index in
// AssignRoles.
template <class T>
T Extra(const Node& node, std::string_view key, T fallback = {}) {
    const Ref<ModelExtras> extras = node.GetComponent<ModelExtras>();
    const Json* value = extras ? extras->json.Find(key) : nullptr;
    return value ? FromJson<T>(*value) : fallback;
}

// Keeps the nodes whose role is exactly this one, in the order in which Subtree gives them. The
// result may be empty, and callers that take at(0) then throw std::out_of_range, which makes those
// parts compulsory in a model.
std::vector<Ref<Node>> WithRole(const Node& root, std::string_view role) {
    std::vector<Ref<Node>> nodes = root.Subtree();
    std::erase_if(nodes, [&](const Ref<Node>& node) { return Extra<std::string>(*node, "role") != role; });
    return nodes;
}

void AssignRoles(CarSettings& car) {
    for (const Ref<Node>& node : car.GetNode().Subtree()) {
        const auto role = Extra<std::string>(*node, "role");
        if (panelRoles.contains(role)) {
            car.*panelRoles.at(role) = node->GetComponent<MeshRenderer>();
        } else if (anchorRoles.contains(role)) {
            car.*anchorRoles.at(role) = node;
        } else if (listRoles.contains(role)) {
            CarSettings::Renderers& list = car.*listRoles.at(role);
            // A node without an index goes to the end of its list; one with an index gets that
            // slot. With two entries present, index 4 grows the list to five and leaves slots 2
            // and 3 empty, which is why readers filter through Present. The max keeps a lower
            // index that comes later from cutting the list short.
            const size_t index = Extra(*node, "index", static_cast<int>(list.size()));
            list.resize(std::max(list.size(), index + 1));
            list[index] = node->GetComponent<MeshRenderer>();
        }
    }
    // Has to happen before AddBody, which hands car.com to the CenterOfMassPosition.
    car.GetCom();
    car.isEmptyRoofDisabled = Extra<bool>(car.GetNode(), "isEmptyRoofDisabled");
    car.isEmptyGrillDisabled = Extra<bool>(car.GetNode(), "isEmptyGrillDisabled");
    car.isEmptyMoldingDisabled = Extra<bool>(car.GetNode(), "isEmptyMoldingDisabled");
}

void AddBody(CarSettings& car, float mass) {
    Node& root = car.GetNode();
    car.carRigidbody = root.AddComponent<Rigidbody>(mass);
    car.carRigidbody->angularDrag = angularDrag;
    // Unlike the values read through Extra, the colliders have no fallback: the root must carry
    // extras with this key, even if the array is empty.
    for (const Json& box : root.GetComponent<ModelExtras>()->json.At("colliders").AsArray())
        car.vehicleCollission.emplace_back(
            root.AddComponent<BoxCollider>(FromJson<Vec3>(box.At("size")), FromJson<Vec3>(box.At("center"))));
    root.AddComponent<CenterOfMassPosition>(car.com, car.carRigidbody);
}

std::shared_ptr<LightGroup> MakeLightGroup(const Node& node) {
    std::vector<Ref<Drawable>> flares;
    for (const Ref<Node>& place : WithRole(node, "flare")) {
        Flare& flare = place->AddComponent<Flare>();
        flare.color = Extra(*place, "color", colors::white);
        // The model gives one number, used for both width and height; without it the flare's own
        // default width serves for both.
        flare.size = Vec2(Extra(*place, "size", flare.size.x));
        flare.beamAngle = flareBeamAngle;
        flares.emplace_back(flare);
    }
    // The node's name chooses the type of light, so a light group must be named after a
    // VehicleLightType; value() throws on any other name.
    return std::make_shared<LightGroup>(EnumFromName<VehicleLightType>(node.name).value(), WithRole(node, "lamp"),
                                        std::move(flares));
}

// Prepares a hinge that swings its headlamps open. It starts in the closed pose with the lit mesh
// hidden, so the car begins with its lamps down whatever pose the model was baked in.
HeadlightAnimationRotate& AddPopUpLamps(Node& hinge) {
    auto& animation = hinge.AddComponent<HeadlightAnimationRotate>();
    animation.closedRotation = Extra<Vec3>(hinge, "closed");
    animation.openedRotation = Extra<Vec3>(hinge, "opened");
    animation.rotationDuration = popUpDuration;
    animation.lightsMeshForEnable = WithRole(hinge, "popUpLit").at(0);
    animation.lightsMeshForEnable->SetActive(false);
    hinge.SetLocalEulerAngles(animation.closedRotation);
    return animation;
}

void AddLights(CarSettings& car) {
    Node& root = car.GetNode();
    car.light = root.AddComponent<VehicleLights>();
    car.light->additionalLightsContent = WithRole(root, "additionalLightsContent").at(0);
    for (const Ref<Node>& node : WithRole(root, "lightGroup")) {
        LightGroup& group = *car.light->lightGroups.emplace_back(MakeLightGroup(*node));
        // Comes after MakeLightGroup, so that the flares just added are among the drawables that
        // blink. Inactive ones are included, since a lamp may be hidden at this moment.
        if (group.type == VehicleLightType::EMERGENCY_LIGHT_ALL)
            node->AddComponent<Blinker>(node->GetComponentsInChildren<Drawable>(Inactive::Include));
        // The hinges are sought from the root, so they need not lie under the light group's own
        // node.
        if (group.type == VehicleLightType::FRONT_TAIL_LIGHT)
            for (const Ref<Node>& hinge : WithRole(root, "popUpLamps"))
                group.animation = AddPopUpLamps(*hinge);
    }
}

void AddNeon(CarSettings& car) {
    Node& root = car.GetNode();
    car.neonTuner = root.AddComponent<VehicleNeonTuner>();
    auto& loader = root.AddComponent<VehicleProjectorsLoader>();
    loader.neonPositions = Extra<std::vector<NeonPositions>>(root, "neonPositions");
    loader.projectorsContent = WithRole(root, "projectorsContent").at(0);
    loader.neonTuner = car.neonTuner;
}

/// Empty nodes at the ends of the tail pipes, facing out behind, where a backfire flames.
void AddTailpipes(Node& root) {
    for (const Vec3 end : Extra<std::vector<Vec3>>(root, "tailpipes"))
        root.AddChild(std::string(CarModel::tailpipe), end).SetLocalRotation(LookRotation(axis::back));
}

void AddPlates(const Node& root) {
    for (const Ref<Node>& node : WithRole(root, "plate")) {
        // The lettering is a separate node named "text", and the font size and width come from its
        // extras, not from the plate's.
        Node& lettering = *node->Find("text");
        auto& plate = node->AddComponent<LicensePlateTransform>();
        plate.renderer = node->GetComponent<MeshRenderer>();
        plate.textMesh = lettering.AddComponent<WorldText>();
        plate.textMesh->font = Assets::Require<Font>("Fonts/TextBold");
        plate.textMesh->fontSize = Extra<float>(lettering, "fontSize");
        plate.textMesh->maxWidth = Extra<float>(lettering, "maxWidth");
    }
}

void AddBed(CarSettings& car) {
    const std::vector<Ref<Node>> bedLayers = WithRole(car.GetNode(), "bedLayer");
    if (bedLayers.empty())
        return;
    // One affector on the first layer serves all the frames, so whichever layer moves, the torque
    // goes to the same rigid body and the same node rattles.
    auto& affector = bedLayers[0]->AddComponent<BedPhysicsAffector>();
    affector.affectedBody = car.carRigidbody;
    for (const Ref<Node>& node : bedLayers) {
        auto& frame = node->AddComponent<BedFrame>();
        frame.sideMovePivot = Extra<FrameSide>(*node, "pivot");
        frame.upAngle = Extra<float>(*node, "upAngle");
        frame.downAngle = Extra<float>(*node, "downAngle");
        frame.affector = affector;
        // Must run while the layer is still in its baked pose: GetMotionVector keeps two of these
        // angles and replaces only the one about the hinge.
        frame.GetDefaultRotation();
    }
    WithRole(car.GetNode(), "bedSpinner").at(0)->AddComponent<BedSpinner>();
    // Added last, because FindBedLayers looks for the frames and the spinner, which must already
    // be on their nodes.
    car.GetNode().AddComponent<BedDanceController>().FindBedLayers();
}

} // namespace

std::shared_ptr<const CarModel> CarModel::Get(std::string_view carID) {
    // A failed load comes back as null and becomes an error here, so callers of Get need not check
    // for null.
    if (auto model = Assets::Load<CarModel>(fmt::format("{}{}", addressPrefix, carID)))
        return model;
    throw Error("There is no car model \"{}\"", carID);
}

std::vector<std::string> CarModel::AllIDs() {
    std::vector<std::string> ids = Assets::List<CarModel>(addressPrefix);
    // Asset addresses become plain ids: "Cars/abc" loses its first five characters and leaves
    // "abc", which Get accepts again.
    for (std::string& id : ids)
        id.erase(0, addressPrefix.size());
    return ids;
}

CarSettings& CarModel::Instantiate(Model& shape, Vec3 position, Quat rotation) const {
    const Node& root = Node::Create(shopCarData.carID, {}, [&](Node& node) {
        node.tag = tags::player;
        node.SetPose(position, rotation);
        // The nodes and their extras must exist before anything below runs, as the helpers search
        // the tree for roles.
        shape.BuildInto(node, shape.Data().root);
        node.SetLayerOfSubtree(layers::car);

        auto& car = node.AddComponent<CarSettings>();
        AssignRoles(car);
        AddBody(car, mass);
        AddLights(car);
        AddNeon(car);
        AddBed(car);
        AddPlates(node);
        AddTailpipes(node);
    });
    return *root.GetComponent<CarSettings>();
}

std::shared_ptr<CarModel> CarModel::Decode(Bytes file, const std::string&) {
    return std::make_shared<CarModel>(FromJsonText<CarModel>(std::string(file.begin(), file.end())));
}

void CarModel::Describe(Fields& fields) {
    fields("shopCarData", shopCarData);
    fields("mass", mass);
    fields("tuning", tuning);
}

} // namespace game
