#pragma once

#include "engine/ui/graphics/ui_text.h"
#include "game/core/records/build/car_tuning_data.h"
#include "game/core/records/tuning_records.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/kit/item_template.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

/// One kind of body part, stepped through with two arrows; the last choice leads round to the first.
class VehicleEquipmentItemView final : public Component {
public:
    static void Layout(VehicleEquipmentItemView& row);

    /// `firstIndex` is -1 where the car may go without the part. It starts at what the car shows.
    void Init(TuningDetailStates type, std::string name, Callback<TuningDetailStates, int> onChange, int length,
              int first, int current);
    void Next();
    void Prev();
    void UpdateLabelText() const;

    Ref<UiText> label;
    TuningDetailStates equipmentType = TuningDetailStates::NONE;
    Callback<TuningDetailStates, int> OnChangeDetail;
    int currentSelected = 0;
    int detailsCount = 0;
    int firstIndex = -1;
    std::string labelText;
};

/// Tries the body parts of a car on offer, one row for each kind that the car has. It changes that car's build.
class VehicleEquipmentSettingsWidget final : public UIBaseWidget {
public:
    static void Layout(VehicleEquipmentSettingsWidget& widget);

    /// Leaves it as it is without a car or a build.
    void Init(Ref<CarSettings> carSettings, std::shared_ptr<CarTuningData> data);
    void OnChangeDetail(TuningDetailStates state, int index) const;
    static int IndexIfDisabled(bool flag) { return flag ? 0 : -1; }

    Ref<Node> content;
    ItemTemplate<VehicleEquipmentItemView> itemViewTemplate;
    Ref<CarSettings> settings;

private:
    using UIBaseWidget::Init;
    void SpawnItem(std::string name, TuningDetailStates state, int length, int first, int current);
};

} // namespace game
