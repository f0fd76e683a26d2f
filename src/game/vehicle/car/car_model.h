#pragma once

#include "engine/base/bytes.h"
#include "engine/render/model.h"
#include "game/core/records/build/car_tuning_data.h"
#include "game/core/records/vehicles/shop_car_data.h"

namespace game {

class CarSettings;

/// One model of car as the bake describes it, and the way to make its bare body.
struct CarModel {
    /// The name of the nodes at the ends of the tail pipes, facing out behind.
    static constexpr std::string_view tailpipe = "Tailpipe";

    ShopCarData shopCarData;
    float mass = 0;                        ///< kg
    std::shared_ptr<CarTuningData> tuning; ///< the stock build; shared, so clone it

    /// An error for an id that names no shipped car.
    static std::shared_ptr<const CarModel> Get(std::string_view carID);
    /// Sorted.
    static std::vector<std::string> AllIDs();

    std::string Address() const { return "Cars/" + shopCarData.carID; }
    /// A body with colliders, lights and perhaps a bed, but no wheels. `shape` is the model at `Address`.
    CarSettings& Instantiate(Model& shape, Vec3 position, Quat rotation) const;

    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<CarModel> Decode(Bytes file, const std::string& address);
    void Describe(Fields& fields);
};

} // namespace game
