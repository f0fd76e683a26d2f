#pragma once

#include "engine/base/system/folders.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

/// Every car that the content ships, by name, so that a test that covers them all covers a new one too.
inline std::vector<std::string> ShippedCars() {
    std::vector<std::string> cars;
    for (const auto& file : std::filesystem::directory_iterator(engine::ContentFolder() / "cars"))
        if (file.path().extension() == ".json")
            cars.push_back(file.path().stem().string());
    std::ranges::sort(cars);
    return cars;
}

} // namespace testing_support
