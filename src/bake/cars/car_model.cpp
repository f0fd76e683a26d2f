/*
 * Turns a car's bodywork into the tree of named nodes, roles and extras that makes up its model.
 * BakeShade works first and in place: it darkens vertex colours and adjusts normals, and has to
 * run before MakeCarModel, which copies the meshes into nodes. Assembly then hangs part after part
 * below one root, with a Palette for the materials and a counter for each list of numbered parts.
 */
#include "bake/cars/car_model.h"

#include "bake/cars/palette.h"
#include "bake/cars/parts/bed_stack.h"
#include "bake/cars/shape/chassis.h"
#include "bake/mesh/coarser.h"
#include "bake/mesh/occlusion.h"

namespace bake {
namespace {

constexpr LevelOfDetail levels[] = {{9, 0.003f}, {18, 0.009f}, {45, 0.025f}};
constexpr LevelOfDetail panelLevels[] = {{9, 0.0015f, 0.001f}, {18, 0.006f, 0.005f}, {45, 0.02f, 0.015f}};
/// For thin layers on the paint, such as a cloth roof or the back of a grille.
constexpr LevelOfDetail layerLevels[] = {{9, 0.0015f}, {18, 0.003f}, {45, 0.012f}};

struct LightGroup {
    std::string_view name;
    LampKind kind;
    // Lets a group light a second kind of lens. Tail lenses thus serve three groups: the tail
    // light, the brake light and, through this field, EMERGENCY_LIGHT_ALL.
    std::optional<LampKind> alsoKind;
    Color color;
    float strength;
    float flareScale; ///< beside the lamp's own size
};

// AddPopUps takes the first entry for the lamps in the lids, so the front light has to stay first.
constexpr LightGroup lightGroups[] = {
    {"FRONT_TAIL_LIGHT", LampKind::Head, {}, Color::Rgb(0xfff1d6), 5, 4.5f},
    {"REAR_TAIL_LIGHT", LampKind::Tail, {}, Color::Rgb(0xff1408), 2, 2.5f},
    {"BRAKE_LIGHT", LampKind::Tail, {}, Color::Rgb(0xff2412), 7, 4.5f},
    {"REAR_WHITE_LIGHT", LampKind::Reverse, {}, colors::white, 4, 4},
    {"EMERGENCY_LIGHT_ALL", LampKind::Indicator, LampKind::Tail, Color::Rgb(0xff7810), 9, 4},
};

/// The name and the role of each finish on the body itself.
std::pair<const char*, const char*> PlaceOf(Finish finish) {
    // A role that ends in "All" is a list, in which AddBody numbers the parts; the other roles
    // stand alone. Four finishes share texturedDetailsAll and differ there by index.
    switch (finish) {
    case Finish::Paint: return {"body", "body"};
    case Finish::SecondPaint: return {"body2", "body2"};
    case Finish::Glass: return {"glass", "glass"};
    case Finish::Chrome: return {"chrome", "chromeAll"};
    case Finish::Aluminum: return {"aluminum", "aluminumAll"};
    case Finish::ClearLens: return {"clear lenses", "texturedDetailsAll"};
    case Finish::Lens: return {"lenses", "texturedDetailsAll"};
    case Finish::Dull: return {"underside", "texturedDetailsAll"};
    case Finish::Upholstery: return {"interior", "interior"};
    case Finish::Badge: return {"badges", "texturedDetailsAll"};
    }
    return {};
}

/// The road hides more of the sky the lower a panel is, which is what gives a car's side its roundness.
void ShadeFromRoad(Surfaces& surfaces) {
    constexpr float atRoad = 0.3f;
    constexpr float clearHeight = 0.72f;
    for (const Finish finish : {Finish::Paint, Finish::SecondPaint}) {
        MeshData& mesh = surfaces[finish];
        // Replaces whatever colours the paint had. The loop adds one for each position, so colours
        // and positions stay in step.
        mesh.colors.clear();
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            // The normal counts as extra height. At a height of 0.36, an upright panel gets 0.36 /
            // 0.72 = 0.5, while one that faces up gets 0.96 / 0.72, which is past 1, and one that
            // faces down falls below 0.
            const float height = mesh.positions[i].y + 0.6f * mesh.normals[i].y;
            mesh.colors.emplace_back(Vec3(SmoothStep(atRoad, 1, height / clearHeight)), 1);
        }
    }
}

/// Cameras look down on a car, so upright chrome would mirror only tarmac. Tipped back a little, it catches the sky.
void TipChromeSkyward(Surfaces& surfaces) {
    // An upright normal tips by about 12 degrees, the angle whose tangent is 0.22. The vertices
    // stay where they are, so the shape does not change.
    constexpr float tip = 0.22f;
    for (Vec3& normal : surfaces[Finish::Chrome].normals)
        normal = Normalized(normal + axis::up * tip);
}

void Polish(Surfaces& surfaces) {
    ShadeFromRoad(surfaces);
    TipChromeSkyward(surfaces);
}

// Builds one model and is then spent, since Build moves the root out; that is why it can be called
// only on a temporary or a moved object. It keeps references to the car and the bodywork, which
// must outlive it.
class Assembly {
public:
    Assembly(const CarFile& car, const Bodywork& bodywork)
        : car(car), bodywork(bodywork), palette(car.tuning, BadgeAddress(car)) {}

