/*
 * Bakes each car's file into its full model, its dealer record, its parked model and its badge.
 * CheckCar runs before the first output, so a car that fails it adds nothing.
 */
#include "bake/cars/car_contract.h"
#include "bake/cars/car_model.h"
#include "bake/cars/parked_car.h"
#include "bake/cars/parts/pictures.h"
#include "bake/job.h"

namespace bake {
namespace {

void BakeCar(const Path& file, Output& output) {
    const CarFile car = CarFile::Read(file);
    Bodywork bodywork(car.shape);
    // Changes the bodywork in place, so the full and the parked model share the shade.
    BakeShade(bodywork, car.tuning);
    const ModelData model = MakeCarModel(car, bodywork);
    CheckCar(model.root, car.tuning);

    output.Add("Cars/" + car.id + ".glb", model.ToGlb());
    output.AddText("Cars/" + car.id + ".json", car.DealerRecord().Dump(2));
    output.Add("Cars/Parked/" + car.id + ".glb", MakeParkedCar(car, bodywork).ToGlb());
    output.Add(BadgeAddress(car) + ".png", DrawBadge(car.id).ToPng());
}

const Recipe recipe([] { return JobPerFile("cars", &BakeCar, {stockBuildFile, "fonts.json"}); });

} // namespace
} // namespace bake
