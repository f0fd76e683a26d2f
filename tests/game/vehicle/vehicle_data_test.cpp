/*
 * Checks that missing lists in a vehicle record read as empty and are not written out, and how
 * static properties are looked up.
 */
#include "game/core/records/vehicles/vehicle_data.h"
#include "support/matchers.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::FailsWith;

TEST(VehicleRecords, AnAbsentListReadsAsEmptyAndIsStillLeftOutWhenWritten) {
    for (VehicleData car : {FromJsonText<VehicleData>(R"({"carID":"Burro","VIN":"Burro_1"})"), VehicleData()}) {
        EXPECT_TRUE(car.OwnersHistory().empty() && car.StaticPropertiesToDictionary().empty());
        EXPECT_FALSE(car.GetVehicleType());
        EXPECT_THAT(ToJsonText(car), testing::AllOf(Not(HasSubstr("owners")), Not(HasSubstr("statics"))));

        car.ReplaceStaticProperties({{"type", "truck"}, {"seats", " 3 "}});
        EXPECT_EQ(car.GetVehicleType(), "truck");
        // The spaces around the number do not matter.
        EXPECT_EQ(car.GetStaticProps()[1].ValueAsInt(), 3);
    }
    const StaticProp twice[] = {{"type", "truck"}, {" ", "blank"}, {"type", "coupe"}};
    // The property with a blank name is left out, so two entries give one. Adding the third
    // repeats "type", which is an error.
    EXPECT_EQ(ToDictionary(std::span(twice).first(2)).size(), 1u);
    EXPECT_THAT([&] { ToDictionary(twice); }, FailsWith("given twice"));
}

} // namespace
} // namespace game