    ModelNode Build() && {
        root.name = car.id;
        // Has to come before AddSteeringWheel, which looks up the interior node that is made here.
        AddBody();
        AddSteeringWheel();
        for (const Variant& variant : bodywork.variants)
            AddVariant(variant);
        if (bodywork.popUps)
            AddPopUps(*bodywork.popUps);
        if (bodywork.bed)
            AddBed(*bodywork.bed);
        AddAnchors();
        AddLights();
        AddPlate("plate front", car.shape.nose);
        AddPlate("plate rear", car.shape.tail);
        AddColliders();
        AddProjectorPlaces();
        AddTailpipes();
        root.extras["isEmptyRoofDisabled"] = !car.shape.cabin.IsConvertible();
        root.extras["isEmptyGrillDisabled"] = true;
        root.extras["isEmptyMoldingDisabled"] = false;
        return std::move(root);
    }

private:
    ModelNode& Cast(ModelNode& node, std::string_view role) {
        node.extras["role"] = role;
        return node;
    }

    // Numbers the parts of a list from 0 in the order in which they are added, across the whole
    // tree: the front plate gets 0 and the rear plate 1.
    ModelNode& Enlist(ModelNode& node, const std::string& list) {
        Cast(node, list).extras["index"] = listed[list]++;
        return node;
    }

    ModelNode& AddMesh(ModelNode& parent, std::string name, Finish finish, const MeshData& mesh) {
        // A finish with a picture keeps the mesh's own texture coordinates, because MappedForPaint
        // would overwrite them.
        const bool hasPicture = !palette.Of(finish).texture.empty();
        ModelNode& part = parent.AddPart(std::move(name), hasPicture ? mesh : MappedForPaint(mesh), palette.Of(finish));
        const bool isPanel = finish == Finish::Paint || finish == Finish::SecondPaint;
        // Dull directly below the root is the underside, which gets the ordinary levels. Further
        // down it is a thin backing, and must stay close to the paint that it lies on.
        const bool isLayer = finish == Finish::Badge || (finish == Finish::Dull && &parent != &root);
        part.castsShadow = isPanel;
        AddCoarserLevels(part, isPanel ? panelLevels : isLayer ? layerLevels : levels);
        return part;
    }

    /// A node for the main finish, with the others below it.
    ModelNode& AddGroup(ModelNode& parent, std::string name, Surfaces surfaces, Finish main) {
        // The main mesh gets its node even when it is empty, because the other finishes and the
        // role need one to hang on.
        ModelNode& node = AddMesh(parent, std::move(name), main, surfaces[main]);
        for (const auto& [finish, mesh] : surfaces.meshes)
            if (finish != main && !mesh.IsEmpty())
                AddMesh(node, node.name + " " + ToLower(EnumName(finish)), finish, mesh);
        return node;
    }

