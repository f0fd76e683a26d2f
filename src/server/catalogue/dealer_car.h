#pragma once

#include "server/api/call.h"
#include "wire/vehicles/static_prop.h"

namespace server {

/// What of a car's `shape` the server needs: where the wheels stand, and which body parts the car comes with.
/// The rest of it is the bake's business, which reads the same keys (docs/content.md).
struct CarShape {
    struct End {
        float z = 0;

        void Describe(Fields& fields) { fields("z", z); }
    };

    struct Cabin {
        std::vector<std::string> roofs{"Steel"};

        void Describe(Fields& fields) { fields("roofs", roofs); }
    };

    float wheelbase = 3;
    float halfTrack = 0.82f;
    End nose;
    End tail;
    Cabin cabin;
    Json::Array grills;
    Json::Array moldings;
    std::vector<std::string> extras;

    void Describe(Fields& fields);
};

/// What the dealer sells a car as, at its list price: the stock build, and the body parts that the buyer may try on
/// in the showroom.
struct DealerCar {
    /// One kind of body part, by its key in the build's "visualDetails".
    struct Equipment {
        std::string key;
        int first = -1; ///< 0 where the car never goes without one
        int count = 0;  ///< more than 0
        int whenAbsent = -1;
    };

    /// `sharedBuild` is the one that all cars start from, `changes` the car's own `tuning`. A paint of a slot that the
    /// shared build lacks is an error.
    static DealerCar Make(Json sharedBuild, const Json& changes, const CarShape& shape);

    /// The stock build, with the choices of `sent` among the body parts on offer. Everything else in `sent`, paid
    /// for nowhere, is left out.
    Json AsOffered(const Json& sent) const;

    Json stockBuild;
    std::vector<Equipment> equipment;
    /// The model's facts from its catalogue entry (brand, year, type, sub-type, country), which every new car of the
    /// model starts with.
    std::vector<wire::StaticProp> statics;
};

} // namespace server
