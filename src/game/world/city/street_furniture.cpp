/*
 * Sets up street furniture and parked cars from their baked placements. PlaceProps picks a fitting
 * function by the kind of prop, and ParkCars picks a model and a colour for each place; both hand
 * over to Place, which poses the node, builds the model into it, fits the colliders and behaviour,
 * and puts its bodies to sleep. The fitting functions find parts of the model by node name, so the
 * names in the models have to match the ones used here.
 */
#include "game/world/city/street_furniture.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/render/model.h"
#include "game/core/layers.h"
#include "game/world/decor/surface_animations.h"
#include "game/world/props/dynamic_object.h"
#include "game/world/props/static_traffic.h"
#include "game/world/props/traffic_light.h"
#include "game/world/props/trigger_props.h"

namespace game {
namespace {

constexpr float secondsPerLight = 12;
constexpr float secondsPerPoster = 7;
constexpr int postersOnSheet = 4;

// The box is raised by half its height, so that it stands on the node's origin: a post 7.6 high
// has its centre at 3.8.
void AddUprightBox(Node& node, Vec3 size) {
    node.AddComponent<BoxCollider>(size, axis::up * size.y / 2.0f);
}

// Every prop made here is first set up with Pillar(). It is returned so that the caller can go on
// to make it movable or destructible, or name the nodes that it turns on or off.
DynamicDestructionObject& AddKnockOver(Node& node, Vec3 size, const char* sound) {
    AddUprightBox(node, size);
    auto& prop = node.AddComponent<DynamicDestructionObject>();
    prop.sfxScriptable = SFXScriptable{.clips = {sound}, .volume = {0.8f, 1}, .pitch = {0.85f, 1.15f}};
    prop.Pillar();
    return prop;
}

void FitLampPost(Node& node) {
    AddKnockOver(node, {0.3f, 7.6f, 0.3f}, "Sounds/Props/Post").objectsToDisable = {node.Find("lamp")};
}

void FitBin(Node& node) {
    AddKnockOver(node, {0.55f, 0.95f, 0.55f}, "Sounds/Props/Bin").SetAsMovable();
}

void FitBox(Node& node) {
    AddKnockOver(node, {0.75f, 0.6f, 0.6f}, "Sounds/Props/Box").SetAsMovable();
}

void FitFence(Node& node) {
    AddKnockOver(node, {2.3f, 0.9f, 0.1f}, "Sounds/Props/Fence").Destruction();
}

Node& AddSpray(Node& water, const char* name, float speed, float spread) {
    Node& node = water.AddChild(name, {0, 0.1f, 0});
    // The spray looks straight up, so the usual up direction would be parallel to it and could not
    // settle its roll; back serves instead.
    node.SetLocalRotation(LookRotation(axis::up, axis::back));
    // The lifetime follows the speed: 10 gives about 1.8 seconds and 4 about 0.7, slightly less
    // than a drop shot straight up needs to fall back to its starting height.
    node.AddComponent<ParticleSystem>().settings = {.playsWhenEnabled = true,
                                                    .loops = true,
                                                    .rate = 90,
                                                    .spread = spread,
                                                    .startSpeed = speed,
                                                    .startSize = 0.28f,
                                                    .startLifetime = speed / 5.5f,
                                                    .startColor = Color::Rgb(0xdcf0ff).WithAlpha(0.75f),
                                                    .growth = 4,
                                                    .gravity = 9.81f,
                                                    .streak = 0.04f};
    return node;
}

void FitHydrant(Node& node) {
    Node& water = node.AddChild("water");
    // Switched off before its parts are added, so that the sound, which plays on enable, stays
    // silent until the barrel turns the water on.
    water.SetActive(false);
    water.SetLayer(Layer::IgnoreRaycast);
    // Above a hydrant that lies on its side, so that only a car holds the jet down.
    water.AddComponent<BoxCollider>(Vec3(0.4f, 0.6f, 0.4f), Vec3(0, 0.8f, 0)).SetTrigger(true);
    water.AddComponent<AudioSource>(AudioSettings{.clip = Assets::Require<AudioClip>("Sounds/Props/Water"),
                                                  .group = Audio::Get().Group("Master/SoundEffects"),
                                                  .spatialBlend = 1,
                                                  .minDistance = 5,
                                                  .loop = true,
                                                  .playOnEnable = true});
    auto& jet = water.AddComponent<HydrantWater>();
    // The tall, narrow fountain is what shows at first; the low, wide splash takes its place when
    // something enters the trigger, and so begins switched off.
    jet.disableWhenEnter = AddSpray(water, "fountain", 10, 5);
    jet.enableWhenEnter = AddSpray(water, "splash", 4, 80);
    jet.enableWhenEnter->SetActive(false);

    // Only the body is knocked over. The water hangs on the hydrant's own node beside it, so it
    // does not tip over with the body.
    auto& barrel = AddKnockOver(*node.Find("body"), {0.3f, 0.8f, 0.3f}, "Sounds/Props/Post");
    barrel.objectsToEnable = {water};
}

void FitTrafficLight(Node& node) {
    AddUprightBox(node, {0.2f, 5.7f, 0.2f});
    node.SetLayer(layers::ignoreCameraCollision);
    auto& visuals = node.AddComponent<TrafficLightVisuals>();
    visuals.green = node.Find("green");
    visuals.orange = node.Find("orange");
    visuals.red = node.Find("red");

    auto& light = node.AddComponent<TrafficLight>();
    light.visuals = visuals;
    light.nextChange = light.changeColorTime = secondsPerLight;
    // Lights that face mostly along X begin at stop and the others at go, so that crossing roads
    // start opposed: a forward of (0.9, 0, 0.1) gives stop. This reads the node's rotation, which
    // Place has set by then.
    light.stop = std::abs(node.Forward().x) > std::abs(node.Forward().z);
    // Comes last, once the visuals and the starting state are in place for it to show.
    light.ShowColor();
}

void FitBillboard(Node& node) {
    AddUprightBox(node, {0.7f, 7, 0.7f});
    MeshRenderer& face = *node.Find("face")->GetComponent<MeshRenderer>();
    // The animation gets this material to work on, so each billboard needs its own copy; with a
    // shared one, all posters would move together.
    face.material = face.material->Copy();
    auto& posters = node.AddComponent<BuildingLightStepsAnimation>();
    posters.material = face.material;
    posters.offsetStep = {0, 1.0f / postersOnSheet};
    // Billboards start on different posters: sibling index 5 leaves 1 after division by 4, which
    // gives an offset of 0.25, one poster along the sheet.
    posters.defaultOffset = posters.offsetStep * static_cast<float>(node.SiblingIndex() % postersOnSheet);
    posters.animationInterval = secondsPerPoster;
}

/// Loose things stand as sleeping bodies of their own weight: a car that met an immovable one would be spun round
/// before it gave way.
void LeaveAtRest(const Node& node) {
    for (const Ref<Rigidbody>& body : node.GetComponentsInChildren<Rigidbody>()) {
        body->SetKinematic(false);
        body->Sleep();
    }
}

// The order matters. The pose comes first because a fitting function may read the direction of the
// node, the model must be built before its parts can be found by name, and the bodies can only be
// put to rest once fitting has added them.
template <class Fit>
void Place(Model& model, Node& parent, const CityLayout::Placement& place, Fit fit) {
    Node::Create(model.Data().root.name, parent, [&](Node& node) {
        node.SetPose(place.position, FromEuler({0, place.yaw, 0}));
        model.BuildInto(node, model.Data().root);
        fit(node);
        LeaveAtRest(node);
    });
}

// The material is copied before it is coloured, or every car that shares it would change too. A
// model without the named part keeps its own colours.
void Repaint(const Node& car, std::string_view part, Color color) {
    if (const Ref<Node> node = car.FindDescendant(part)) {
        MeshRenderer& paint = *node->GetComponent<MeshRenderer>();
        paint.material = paint.material->Copy();
        paint.material->color = color;
    }
}

void FitParkedCar(Node& car, const Bounds& bounds) {
    constexpr float mass = 1100;
    constexpr float visibleTo = 120; // metres
    static const auto tires = std::make_shared<PhysicsMaterial>("Parked", 0.15f);
    // The models look along +Z.
    car.Rotate({0, 180, 0});
    car.SetLayer(layers::ignoreCameraCollision);
    // The box is a little smaller than the model and reaches from the node's origin to 70% of its
    // top: bounds 2 wide, 4.5 long and with a top at 1.5 give a box of 1.88 by 1.05 by 4.41.
    const Vec3 size(bounds.Size().x * 0.94f, bounds.max.y * 0.7f, bounds.Size().z * 0.98f);
    // The box follows the centre of the bounds along Z only; across the car, the model is taken to
    // be centred on its origin.
    car.AddComponent<BoxCollider>(size, Vec3(0, size.y / 2, bounds.Center().z)).material = tires;
    car.AddComponent<Rigidbody>(mass);
    car.AddComponent<StaticTraffic>();
    for (const Ref<MeshRenderer>& part : car.GetComponentsInChildren<MeshRenderer>())
        part->coarser.push_back({visibleTo});
}

} // namespace

void PlaceProps(Node& parent, std::span<const CityLayout::Placement> props) {
    const std::pair<std::string_view, void (*)(Node&)> kinds[] = {
        {"LampPost", &FitLampPost},  {"Bin", &FitBin},         {"Box", &FitBox},
        {"Fence", &FitFence},        {"Hydrant", &FitHydrant}, {"TrafficLight", &FitTrafficLight},
        {"Billboard", &FitBillboard}};
    // Going by kind fetches each model once. It also adds the billboards one after another, so
    // that their sibling indices step through the posters. A placement whose kind is not in the
    // table is passed over.
    for (const auto& [kind, fit] : kinds) {
        const auto model = Assets::Require<Model>(fmt::format("City/Props/{}", kind));
        for (const CityLayout::Placement& place : props) {
            if (model && place.kind == kind)
                Place(*model, parent, place, fit);
        }
    }
}

void ParkCars(Node& parent, std::span<const CityLayout::Placement> places) {
    constexpr uint32_t paints[] = {0xe8e0c8, 0x7a1c20, 0x28486c, 0x386050, 0xb88838, 0x2c2c30, 0x88a8b8, 0x985030};
    std::vector<std::pair<std::shared_ptr<Model>, Bounds>> models;
    for (const std::string& address : Assets::List<Model>("Cars/Parked/")) {
        // The bounds are worked out once for each model here, not again for each car.
        if (const auto model = Assets::Load<Model>(address))
            models.emplace_back(model, model->Data().root.ComputeBounds());
    }
    // Without models the car park stays empty, and Pick below is never given an empty list.
    if (models.empty())
        return;

    // The fixed seed repeats the same choices at each visit. Model and paint are drawn in turn
    // from one sequence, so adding a place or a model can change the cars that follow. A model
    // without a "paint" part still uses up its colour.
    Random random(1);
    for (const CityLayout::Placement& place : places) {
        const auto& [model, bounds] = random.Pick(models);
        Place(*model, parent, place, [&](Node& car) {
            Repaint(car, "paint", Color::Rgb(random.Pick(paints)));
            FitParkedCar(car, bounds);
        });
    }
}

} // namespace game
