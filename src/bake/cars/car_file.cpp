/*
 * Turns a car's own file into a complete record: what it says of its tuning is laid over the
 * shared stock build, and the wheel positions come from its shape. After Read, tuning therefore
 * holds a whole build, which DealerRecord writes out and ChosenVariant can be asked about.
 */
#include "bake/cars/car_file.h"

#include "engine/base/json/content.h"

namespace bake {
namespace {} // namespace

CarFile CarFile::Read(const Path& file) {
    auto car = ReadContent<CarFile>(file);
    // Describe reads no id, so the file's name is its one source.
    car.id = file.stem();
    if (car.id.find_first_of("_ ") != std::string::npos)
        throw Error("A car's id may hold neither a space nor an underscore");

    Json build = ReadContent<Json>(stockBuildFile);
    // A car names only the paint slots that it changes.
    OverlayJson(build, car.tuning, {{"paintParams", "partType"}});
    // Set after the overlay, so that the shape wins over wheel positions in the car's own tuning.
    Json& suspension = build["suspensionSettingsData"];
    suspension["wbFront"] = car.shape.halfTrack;
    suspension["wbBack"] = car.shape.halfTrack;
    suspension["wbLengthFront"] = car.shape.AxleZ(car.shape.nose);
    suspension["wbLengthBack"] = car.shape.AxleZ(car.shape.tail);
    car.tuning = std::move(build);
    return car;
}

Json CarFile::DealerRecord() const {
    Json entry = catalogue;
    // Set on a copy of the catalogue, where these values replace entries of the same name.
    entry["carID"] = id;
    entry["moneyCost"] = price.At("money");
    entry["goldCost"] = price.At("gold");
    entry["discount"] = price.At("goldDiscount");
    return Json::Members{{"shopCarData", entry}, {"mass", mass}, {"tuning", tuning}};
}

void CarFile::Describe(Fields& fields) {
    fields.Required("price", price);
    fields.Required("catalogue", catalogue);
    fields.Required("mass", mass);
    fields.Required("tuning", tuning);
    fields.Required("shape", shape);
}

int ChosenVariant(const Json& build, std::string_view list) {
    struct Choice {
        std::string_view list;
        std::string_view key;
        int whenAbsent;
    };
    // The number is the answer when the build's entry is null: a null grill shows choice 0, a null
    // roof shows none. A list that is not in this table gives -1 too.
    constexpr Choice choices[] = {{"archAll", "arch", -1},    {"roofAll", "roof", -1},
                                  {"windows", "windows", 0},  {"grills", "grill", 0},
                                  {"moldings", "molding", 0}, {"specialTuning", "specialTuning", -1},
                                  {"visors", "Visor", -1},    {"coolers", "CoolerAir", -1}};
    const Choice* choice = std::ranges::find(choices, list, &Choice::list);
    if (choice == std::end(choices))
        return -1;
    const Json& chosen = build.At("visualDetails").At(choice->key);
    return chosen.IsNull() ? choice->whenAbsent : FromJson<int>(chosen);
}

} // namespace bake
