#pragma once

#include "bake/cars/shape/car_shape.h"
#include "engine/base/system/files.h"

namespace bake {

inline constexpr char stockBuildFile[] = "car_parts/stock_build.json";

/// A file of content/cars/. The game's own records pass through as JSON.
struct CarFile {
    std::string id;
    Json price;
    Json catalogue;
    float mass = 0;
    Json tuning; ///< the whole stock build: the shared one, with this car's differences and wheel positions
    CarShape shape;

    static CarFile Read(const Path& file);

    /// The catalogue entry, the mass and the stock build, as the game reads them.
    Json DealerRecord() const;
    void Describe(Fields& fields);
};

/// Which choice of a list of variants a build shows; -1 is none.
int ChosenVariant(const Json& build, std::string_view list);

} // namespace bake
