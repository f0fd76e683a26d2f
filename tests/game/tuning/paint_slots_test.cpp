/*
 * Tests how paint records in a build become the materials of a car's slots. VehicleMaterialSlots
 * makes the materials through the factory, which takes its finishes from the library. A slot is
 * reached with Get to see its material and with GetSlotToEdit to change it. Edits go to the
 * material and to the build's record together, and a missing record is created by the first edit,
 * not by looking.
 */
#include "game/core/registry/db.h"
#include "game/tuning/paint/materials_lib.h"
#include "game/tuning/paint/vehicle_material_slots.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

class PaintSlots : public testing_support::SceneTest {
protected:
    testing_support::TestGround ground;
    const MaterialsLib& library = DB::Get<MaterialsLib>();
    // Built from the library above, so the order of the two must be kept.
    MaterialSlotsFactory factory{library};
    std::shared_ptr<CarTuningData> build = std::make_shared<CarTuningData>();
};

TEST_F(PaintSlots, ASlotTheBuildLacksIsPaintedByDefaultAndTheLaterOfTwoRecordsHolds) {
    build->paintParams = {std::make_shared<CarPaintParam>(MaterialSlot::BODY, MaterialID::Simple, red),
                          std::make_shared<CarPaintParam>(MaterialSlot::BODY, MaterialID::Simple, blue)};
    const VehicleMaterialSlots slots(build, factory);

    // Both records name BODY, and the second one, blue, wins.
    EXPECT_EQ(slots.Get(MaterialSlot::BODY)->color, blue);
    EXPECT_EQ(slots.Get(MaterialSlot::BODY_3)->color, library.DefaultColor());
    EXPECT_EQ(slots.GetSlotToEdit(MaterialSlot::BODY_3)->MaterialID(), MaterialID::Simple);
    // Asking for BODY_3, even for editing, has added no record: the two from the start are still
    // the only ones.
    EXPECT_EQ(build->paintParams->size(), 2u);
    // Each slot its own material, so that a car never shares its paint.
    EXPECT_NE(slots.Get(MaterialSlot::BODY_2), slots.Get(MaterialSlot::BODY_3));
}

TEST_F(PaintSlots, AParameterShowsOnlyOnTheFinishesThatHaveItButIsKept) {
    const VehicleMaterialSlots slots(build, factory);
    CarPartMaterial& slot = *slots.GetSlotToEdit(MaterialSlot::BODY);
    const Vec2 tiling = slot.material->tiling;

    slot.ChangeParam(PaintMaterialParamProperty::FLAKES_SIZE, 2);
    // The Simple finish does not show flakes, so the tiling stays while the value 2 is still
    // stored.
    EXPECT_EQ(slot.material->tiling, tiling);
    EXPECT_EQ(slot.GetParameterValue(PaintMaterialParamProperty::FLAKES_SIZE), 2);

    slot.SetColor(red);
    slot.SetSecondColor(green);
    slot.ChangeMaterial(MaterialID::Candy, *library.GetMaterialCopyOrDefault(MaterialID::Candy));
    slot.ChangeParam(PaintMaterialParamProperty::FLAKES_SIZE, 2);
    // On Candy the same parameter drives the tiling, and 2 becomes 2 in both directions.
    EXPECT_EQ(slot.material->tiling, Vec2(2));

    slot.ChangeMaterial(MaterialID::Simple, *library.GetMaterialCopyOrDefault(MaterialID::Simple));
    EXPECT_EQ(slot.material->color, red);
    EXPECT_EQ(slot.SecondColor(), green);
    // Going back to Simple leaves the parameter at 0 although it was 2 on Candy, while both
    // colours outlast the two changes of finish.
    EXPECT_EQ(slot.GetParameterValue(PaintMaterialParamProperty::FLAKES_SIZE), 0);
    // The first edit of a slot the build lacked brings it into the build.
    ASSERT_TRUE(build->paintParams);
    EXPECT_EQ(build->paintParams->at(0)->SlotID(), MaterialSlot::BODY);
}

} // namespace
} // namespace game
