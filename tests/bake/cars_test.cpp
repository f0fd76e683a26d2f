#include "bake/cars/car_contract.h"
#include "bake/cars/car_model.h"
#include "bake/cars/parked_car.h"
#include "engine/base/json/content.h"
#include "support/matchers.h"

namespace bake {
namespace {

using namespace testing_support;

CarFile Car(const std::string& id) {
    return CarFile::Read("cars/" + id + ".json");
}

/// Of a node's space, in the space of the model.
std::optional<Mat4> MatrixOf(const ModelNode& node, std::string_view name) {
    if (node.name == name)
        return node.Matrix();
    for (const ModelNode& child : node.children)
        if (const std::optional<Mat4> below = MatrixOf(child, name))
            return node.Matrix() * *below;
    return std::nullopt;
}

TEST(Cars, ADealerRecordJoinsTheSharedBuildWithTheCarsOwn) {
    const CarFile car = Car("Marlin");
    const Json record = car.DealerRecord();
    const Json& build = record.At("tuning");
    const Json shared = ReadContent<Json>(stockBuildFile);

    EXPECT_EQ(record.At("shopCarData").At("goldCost"), car.price.At("gold"));
    EXPECT_EQ(build.At("suspensionSettingsData").At("wbLengthBack"), Json(-car.shape.wheelbase / 2));
    EXPECT_EQ(build.At("suspensionSettingsData").At("steerAng"), shared.At("suspensionSettingsData").At("steerAng"));
    ASSERT_EQ(build.At("paintParams").AsArray().size(), shared.At("paintParams").AsArray().size());
    const Json& bodyPaint = build.At("paintParams").AsArray().front();
    EXPECT_NE(bodyPaint.At("color"), shared.At("paintParams").AsArray().front().At("color"));
    EXPECT_TRUE(bodyPaint.At("matProps").IsArray());
}

TEST(Cars, TheCheckNamesAllThatIsMissing) {
    CarFile car = Car("Nocturne");
    std::erase_if(car.shape.tail.lamps, [](const LampShape& lamp) { return lamp.kind == LampKind::Reverse; });
    car.tuning["visualDetails"]["Visor"] = 2;
    const ModelData model = MakeCarModel(car, Bodywork(car.shape));

    EXPECT_THAT([&] { CheckCar(model.root, car.tuning); },
                FailsWith("lacks a lamp for REAR_WHITE_LIGHT, the stock build's visors 2"));
}

TEST(Cars, TrimThatMissesTheBodyIsAnError) {
    CarFile car = Car("Regent");
    car.shape.trim.push_back({.points = {{0, 0.5f}, {0, 2}}});
    EXPECT_THAT([&] { Bodywork bodywork(car.shape); }, FailsWith("misses the body in the view Side"));
}

TEST(Cars, ABedRestsWhereItWasDrawnAndEveryLayerRaisesIt) {
    const CarFile car = Car("Burro");
    const Bodywork bodywork(car.shape);
    ModelData model = MakeCarModel(car, bodywork);
    const Vec3 middle = model.root.Find("bed")->mesh->ComputeBounds().Center();
    const auto placed = [&] { return TransformPoint(*MatrixOf(model.root, "bed"), middle); };
    EXPECT_LT(glm::distance(placed(), middle), 1e-4f);

    for (int number = 1; number <= 4; ++number) {
        ModelNode& layer = *model.root.Find(fmt::format("BED_LAYER-{}", number));
        const Json& pivot = layer.extras.At("pivot");
        const Vec3 hinge = pivot == "BACK" ? axis::right : pivot == "LEFT" ? axis::down : axis::up;
        layer.rotation = AngleAxis(FromJson<float>(layer.extras.At("upAngle")), hinge);
        EXPECT_GT(placed().y, middle.y + 0.15f) << layer.name;
        layer.rotation = {};
    }

    const ModelData parked = MakeParkedCar(car, bodywork);
    EXPECT_LT(parked.root.TriangleCount(), 1500);
    EXPECT_NEAR(parked.root.ComputeBounds().min.y, 0, 0.01f);
}

} // namespace
} // namespace bake
