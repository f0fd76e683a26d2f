/*
 * Works out what the dealer sells a car as and filters the build that a buyer sends. Make lays a
 * car's changes over the shared build, places the wheels and lists the body parts on offer;
 * AsOffered starts from that stock build and takes over only the choices that the list allows.
 */
#include "server/catalogue/dealer_car.h"

#include "engine/base/json/content.h"

namespace server {
namespace {

using engine::Error;

int Count(const std::vector<std::string>& extras, std::initializer_list<std::string_view> kinds) {
    return static_cast<int>(std::ranges::count_if(
        extras, [&](const std::string& extra) { return std::ranges::find(kinds, extra) != kinds.end(); }));
}

/// As the showroom offers them. A car always has its closed windows; a roof is a choice only among several, and
/// may be taken off only a convertible; a grill always stays on.
std::vector<DealerCar::Equipment> Offered(const CarShape& shape) {
    const auto& roofs = shape.cabin.roofs;
    const bool convertible = std::ranges::count(roofs, "Folded") > 0;
    const int roofCount = roofs.size() > 1 ? static_cast<int>(roofs.size()) : 0;
    // Each row gives the key, the first choice, the count and the choice assumed when the stock
    // build has none. Choices run from the first up to, but not including, the count. A lone roof
    // gives a count of 0 and is dropped below; "Steel" and "Folded" give a count of 2 and the
    // choices -1, 0 and 1.
    const DealerCar::Equipment all[] = {
        {"specialTuning", -1, Count(shape.extras, {"SpareWheel", "Scoop"}), -1},
        {"arch", -1, Count(shape.extras, {"Skirts", "LongSkirts"}), -1},
        {"CoolerAir", -1, Count(shape.extras, {"Cooler"}), -1},
        {"Visor", -1, Count(shape.extras, {"Visor"}), -1},
        {"roof", convertible ? -1 : 0, roofCount, -1},
        {"grill", 0, static_cast<int>(shape.grills.size()), 0},
        {"molding", -1, static_cast<int>(shape.moldings.size()), 0},
        {"windows", -1, 1 + Count(shape.extras, {"HalfOpenWindows"}), 0},
    };
    std::vector<DealerCar::Equipment> offered;
    std::ranges::copy_if(all, std::back_inserter(offered),
                         [](const DealerCar::Equipment& part) { return part.count > 0; });
    return offered;
}

} // namespace

void CarShape::Describe(Fields& fields) {
    fields("wheelbase", wheelbase);
    fields("halfTrack", halfTrack);
    fields("nose", nose);
    fields("tail", tail);
    fields("cabin", cabin);
    fields("grills", grills);
    fields("moldings", moldings);
    fields("extras", extras);
}

DealerCar DealerCar::Make(Json sharedBuild, const Json& changes, const CarShape& shape) {
    // A car names only the paint slots that it changes.
    OverlayJson(sharedBuild, changes, {{"paintParams", "partType"}});
    // The wheels stand where the body was drawn around them.
    Json& suspension = sharedBuild["suspensionSettingsData"];
    // Set after the overlay, so a car's own tuning cannot move the wheels.
    suspension["wbFront"] = shape.halfTrack;
    suspension["wbBack"] = shape.halfTrack;
    // Only the sign of the nose and tail counts: with a wheelbase of 3, a nose at -2 gives -1.5
    // and a tail at 2 gives 1.5.
    suspension["wbLengthFront"] = (shape.nose.z < 0 ? -1.0f : 1.0f) * shape.wheelbase / 2;
    suspension["wbLengthBack"] = (shape.tail.z < 0 ? -1.0f : 1.0f) * shape.wheelbase / 2;
    return {std::move(sharedBuild), Offered(shape)};
}

Json DealerCar::AsOffered(const Json& sent) const {
    Json build = stockBuild;
    for (const Equipment& part : equipment) {
        const Json& stock = stockBuild.At("visualDetails").At(part.key);
        const int64_t standard = stock.IsInteger() ? stock.AsInteger() : part.whenAbsent;
        const Json& chosen = sent.At("visualDetails").At(part.key);
        // A choice equal to the stock one is skipped, so a stock build without a number there
        // stays without it.
        if (!chosen.IsInteger() || chosen.AsInteger() == standard)
            continue;
        // A choice out of range is dropped without an error, and the stock part stays.
        if (chosen.AsInteger() >= part.first && chosen.AsInteger() < part.count)
            build["visualDetails"][part.key] = chosen;
    }
    return build;
}

} // namespace server
