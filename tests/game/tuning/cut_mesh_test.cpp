/*
 * Checks which meshes CutMeshTuner picks for a layer and what a cut does to them. A cut is
 * measured by counting triangles before and after, since a mesh that lost a piece has fewer. The
 * originals are cached before the first cut and put back afterwards, which must restore the first
 * count. The last test starts from a build that already holds a cut.
 */
#include "game/tuning/tuners/cut_mesh_tuner.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/factory/vehicle_factory.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

class Cuts : public testing_support::SceneTest {
protected:
    // Sums over the meshes the tuner finds for the layers, reading them afresh at each call, so a
    // mesh replaced by a cut is counted as it now is.
    int Triangles(CarLayers layers) const {
        int count = 0;
        for (const auto& part : CutMeshTuner{car}.GetCarMeshesByLayer(layers))
            count += part->mesh->Data().TriangleCount();
        return count;
    }

    testing_support::TestGround ground;
    CarSettings& car = ground.SpawnStock("Bellwether");
};

TEST_F(Cuts, GlassTakesTheWindowsAndEveryOtherPane) {
    const CarSettings::Renderers panes = CutMeshTuner{car}.GetCarMeshesByLayer(CarLayers::GLASS);
    EXPECT_EQ(panes, Present({{car.glass}, car.windows, car.glassAll}));
    EXPECT_FALSE(panes.empty());
    EXPECT_TRUE(CutMeshTuner{car}.GetCarMeshesByLayer(CarLayers::OTHER_DETAILS | CarLayers::LATHER_1).empty());
}

TEST_F(Cuts, RemoveWhatTouchesTheirBoxesFromTheirLayersOnly) {
    // Has to come before the first cut, as ApplyOriginalMeshes below brings back what was cached
    // here.
    car.CacheOriginalMeshes();
    const int body = Triangles(CarLayers::BODY), glass = Triangles(CarLayers::GLASS);
    // Around the whole cabin, but without layers it cuts nothing.
    const auto roof = std::make_shared<CutOperation>(CutOperation{{0, 1.1f, 0}, {}, {3, 0.8f, 5}, CutShape::BOX});
    CutMeshTuner{car}.ApplyMeshCutOperations(std::array{roof});
    EXPECT_EQ(Triangles(CarLayers::BODY), body);

    // The same operation with a layer set: the box still spans the body, yet the body's count must
    // not change.
    roof->layers = CarLayers::GLASS;
    CutMeshTuner{car}.ApplyMeshCutOperations(std::array{roof});
    EXPECT_EQ(Triangles(CarLayers::BODY), body);
    EXPECT_LT(Triangles(CarLayers::GLASS), glass);

    car.ApplyOriginalMeshes();
    EXPECT_EQ(Triangles(CarLayers::GLASS), glass);
}

TEST_F(Cuts, ACarBuiltWithCutsComesBackWholeInTheStudio) {
    // The fixture's car is the same model without cuts and gives the count that a whole car must
    // have.
    const int glass = Triangles(CarLayers::GLASS);
    const auto data = VehicleFactory::LoadShopCarDataAsset("Bellwether");
    data->tuning->cutOperations.emplace().push_back(
        std::make_shared<CutOperation>(CutOperation{{0, 1.1f, 0}, {}, {3, 0.8f, 5}, CutShape::BOX, CarLayers::GLASS}));
    CarSettings& cut = ground.Spawn(data, {4, 0.2f, 0});
    // The car was cut while it was being built, so the whole meshes must be available for
    // restoring after this call, without the test caching them.
    cut.vehicleTuner->InitForTuning();
    cut.ApplyOriginalMeshes();
    int whole = 0;
    for (const auto& part : CutMeshTuner{cut}.GetCarMeshesByLayer(CarLayers::GLASS))
        whole += part->mesh->Data().TriangleCount();
    EXPECT_EQ(whole, glass);
}

} // namespace
} // namespace game
