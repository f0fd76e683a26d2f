#pragma once

#include "server/api/call.h"

/// The cars that players own.
namespace server {

struct StaticProp {
    std::string key;
    std::string value;

    void Describe(Fields& fields) {
        fields("k", key);
        fields("v", value);
    }
};

struct Vehicle {
    std::string model;
    std::string vin;
    std::string owner;
    Json tuning = Json::Members(); ///< the build
    bool onMarket = false;
    DateTime boughtAt;
    Json earlierOwners;
    std::vector<StaticProp> statics;
    std::vector<std::string> likedBy;
    int likes = 0;

    void Describe(Fields& fields) {
        fields("carID", model);
        fields("VIN", vin);
        fields("UID", owner);
        fields("tuning", tuning);
        fields("intrade", onMarket);
        fields("likedBy", likedBy);
        fields("likes", likes);
        fields("buyTime", boughtAt);
        fields("owners", earlierOwners);
        fields("statics", statics);
    }
};

struct GarageEntry {
    std::string model;
    std::string vin;
    std::string name;
    int likes = 0;
    bool hidden = false;

    void Describe(Fields& fields) {
        fields("carID", model);
        fields("VIN", vin);
        fields("name", name);
        fields("likes", likes);
        fields("hidden", hidden);
    }
};

struct Garage {
    std::string owner;
    std::vector<GarageEntry> vehicles; ///< in order of purchase

    void Describe(Fields& fields) {
        fields("UID", owner);
        fields("Vehicles", vehicles);
    }
};

struct VehicleName {
    std::string vin;
    std::string name;

    void Describe(Fields& fields) {
        fields("VIN", vin);
        fields("name", name);
    }
};

/// Refuses an unknown car.
std::string OwnerOf(Call& call, const std::string& vin);
bool IsMyVehicle(Call& call, const std::string& vin);
/// A car fresh from the dealer, in the stock build of its model or with what the dealer offers for it. Refuses a VIN
/// that is taken or was ever used.
void AddToMyGarage(Call& call, const std::string& model, const std::string& vin, const Json& build);
/// For a car that leaves the game. A car passes to another player only with its VIN, never by a new purchase of it.
void RetireVin(Call& call, const std::string& vin);

/// Cars on the market are hidden.
Garage GetMyGarage(Call& call);
/// So are the cars that their owner keeps private.
Garage GetGarage(Call& call, const std::string& player);
Vehicle GetMyVehicle(Call& call, const std::string& vin);
/// Anybody's, private or not: whoever meets a car in the city has to build it.
Vehicle GetVehicle(Call& call, const std::string& vin);
void RenameVehicle(Call& call, const VehicleName& request);

} // namespace server
