/*
 * Tests the dealer's tuning tool without a scene: stepping through model numbers, editing a price
 * and moving suspension joints. The tool and the widget work on a shared VehicleData, so a change
 * made through them is read back from the data. For the price, the flag savePriceInteractable
 * tells whether there is an edit to save.
 */
#include "game/tuning/tools/dealer_tuning_tool.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(DealerTuningTool, ModelNumbersGoRoundBothWays) {
    // Numbers run from 1 to 5: a step on from 5 gives 1 and a step back from 1 gives 5. A current
    // 0 lies outside the range, and a step back from it also gives 5.
    const struct {
        int current;
        bool forward;
        int next;
    } cases[] = {{3, true, 4}, {5, true, 1}, {1, false, 5}, {4, false, 3}, {0, false, 5}};
    for (const auto& [current, forward, next] : cases)
        EXPECT_EQ(EditorOnlyTuningInAutodealer::NextModel(current, 5, forward), next) << current << forward;
}

TEST(DealerTuningTool, APriceIsEditedOnlyByWholeNumbers) {
    auto data = std::make_shared<VehicleData>();
    data->carID = "Marlin";
    data->tuning = std::make_shared<CarTuningData>();
    EditorOnlyTuningInAutodealer tool;
    tool.Init({}, {}, data);
    // With no price known the tool makes one keyed by the car's ID.
    tool.SetPrice(std::nullopt);
    EXPECT_EQ(tool.price.Key, "Marlin");
    EXPECT_FALSE(tool.savePriceInteractable);

    tool.OnGoldPriceValueChanged("12a");
    EXPECT_TRUE(testing_support::LogWatch::Current().TakeError("\"12a\" is no whole number"));
    EXPECT_FALSE(tool.savePriceInteractable);
    tool.OnMoneyValueChanged("21000");
    EXPECT_EQ(tool.price.Money, 21000);
    EXPECT_TRUE(tool.savePriceInteractable);
    tool.SetPrice(DealerCarPrice{.Key = "Marlin", .Gold = 40});
    EXPECT_EQ(tool.price.Gold, 40);
    EXPECT_FALSE(tool.savePriceInteractable) << "setting a price is no edit";
}

TEST(DealerTuningTool, AJointRowMovesEveryStoredJointOfItsTypeOnceSwitchedOn) {
    using enum SuspensionJointType;
    auto data = std::make_shared<VehicleData>();
    data->tuning = std::make_shared<CarTuningData>();
    auto& joints = data->tuning->suspensionSettingsData.jointsPositions;
    joints = {{{0.1f, 0, 0}, ARM_2}, {{0.2f, 0, 0}, SPRING}, {{0.3f, 0, 0}, ARM_2}};
    SuspensionJointSettingsWidget widget;
    widget.Init(data, {});
    // There is a row for each of three joint types, although the stored joints use just two.
    ASSERT_EQ(widget.rows.size(), 3u);

    widget.OnChangeWidth(0, 0.5f);
    EXPECT_EQ(joints[0].position.x, 0.1f) << "a row that is off ignores its slider";
    widget.SetInteractible(2, true);
    widget.OnChangeWidth(2, 0.5f);
    widget.OnChangeHeight(2, 0.25f);
    // The slider's value replaces the coordinate and is not added to it: x was 0.1 and 0.3, and
    // both become 0.5.
    EXPECT_EQ(joints[0].position, Vec3(0.5f, 0.25f, 0));
    EXPECT_EQ(joints[2].position, Vec3(0.5f, 0.25f, 0));
    EXPECT_EQ(joints[1].position, Vec3(0.2f, 0, 0));
}

} // namespace
} // namespace game
