#pragma once

#include "engine/base/ordered_map.h"
#include "game/vehicle/records/car_tuning_data.h"
#include "game/vehicle/records/simple_meta_vehicle_data.h"

namespace game {

/// The core of a car's record, as offers and stored settings carry it. New code makes a `VehicleData`.
struct CarData {
    std::string carID; ///< the model
    VIN vin;
    UID uid; ///< the owner
    std::shared_ptr<CarTuningData> tuning;
    bool inTrade = false;
    std::optional<std::vector<UID>> likedBy;
    int likes = 0;
    DateTime buyTime;

    bool IsLikedBy(const UID& player) const;
    SimpleMetaVehicleData ToSimpleCarData() const { return {carID, vin, "In Trade"}; }

    void Describe(Fields& fields) {
        fields("carID", carID);
        fields("VIN", vin);
        fields("UID", uid);
        fields("tuning", tuning);
        fields("intrade", inTrade);
        fields("likedBy", likedBy);
        fields("likes", likes);
        fields("buyTime", buyTime);
    }
};

/// A former owner.
struct OwnerMeta {
    UID uid;
    std::string transactionID;
    DateTime boughtTime;

    void Describe(Fields& fields) {
        fields("uid", uid);
        fields("tid", transactionID);
        fields("time", boughtTime);
    }
};

/// A fact about the model, such as its "type".
struct StaticProp {
    std::string key;
    std::string value;

    /// 0 when it is no whole number.
    int ValueAsInt() const { return ParseNumber<int>(Trim(value)).value_or(0); }

    void Describe(Fields& fields) {
        fields("k", key);
        fields("v", value);
    }
};

using StaticPropertyMap = OrderedMap<std::string, std::string>;

/// Adds those whose key is not blank. A key that is there already is an error.
StaticPropertyMap ToDictionary(std::span<const StaticProp> properties, StaticPropertyMap map = {});

/// One car as the server knows it. Whoever loads it shares it with the car that is built from it.
struct VehicleData : CarData {
    std::optional<std::vector<OwnerMeta>> ownersHistory;
    std::optional<std::vector<StaticProp>> staticProps;

    // An absent list reads as empty.
    std::span<const OwnerMeta> OwnersHistory() const;
    std::span<const StaticProp> GetStaticProps() const;

    std::optional<std::string> GetVehicleType() const;
    StaticPropertyMap StaticPropertiesToDictionary() const { return ToDictionary(GetStaticProps()); }
    void ReplaceStaticProperties(const StaticPropertyMap& properties);

    void Describe(Fields& fields) {
        CarData::Describe(fields);
        fields("owners", ownersHistory);
        fields("statics", staticProps);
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
