#pragma once

#include "engine/base/ordered_map.h"
#include "game/core/records/build/car_tuning_data.h"
#include "game/core/records/vehicles/simple_meta_vehicle_data.h"
#include "wire/vehicles/car_data.h"
#include "wire/vehicles/vehicle_history.h"

namespace game {

/// The core of a car's record, as offers and stored settings carry it. New code makes a `VehicleData`.
struct CarData : wire::CarData<std::shared_ptr<CarTuningData>> {
    bool IsLikedBy(const UID& player) const;
    SimpleMetaVehicleData ToSimpleCarData() const { return {carID, vin, "In Trade"}; }
};

using wire::OwnerMeta;
using wire::StaticProp;

using StaticPropertyMap = OrderedMap<std::string, std::string>;

/// Adds those whose key is not blank. A key that is there already is an error.
StaticPropertyMap ToDictionary(std::span<const StaticProp> properties, StaticPropertyMap map = {});

/// One car as the server knows it. Whoever loads it shares it with the car that is built from it.
struct VehicleData : CarData, wire::VehicleHistory {
    // An absent list reads as empty.
    std::span<const OwnerMeta> OwnersHistory() const;
    std::span<const StaticProp> GetStaticProps() const;

    std::optional<std::string> GetVehicleType() const;
    StaticPropertyMap StaticPropertiesToDictionary() const { return ToDictionary(GetStaticProps()); }
    void ReplaceStaticProperties(const StaticPropertyMap& properties);

    void Describe(Fields& fields) {
        CarData::Describe(fields);
        VehicleHistory::Describe(fields);
    }
};

/// The record of a model as the dealer sells it.
struct ScriptableCarData {
    std::shared_ptr<VehicleData> carData;

    void Describe(Fields& fields) { fields("carData", carData); }
};

/// A build with just enough to say whose it is.
struct CarDataWithUid {
    std::optional<std::string> carID;
    std::shared_ptr<CarTuningData> tuning;
    VIN vin;
    UID uid;

    void Describe(Fields& fields) {
        fields("carID", carID);
        fields("tuning", tuning);
        fields("VIN", vin);
        fields("UID", uid);
    }
};

} // namespace game
