/*
 * Puts a complete car together from separately baked parts. AssembleCar reads the build, loads the
 * body, settles its variants and then hangs wheels, links and the rear axle on it before it sets
 * the whole car on the ground. Workshop loads the parts and paints them in the build's colours.
 * All parts are placed in the body's own space, so the lift and slant given to the root at the end
 * carry them along.
 */
#include "bake/preview/whole_car.h"

#include "bake/cars/car_contract.h"
#include "bake/cars/palette.h"
#include "bake/cars/shape/car_shape.h"
#include "engine/base/json/content.h"

namespace bake {
namespace {

// Nodes without a slot keep the material they were baked with.
void Repaint(ModelNode& node, const Palette& palette) {
    if (const Json* slot = node.extras.Find("slot"))
        node.material = palette.OfSlot(slot->AsText());
    for (ModelNode& child : node.children)
        Repaint(child, palette);
}

void Unfold(ModelNode& node) {
    if (const Json* opened = node.extras.Find("opened"))
        node.rotation = FromEuler(FromJson<Vec3>(*opened));
    // Names are compared as text, so BED_LAYER-2 turns and BED_LAYER-3 does not. This comes second
    // and wins over `opened` if a node has both.
    if (const Json* angle = node.extras.Find("upAngle"); angle && node.name < "BED_LAYER-3")
        node.rotation =
            AngleAxis(FromJson<float>(*angle), node.extras.At("pivot") == "BACK" ? axis::right : axis::down);
    for (ModelNode& child : node.children)
        Unfold(child);
}

/// Leaves the last variant of each list in place of the build's own.
void PreferLastVariants(ModelNode& car) {
    // Later children overwrite earlier ones under the same role, which leaves the last variant of
    // each list.
    std::map<std::string, ModelNode*> last;
    for (ModelNode& child : car.children)
        if (child.extras.Find("index") && child.name.starts_with(child.extras.At("role").AsText() + " ") &&
            child.extras.At("role") != "plate")
            last[child.extras.At("role").AsText()] = &child;
    for (const auto& [list, node] : last) {
        // Without its role the chosen node no longer matches its list, so the removal below takes
        // its siblings and spares it.
        node->extras = {};
        car.children.remove_if([&](const ModelNode& child) { return child.extras.At("role") == list; });
    }
}

// Keeps references to the folder and the build, so both must outlive it.
class Workshop {
public:
    Workshop(const Path& folder, const Json& build) : folder(folder), build(build) {}

    ModelNode Load(std::string_view address) const {
        ModelNode model = ModelData::FromGlb(ReadFile(folder / fmt::format("{}.glb", address))).root;
        Repaint(model, Palette(build));
        return model;
    }

    float Setting(std::string_view key) const { return FromJson<float>(build.At("suspensionSettingsData").At(key)); }

    /// `top` is the right wheel's centre when fully compressed.
    void AddAxle(ModelNode& car, const Json& links, Vec3 top, float drop) const {
        const Json& wheels = build.At("wheelsSettingsData");
        // The wheel hangs straight below its compressed position by `drop`.
        const Vec3 hub = top + axis::down * drop;
        ModelNode corner;
        for (const std::string& address :
             {"Rims/Rim_" + wheels.At("rimsID").Dump(), "Tires/Tire_" + wheels.At("TyreType").Dump(),
              std::string("Suspension/Brake")})
            corner.children.emplace_back(Load(address)).position = hub;
        AddLinks(corner, links, top, hub);
        car.children.push_back(corner);
        // The corner has no position of its own, so a negative x scale mirrors it across the
        // middle of the car: a wheel at x = 0.8 appears again at -0.8.
        car.children.emplace_back(corner).scale.x = -1;
    }

    // Each link runs from a point fixed to the body to a point that moves with the hub. The part
    // is turned along that line and stretched in z by its length, so a reach of (0.3, 0, 0.4)
    // gives a z scale of 0.5. Links thus follow the suspension as it extends.
    void AddLinks(ModelNode& parent, const Json& links, Vec3 top, Vec3 hub) const {
        for (const Json& link : links.AsArray()) {
            ModelNode& part = parent.children.emplace_back(Load("Suspension/" + link.At("part").AsText()));
            part.position = top + FromJson<Vec3>(link.At("body"));
            const Vec3 reach = hub + FromJson<Vec3>(link.At("hub")) - part.position;
            part.rotation = LookRotation(reach);
            part.scale.z = glm::length(reach);
        }
    }

private:
    const Path& folder;
    const Json& build;
};

} // namespace

ModelData AssembleCar(const Path& bakedFolder, std::string_view address, const Stance& stance) {
    const Json build = ReadJsonFile<Json>(bakedFolder / fmt::format("{}.json", address)).At("tuning");
    const Json links = ReadContent<Json>("car_parts/suspension_links.json");
    const Workshop workshop(bakedFolder, build);

    ModelNode car = workshop.Load(address);
    // Has to come before the stock build is shown, while the other variants and their extras are
    // still there.
    if (stance.showsOff) {
        PreferLastVariants(car);
        Unfold(car);
    }
    ShowStock(car, build);

    // Wheel centres at full compression; x is half the distance between left and right.
    const Vec3 front(workshop.Setting("wbFront"), tireRadius, workshop.Setting("wbLengthFront"));
    const Vec3 rear(workshop.Setting("wbBack"), tireRadius, workshop.Setting("wbLengthBack"));
    const float frontDrop = stance.front * workshop.Setting("suspDistF");
    const float rearDrop = stance.rear * workshop.Setting("suspDistB");
    workshop.AddAxle(car, links.At("front"), front, frontDrop);
    workshop.AddAxle(car, links.At("rear"), rear, rearDrop);

    const Vec3 middle(0, rear.y - rearDrop, rear.z);
    // The body ends hang from the compressed height and the hub ends from the dropped one, as in
    // AddAxle.
    workshop.AddLinks(car, links.At("rearAxle"), middle + axis::up * rearDrop, middle);
    car.children.emplace_back(workshop.Load("Suspension/Differential")).position = middle;
    ModelNode& axle = car.children.emplace_back(workshop.Load("Suspension/Axle"));
    axle.position = middle;
    // Stretches the axle from one rear wheel centre to the other.
    axle.scale.x = 2 * rear.x;

    // Dropped wheels would sink below the ground, so the body rises by the mean drop and tilts by
    // the difference. With axles 1.4 ahead and behind, a front drop of 0.2 and none at the rear,
    // it rises 0.1 in the middle, 0.2 in front and 0 behind.
    car.position.y = (frontDrop + rearDrop) / 2;
    car.rotation = LookRotation({0, frontDrop - rearDrop, front.z - rear.z});
    return {std::move(car)};
}

} // namespace bake