    void AddBody() {
        Surfaces all = bodywork.outside;
        all.Add(bodywork.underside);
        Surfaces interior = bodywork.interior;
        // Takes the upholstery out of the body and leaves an empty mesh, which the loop below
        // skips. Otherwise PlaceOf would yield a second node with the role interior, and CheckCar
        // accepts exactly one.
        interior.Add(Finish::Upholstery, std::exchange(all[Finish::Upholstery], {}));
        Cast(AddGroup(root, "interior", interior, Finish::Upholstery), "interior");

        for (const auto& [finish, mesh] : all.meshes) {
            if (mesh.IsEmpty())
                continue;
            const auto [name, role] = PlaceOf(finish);
            ModelNode& part = AddMesh(root, name, finish, mesh);
            // AddMesh lets only paint cast a shadow; here the underside joins in.
            part.castsShadow |= finish == Finish::Dull;
            std::string_view(role).ends_with("All") ? Enlist(part, role) : Cast(part, role);
        }
    }

    void AddVariant(const Variant& variant) {
        const std::string name = fmt::format("{} {}", variant.list, variant.index);
        // The index in the extras comes from Enlist's counter, not from variant.index. ShowStock
        // compares the first with the build's choice, BakeShade the second, so the variants of a
        // list must arrive in order, counted from 0.
        Enlist(AddGroup(root, name, variant.surfaces, variant.finish), variant.list);
    }

    /// On its own node, which the game turns with the steering; in the interior, so that it goes with it.
    void AddSteeringWheel() {
        const SteeringWheel& wheel = bodywork.steeringWheel;
        ModelNode& hub = Cast(root.Find("interior")->AddChild("steering wheel", wheel.hub), "steerWheel");
        hub.rotation = FromEuler({SteeringWheel::tilt, 0, 0});
        // The node carries the tilt, so the mesh has to lose it, or the rim would be tilted twice.
        // The mesh moves to the hub first, because the rotation is about the origin. After that
        // the node can turn about the wheel's own axis.
        const Quat undo = glm::inverse(hub.rotation);
        const Surfaces own =
            wheel.surfaces.Changed([&](const MeshData& mesh) { return Placed(Moved(mesh, -wheel.hub), {}, undo); });
        AddGroup(hub, "steering wheel rim", own, Finish::Upholstery);
    }

    void AddPopUps(const PopUpLamps& popUps) {
        ModelNode& hinge = Cast(root.AddChild("pop-up lamps", popUps.hinge), "popUpLamps");
        hinge.extras["closed"] = ToJson(Vec3(0));
        hinge.extras["opened"] = ToJson(Vec3(PopUpLamps::openedPitch, 0, 0));
        // Taken relative to the hinge, so that a rotation of the node swings the lids about it.
        Surfaces hinged = popUps.surfaces.Changed([&](const MeshData& mesh) { return Moved(mesh, -popUps.hinge); });
        Cast(AddGroup(hinge, "lids", hinged, Finish::Paint), "body1AdditionalPart");
        // ShowStock removes the role popUpLit, so that a stock model has the lids without their
        // glow.
        Cast(AddLit(hinge, hinged[Finish::ClearLens], lightGroups[0]), "popUpLit");
    }

    void AddBed(const Surfaces& bed) {
        // A car whose bodywork has a bed must also have bedFront in its shape, since it is read
        // here without a check.
        ModelNode& carrier = AddBedStack(root, *car.shape.bedFront, car.shape.tail.z, palette);
        Cast(AddGroup(carrier, "bed", bed, Finish::Paint), "bedBody");
        for (const char* anchor : {"attacheddecalsContent", "attachedAccessoriesContent"})
            Cast(carrier.AddChild(anchor), anchor);
    }

    void AddAnchors() {
        // CheckCar goes by the role COM; the node's name is spelled differently.
        Cast(root.AddChild("CoM", {0, tireRadius + 0.05f, 0}), "COM");
        Cast(root.AddChild("camHoodView", bodywork.bonnet + axis::up * 0.26f), "camHoodView");
        for (const char* anchor : {"decalsContent", "accessoriesContent", "projectorsContent"})
            Cast(root.AddChild(anchor), anchor);
        // A first lamp stands where the player sees it at once, on the bonnet before the windscreen.
        Cast(root.AddChild("additionalLightsContent", bodywork.bonnet), "additionalLightsContent");
    }

