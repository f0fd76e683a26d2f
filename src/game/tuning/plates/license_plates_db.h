#pragma once

#include "engine/render/material.h"
#include "game/prelude.h"

namespace game {

struct LicensePlateMaterialData {
    std::string name; ///< what a build names it by
    std::shared_ptr<Material> material;
    Color textColor;
};

/// Where a car's plates find the design that its build names.
class ILicensePlateMaterialProvider {
public:
    virtual ~ILicensePlateMaterialProvider() = default;

    /// Null when there is none of that name.
    virtual const LicensePlateMaterialData* Get(std::string_view materialID) const = 0;
};

/// The plate designs, in the order the plate screen shows them.
struct LicensePlatesDB : ILicensePlateMaterialProvider {
    std::vector<LicensePlateMaterialData> platesList;

    const LicensePlateMaterialData* Get(std::string_view materialID) const override {
        return GetItemByName(materialID);
    }
    const LicensePlateMaterialData* GetItemByName(std::string_view id) const;
    const std::vector<LicensePlateMaterialData>& GetAllItems() const { return platesList; }

    static LicensePlatesDB Load();
};

} // namespace game
