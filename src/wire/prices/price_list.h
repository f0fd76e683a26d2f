#pragma once

#include "wire/prices/price_item.h"

namespace wire {

/// A named list of prices: the answer of "game/data" for any name but "notifications".
template <class Item>
struct BasicPriceList {
    BasicPriceList() = default;
    explicit BasicPriceList(std::string productsTypeID)
        : id(std::move(productsTypeID)), time(DateTime::UtcNow().ToIso(3)) {}

    std::string id;
    std::vector<Item> list;
    std::string time; ///< when it was made

    BasicPriceList& Add(Item item) {
        list.push_back(std::move(item));
        return *this;
    }
    int Count() const { return static_cast<int>(list.size()); }

    void Describe(Fields& fields) {
        fields("id", id);
        fields("list", list);
        fields("time", time);
    }
};

using PriceListV2 = BasicPriceList<PriceItemV2>;

/// The names of the price lists, which are the names of their files in the content.
namespace price_lists {
inline constexpr char autodealer[] = "AutodealerLib";
inline constexpr char tuning[] = "TuningShopProducts";
inline constexpr char accessories[] = "AccessoriesPriceList";
inline constexpr char gameOperations[] = "GameOperations";
inline constexpr char buildingElements[] = "BuildingElementsDB";
} // namespace price_lists

/// Keys of the list of operations.
namespace operations {
inline constexpr char createClub[] = "CreateClub";
inline constexpr char sellBackPercent[] = "SellVehicleCoefficient"; ///< its gold is the percent
} // namespace operations

} // namespace wire
