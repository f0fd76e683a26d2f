#include "bake/cars/car_file.h"
#include "bake/cars/parts/bed_stack.h"
#include "bake/cars/parts/extra_lamps.h"
#include "bake/cars/parts/pictures.h"
#include "bake/cars/parts/suspension_parts.h"
#include "bake/cars/parts/wheels.h"
#include "bake/job.h"
#include "engine/base/json/content.h"
#include "engine/physics/physics_material.h"

namespace bake {
namespace {

constexpr char rimsFile[] = "car_parts/rims.json";
constexpr char tiresFile[] = "car_parts/tires.json";
constexpr char platesFile[] = "car_parts/plates.json";
constexpr char physicMaterialsFile[] = "vehicle/physic_materials.json";

void BakeWheels(Output& output) {
    const Palette palette;
    for (const auto& [id, design] : ReadContent<std::map<std::string, RimDesign>>(rimsFile))
        output.Add("Rims/" + id + ".glb", MakeRim(design, palette).ToGlb());
    for (const auto& [id, design] : ReadContent<std::map<std::string, TireDesign>>(tiresFile))
        output.Add("Tires/" + id + ".glb", MakeTire(design, palette).ToGlb());
}

void BakeSuspension(Output& output) {
    const Palette palette;
    std::map<std::string, ModelData> parts = MakeSuspensionParts(palette);
    parts["BedFrame"].root = ModelNode().AddPart("frame_model", MakeBedFrame(), palette.Of(Finish::Chrome));
    parts["BedFrameSuspension"].root.AddPart("bed_rams", MakeBedRams(), palette.Of(Finish::Chrome));
    for (const auto& [name, model] : parts)
        output.Add("Suspension/" + name + ".glb", model.ToGlb());
}

void BakeLamps(Output& output) {
    output.Add(std::string(lensPicture) + ".png", DrawLenses().ToPng());
    for (const auto& [id, model] : MakeExtraLamps(Palette()))
        output.Add("Lamps/" + id + ".glb", model.ToGlb());
}

void BakePlates(Output& output) {
    for (const PlateDesign& design : ReadContent<std::vector<PlateDesign>>(platesFile))
        output.Add("Plates/" + design.name + ".png", DrawPlate(design).ToPng());
}

void BakePhysicMaterials(Output& output) {
    for (const auto& [name, material] : ReadContent<std::map<std::string, PhysicsMaterial>>(physicMaterialsFile))
        output.AddText("PhysicMaterials/" + name + ".json", ToJsonText(material));
}

std::vector<Job> PlanParts() {
    const Path content = ContentFolder();
    const Path paints = content / stockBuildFile;
    return {{"car_parts/wheels", {content / rimsFile, content / tiresFile, paints}, &BakeWheels},
            {"car_parts/suspension", {paints}, &BakeSuspension},
            {"car_parts/lamps", {paints}, &BakeLamps},
            {"car_parts/plates", {content / platesFile, content / "fonts.json"}, &BakePlates},
            {"car_parts/physic_materials", {content / physicMaterialsFile}, &BakePhysicMaterials}};
}

const Recipe recipe(&PlanParts);

} // namespace
} // namespace bake
