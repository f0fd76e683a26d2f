/*
 * Keeps the text, material and placement of a car's licence plates, and tells whether the front
 * and rear ones are active.
 */
#pragma once

#include "engine/math/math_json.h"
#include "game/prelude.h"

namespace game {

struct LicensePlateData {
    bool isActive = true;
    Vec3 position;
    Vec3 rotation;

    void Describe(Fields& fields) {
        fields("IsActive", isActive);
        fields("position", position);
        fields("rotation", rotation);
    }
};

struct LicensePlates {
    std::string licensePlateText = "KTVOBE";
    std::string licensePlateMaterialID = "ZQT-1";
    std::vector<std::shared_ptr<LicensePlateData>> licensePlates; ///< the front one, then the rear one

    // The position in the list decides the side, so a single plate is the front one and the rear
    // reads false. The size test must come before the indexing.
    bool GetFrontLicensePlate() const { return licensePlates.size() > 0 && licensePlates[0]->isActive; }
    bool GetRearLicensePlate() const { return licensePlates.size() > 1 && licensePlates[1]->isActive; }

    void Describe(Fields& fields) {
        fields("licensePlateText", licensePlateText);
        fields("licensePlateMaterialID", licensePlateMaterialID);
        fields("licensePlates", licensePlates);
    }
};

} // namespace game