    ModelNode& AddLit(ModelNode& parent, MeshData lenses, const LightGroup& group) {
        // A brighter light lies over a dimmer one on the same lens.
        lenses = Inflated(std::move(lenses), 0.001f + group.strength * 0.0003f);
        ModelNode& lit = parent.AddPart("lamps", std::move(lenses), Palette::Lit(group.color, group.strength));
        lit.castsShadow = false;
        return lit;
    }

    void AddLights() {
        ModelNode& lights = root.AddChild("lights");
        for (const LightGroup& group : lightGroups) {
            ModelNode& node = Cast(lights.AddChild(std::string(group.name)), "lightGroup");
            MeshData lenses;
            for (const Glow& glow : bodywork.glows) {
                // An empty alsoKind equals no kind, so such a group goes by its first kind alone.
                if (glow.kind != group.kind && glow.kind != group.alsoKind)
                    continue;
                lenses.Append(Symmetric(glow.lens));
                // The glow describes one side. The lens is mirrored by Symmetric, and the flare
                // gets a node on each side, turned forwards or backwards by the sign of the
                // centre's z.
                for (const float side : {-1.0f, 1.0f}) {
                    ModelNode& flare = Cast(node.AddChild("flare", glow.centre * Vec3(side, 1, 1)), "flare");
                    flare.rotation = LookRotation({0, 0, glow.centre.z});
                    flare.extras["color"] = ToJson(group.color);
                    flare.extras["size"] = glow.size * group.flareScale;
                }
            }
            // A glow with an empty lens still adds its flares above, so a group can have flares
            // and no lens. CheckCar wants both, and with hidden headlamps the running lamps supply
            // the lens.
            if (lenses.IsEmpty() && bodywork.popUps)
                lenses = RunningLamps();
            if (!lenses.IsEmpty())
                Cast(AddLit(node, lenses, group), "lamp");
        }
    }

    /// What lights up in the nose of a car whose headlamps are hidden.
    MeshData RunningLamps() const {
        MeshData lenses;
        for (const Glow& glow : bodywork.glows)
            if (glow.kind == LampKind::Indicator && glow.centre.z > 0)
                lenses.Append(Symmetric(glow.lens));
        // Shrunk by 0.001 before AddLit raises it by 0.0025 for the front light, so it ends about
        // 0.0015 out. The same lenses lit by EMERGENCY_LIGHT_ALL lie 0.0037 out and still cover
        // it.
        return Inflated(lenses, -0.001f);
    }

    void AddPlate(std::string name, const EndShape& end) {
        const MaterialData material{.name = "plate", .texture = "Plates/ZQT-1", .smoothness = 0.6f};
        ModelNode& plate = Enlist(root.AddPart(std::move(name), Quad(plateSize), material), "plate");
        plate.position = PlatePosition(end);
        // The plate's own forward axis points into the car, so a negative z in its children lies
        // outside: the text stands 0.003 before the plate, and the frame is set back by 0.002.
        plate.rotation = LookRotation({0, 0, -end.z});
        plate.castsShadow = false;
        const MeshData frame = Extrude(RoundedRectangle(plateSize + 0.02f, 0.015f, 2), 0.01f);
        plate.AddPart("frame", Moved(frame, {0, 0, 0.002f}), palette.Of(Finish::Chrome)).castsShadow = false;

        ModelNode& text = plate.AddChild("text", {0, 0, -0.003f});
        text.extras["fontSize"] = plateSize.y * 0.5f;
        text.extras["maxWidth"] = plateSize.x * 0.88f;
    }

