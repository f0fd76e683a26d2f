/*
 * Lets the player step through a car's body parts, with a row for each kind on offer. The widget's
 * Init reads the mesh lists of the car and spawns the rows from a template. An arrow press moves
 * the row's index, refreshes its label and calls back into the widget, which passes the index to
 * the car's body parts tuner. The rows know nothing of the car: they hold only a kind, a range and
 * a callback.
 */
#include "game/tuning/screens/vehicle_equipment_settings_widget.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/ui/kit/kit.h"

namespace game {

void VehicleEquipmentItemView::Layout(VehicleEquipmentItemView& row) {
    using namespace kit;
    Build(row, Row({
                   IconButton(Icon::ChevronLeft, "Previous").Quiet().Small().OnClick(&VehicleEquipmentItemView::Prev),
                   Label().OneLine().Centered().Grow().Into(row.label),
                   IconButton(Icon::ChevronRight, "Next").Quiet().Small().OnClick(&VehicleEquipmentItemView::Next),
               }));
}

void VehicleEquipmentItemView::Init(TuningDetailStates type, std::string name,
                                    Callback<TuningDetailStates, int> onChange, int length, int first) {
    equipmentType = type;
    labelText = std::move(name);
    OnChangeDetail = std::move(onChange);
    detailsCount = length;
    firstIndex = first;
    UpdateLabelText();
}

// The index runs from firstIndex to detailsCount - 1. With three parts and a firstIndex of -1,
// pressing Next from 0 gives 1, 2, -1 and then 0 again; with a firstIndex of 0, it goes from 2
// straight to 0.
void VehicleEquipmentItemView::Next() {
    if (++currentSelected >= detailsCount)
        currentSelected = firstIndex;
    UpdateLabelText();
    OnChangeDetail(equipmentType, currentSelected);
}

// The same ring backwards: with three parts and a firstIndex of -1, stepping back from -1 reaches
// -2, which is below the range, so it becomes 2.
void VehicleEquipmentItemView::Prev() {
    if (--currentSelected < firstIndex)
        currentSelected = detailsCount - 1;
    UpdateLabelText();
    OnChangeDetail(equipmentType, currentSelected);
}

void VehicleEquipmentItemView::UpdateLabelText() const {
    // The stock part is the bare name, with no blank after it that would pull the centred label aside.
    label->SetText(currentSelected == 0 ? labelText : fmt::format("{0} {1}", labelText, std::abs(currentSelected)));
}

void VehicleEquipmentSettingsWidget::Layout(VehicleEquipmentSettingsWidget& widget) {
    using namespace kit;
    widget.itemViewTemplate = &VehicleEquipmentItemView::Layout;
    Build(
        widget,
        Panel({Label("Equipment"), Column().Gap(space::none).ContentInto(widget.content)}).Width(size::card).Hidden());
}

void VehicleEquipmentSettingsWidget::Init(Ref<CarSettings> carSettings, std::shared_ptr<CarTuningData> data) {
    // Rows of an earlier call go first, or the new ones would be added below them.
    content->DestroyChildren();
    if (!data || !carSettings)
        return;
    settings = carSettings;
    // Hidden until at least one row has been spawned, so a car with no such parts shows no empty
    // panel.
    Hide();
    using enum TuningDetailStates;
    const CarSettings& car = *settings;
    int rows = 0;
    const auto add = [&](const char* name, TuningDetailStates state, const CarSettings::Renderers& meshes,
                         int first = -1) {
        if (!meshes.empty()) {
            SpawnItem(name, state, static_cast<int>(meshes.size()), first);
            ++rows;
        }
    };
    add("CONTINENTAL KIT", CONTINENTAL_KITS, car.specialTuning);
    // Arches only a bed has still give the row, with nothing to step through.
    if (!car.archAll.empty() || !car.archAllBed.empty()) {
        // With a length of 0 and a first index of -1, both arrows end at -1.
        SpawnItem("ARCH", WHEEL_ARCH, static_cast<int>(car.archAll.size()), -1);
        ++rows;
    }
    add("COOLER", COOLERS, car.coolers);
    add("VISOR", VISORS, car.visors);
    // A car that must keep a roof starts its range at 0, so the arrows skip the choice of -1; the
    // grill works alike.
    add("ROOF", ROOF_CHANGED, car.roofAll, IndexIfDisabled(car.isEmptyRoofDisabled));
    add("GRILL", GRILL_CHANGED, car.grills, IndexIfDisabled(car.isEmptyGrillDisabled));
    add("MOLDINGS", MOLDINGS_CHANGED, car.moldings);
    add("WINDOWS", WINDOWS_CHANGED, car.windows);
    if (rows > 0)
        Show();
}

void VehicleEquipmentSettingsWidget::SpawnItem(std::string name, TuningDetailStates state, int length, int first) {
    itemViewTemplate.Create(*content).Init(state, std::move(name),
                                           Bind(this, &VehicleEquipmentSettingsWidget::OnChangeDetail), length, first);
}

void VehicleEquipmentSettingsWidget::OnChangeDetail(TuningDetailStates state, int index) const {
    // Rows are spawned only after Init has stored the settings, so a callback from a row finds
    // them set.
    BodyPartsTuner& parts = settings->vehicleTuner->bodyPartsTuner;
    using enum TuningDetailStates;
    switch (state) {
    case COOLERS: return parts.ChangeCooler(index);
    case CONTINENTAL_KITS: return parts.ChangeSpecialTuning(index);
    case VISORS: return parts.ChangeVisor(index);
    case WHEEL_ARCH: return parts.ChangeWheelArch(index);
    case ROOF_CHANGED: return parts.ChangeRoof(index);
    case GRILL_CHANGED: return parts.ChangeGrill(index);
    case MOLDINGS_CHANGED: return parts.ChangeMoldings(index);
    case WINDOWS_CHANGED: return parts.ChangeWindows(index);
    case NONE: return;
    // A new kind of row needs its own case above, or its first arrow press ends here.
    default: throw Error("state: {} is no body part", EnumName(state));
    }
}

} // namespace game