    /// The overhangs have boxes of their own that sit higher, so that the car can stand on its rear bumper.
    void AddColliders() {
        const CarShape& shape = car.shape;
        const float halfWidth = shape.body.halfWidth.Evaluate(0) - 0.02f;
        const float belt = shape.body.shoulder.Evaluate(0);
        const float axle = shape.wheelbase / 2;
        const auto tip = [](const EndShape& end) {
            return Skin::FaceZ(end, {0, end.bumper.y}) + end.Direction() * end.bumper.out;
        };
        const CabinPlan& roof = shape.cabin.top;
        // The first three boxes meet at the axles: the middle, the front overhang and the rear
        // one. The fourth is the cabin, from the belt to the roof. Corners go from low to high,
        // which is why the tail's tip comes first in the rear box and the nose's tip last in the
        // front one.
        const Bounds boxes[] = {
            {{-halfWidth, shape.body.sill.Evaluate(0), -axle}, {halfWidth, belt, axle}},
            {{-halfWidth, shape.body.sill.Evaluate(shape.nose.z), axle},
             {halfWidth, shape.body.shoulder.Evaluate(axle), tip(shape.nose)}},
            {{-halfWidth, shape.body.sill.Evaluate(shape.tail.z), tip(shape.tail)}, {halfWidth, belt, -axle}},
            {{-roof.halfWidth, belt, roof.rear}, {roof.halfWidth, shape.cabin.height, roof.front}},
        };
        Json::Array list;
        for (const Bounds& box : boxes)
            list.push_back(Json::Members{{"center", ToJson(box.Center())}, {"size", ToJson(box.Size())}});
        root.extras["colliders"] = std::move(list);
    }

    void AddTailpipes() {
        const Vec3 right = TailpipeEnd(car.shape);
        root.extras["tailpipes"] = Json::Array{ToJson(right), ToJson(right * Vec3(-1, 1, 1))};
    }

    void AddProjectorPlaces() {
        // Midway between the ends, which need not be 0: a nose at 2.4 and a tail at -2.2 give 0.1.
        const Vec3 place(0, 0.5f, (car.shape.nose.z + car.shape.tail.z) / 2);
        Json::Array list;
        for (const char* type : {"NEON", "SHADOW"})
            list.push_back(
                Json::Members{{"pos", ToJson(place)}, {"rotation", ToJson(Vec3(90, 0, 0))}, {"projectorType", type}});
        root.extras["neonPositions"] = std::move(list);
    }

    const CarFile& car;
    const Bodywork& bodywork;
    const Palette palette;
    ModelNode root;
    // The next free index of each list. A list that is asked for the first time starts at 0.
    std::map<std::string, int> listed;
};

} // namespace

void BakeShade(Bodywork& bodywork, const Json& build) {
    // Only large things cast shade: trim is finer than the panels' vertices, and would leave blotches.
    MeshData hull = Merged({bodywork.outside[Finish::Paint], bodywork.outside[Finish::SecondPaint],
                            bodywork.underside[Finish::Dull], bodywork.interior[Finish::Upholstery]});
    // Only the roof that the stock build shows casts shade. When the choice is -1 no roof does,
    // and the interior is shaded as an open one.
    for (Variant& variant : bodywork.variants)
        if (variant.list == "roofAll" && variant.index == ChosenVariant(build, variant.list))
            hull.Append(variant.surfaces[Finish::SecondPaint]);
    // Takes its own copy of the hull before any mesh is shaded, so the order of the calls below
    // does not matter.
    const RayTarget surroundings(std::move(hull));

    const auto shade = [&](Surfaces& surfaces, const OcclusionSettings& settings) {
        for (auto& [finish, mesh] : surfaces.meshes)
            mesh = Occluded(std::move(mesh), surroundings, settings);
    };
    shade(bodywork.interior, {.reach = 0.6f, .darkest = 0.15f, .rays = 40});
    shade(bodywork.steeringWheel.surfaces, {.reach = 0.6f, .darkest = 0.15f, .rays = 40});
    shade(bodywork.underside, {.reach = 0.7f, .darkest = 0.1f});
    MeshData& dull = bodywork.outside[Finish::Dull];
    dull = Occluded(std::move(dull), surroundings, {.reach = 0.6f});

    // Run this once for a bodywork: a second pass would tip the chrome normals further.
    Polish(bodywork.outside);
    for (Variant& variant : bodywork.variants)
        Polish(variant.surfaces);
    if (bodywork.bed)
        Polish(*bodywork.bed);
}

ModelData MakeCarModel(const CarFile& car, const Bodywork& bodywork) {
    return {Assembly(car, bodywork).Build()};
}

// Has no file ending: the badge material uses it as it is, and the recipe adds ".png" for the
// file.
std::string BadgeAddress(const CarFile& car) {
    return "Cars/Pictures/" + car.id;
}

} // namespace bake
