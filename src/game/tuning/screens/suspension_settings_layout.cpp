/*
 * Holds the table of chassis settings and builds the widgets of the suspension screen. Paired and
 * Single turn a short description into a row, and Rows() hands the finished table to the dialog,
 * which makes one list entry from each. The Layout functions build the list row, the side selector
 * and the page, and fill the references that the dialog's methods later use without checking. Two
 * constants at the end register the page and add its section to the tuning menu.
 */
#include "engine/ui/controls/toggle.h"
#include "game/input/screens/elements/hydraulics_controls.h"
#include "game/tuning/screens/suspension_settings_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {
namespace {

using enum SuspensionSettings;

/// A row edited for both axles at once, or for either alone.
CarSettingsInShopScriptable Paired(SuspensionParamSettingData both, bool canEditAllInOne = true) {
    // The braces fill the row's own settings, the settings of its separate sides and the flag for
    // editing both at once, in that order.
    CarSettingsInShopScriptable row{both, {}, canEditAllInOne};
    // Each side gets a full copy that differs only in its position, so range, unit and description
    // stay the same when the player switches sides. Ride height, for example, becomes one row for
    // both axles with a front and a rear entry inside, all three from -0.1 to 0.3.
    for (const VehicleSide side : {VehicleSide::FRONT, VehicleSide::BACK}) {
        SuspensionParamSettingData one = both;
        one.pos = side;
        row.otherSettings.push_back({one, {}, false});
    }
    // Overrides any position given by the caller, since the row itself stands for both axles.
    row.settings.pos = VehicleSide::ALL;
    return row;
}

// With no side entries and the flag off, this suits a setting that has one value for the car, or
// one that belongs to a single axle and names it in its position.
CarSettingsInShopScriptable Single(SuspensionParamSettingData settings) {
    return {settings, {}, false};
}

const std::vector<CarSettingsInShopScriptable> rows{
    Paired({.icon = Icon::Height, .settingName = "Ride height", .settingsEnum = SUSPENSION_DISTANCE,
            .maxValue = 0.3f, .minValue = -0.1f,
            .description = "How far the wheels hang below the body. More travel stands the car taller.",
            .measurementType = MeasurementType::Height}),
    Paired({.icon = Icon::UnfoldLess, .settingName = "Axle height", .settingsEnum = WHEELBASE_HEIGHT,
            .maxValue = 0.45f, .minValue = 0.15f,
            .description = "Where the axles meet the frame. Lower axles lay the body down on the road.",
            .measurementType = MeasurementType::Height}),
    Paired({.icon = Icon::SwapHoriz, .settingName = "Track width", .settingsEnum = WHEELBASE_WIDTH,
            .maxValue = 1.05f, .minValue = 0.65f,
            .description = "How far each wheel stands out from the middle of the car.",
            .measurementType = MeasurementType::Height}),
    Paired({.icon = Icon::RotateRight, .settingName = "Camber", .settingsEnum = CAMBER, .maxValue = 15,
            .minValue = -15, .description = "Degrees that the wheels lean in at the top."},
           false),
    Paired({.icon = Icon::UnfoldMore, .settingName = "Springs", .settingsEnum = SUSPENSION_SPRING,
            .defaultValue = 130'000, .maxValue = 260'000, .minValue = 40'000,
            .description = "Soft springs wallow and hop high; hard ones stay flat through the corners.", .wholeNumbers = true}),
    Paired({.icon = Icon::UnfoldMore, .settingName = "Dampers", .settingsEnum = SUSPENSION_DAMPER,
            .defaultValue = 3'000, .maxValue = 9'000, .minValue = 500,
            .description = "How quickly the bounce dies away after a bump or a hop.", .wholeNumbers = true}),
    Paired({.icon = Icon::Speed, .settingName = "Pump speed", .settingsEnum = SUSPENSION_LIFT_SPEED,
            .maxValue = 3, .minValue = 0.1f,
            .description = "How fast the hydraulics lift an axle while its switch is held."}),
    Single({.icon = Icon::KeyboardDoubleArrowUp, .pos = VehicleSide::FRONT, .settingName = "Front lift",
            .settingsEnum = FRONT_SUSPENSION_LIFT_UP_LIMIT, .maxValue = 0.5f, .minValue = 0.01f,
            .description = "How far the pumps lift the front. Lower is higher, and hops higher."}),
    Single({.icon = Icon::KeyboardDoubleArrowUp, .pos = VehicleSide::BACK, .settingName = "Rear lift",
            .settingsEnum = BACK_SUSPENSION_LIFT_UP_LIMIT, .maxValue = 0.5f, .minValue = 0.01f,
            .description = "How far the pumps lift the rear. Lower is higher, and hops higher."}),
    Single({.icon = Icon::KeyboardDoubleArrowDown, .pos = VehicleSide::FRONT, .settingName = "Front drop",
            .settingsEnum = FRONT_SUSPENSION_LIFT_DOWN_LIMIT, .maxValue = 1, .minValue = 0.55f,
            .description = "How low the front sinks when it is dropped."}),
    Single({.icon = Icon::KeyboardDoubleArrowDown, .pos = VehicleSide::BACK, .settingName = "Rear drop",
            .settingsEnum = BACK_SUSPENSION_LIFT_DOWN_LIMIT, .maxValue = 1, .minValue = 0.55f,
            .description = "How low the rear sinks when it is dropped."}),
    Single({.icon = Icon::Navigation, .settingName = "Steering lock", .settingsEnum = MAX_STEER_ANGLE, .maxValue = 45,
            .minValue = 18, .description = "Degrees that the front wheels turn at full lock.", .wholeNumbers = true}),
    Single({.icon = Icon::Inventory2, .settingName = "Ballast", .settingsEnum = CAR_WEIGHT, .maxValue = 800,
            .minValue = -300,
            .description = "Weight added to the car, or taken off it. A heavy car is slow to start and to stop.", .wholeNumbers = true,
            .measurementType = MeasurementType::Weight}),
    Single({.icon = Icon::CenterFocusStrong, .settingName = "Balance", .settingsEnum = CENTER_OF_MASS,
            .maxValue = 0.8f, .minValue = -0.8f,
            .description = "Moves the weight towards the nose or the tail: a heavy tail lifts the nose under power.",
            .measurementType = MeasurementType::Height}),
};

} // namespace

// The span only views the table, which is constant and lives as long as the program, so callers
// may keep it.
std::span<const CarSettingsInShopScriptable> SuspensionSettingsDialog::Rows() {
    return rows;
}

void SuspensionSettingsScrollItemView::Layout(SuspensionSettingsScrollItemView& row) {
    using namespace kit;
    // Init and UpdateView use these references unchecked, so each Into has to stay. The swatch is
    // the narrow bar that OnSelect and OnDeselect colour, the icon is a placeholder until
    // UpdateView sets the real one, and the badge carries a UiGroup because it is shown and hidden
    // as a group.
    Build(row, Clickable(Row({
        Swatch(color::accent).Size(6, size::icon).Into(row.border),
        Symbol(Icon::Tune).Accent().Into(row.icon),
        Column({
            Label().Into(row.settingNameText),
            Caption().Into(row.settingSideText),
        }).Grow(),
        Badge("Changed").With<UiGroup>().Into(row.isDirtyFlag),
    }).Padding(space::normal)).Into(row.button).OnClick(&SuspensionSettingsScrollItemView::OnClick));
}

void VehicleSelectSidePanel::Layout(VehicleSelectSidePanel& panel) {
    using namespace kit;
    // The click handlers go through Select, which sets all the toggles and tells the dialog. The
    // order of the choices is also the order in which ResetSelectors prefers them.
    Build(panel, TabBar({
        Choice("Both", Icon::SwapVert).Into(panel.allButton).OnClick(&VehicleSelectSidePanel::SelectAll),
        Choice("Front", Icon::ArrowUpward).Into(panel.frontButton).OnClick(&VehicleSelectSidePanel::SelectFront),
        Choice("Rear", Icon::ArrowDownward).Into(panel.backButton).OnClick(&VehicleSelectSidePanel::SelectBack),
    }));
}

namespace kit {
namespace {

void Layout(SuspensionSettingsDialog& dialog) {
    // OnOpen creates its rows from this template, so it has to be set while the page is built.
    dialog.scrollViewItemTemplate = &SuspensionSettingsScrollItemView::Layout;
    // The list stands on the left and the editor on the right, with the hydraulics at the bottom,
    // scaled to 0.7 and raised by the height of a control and a gap to clear the row of buttons.
    // The main slider has no handler here because UpdateParameterView attaches it on each redraw.
    // The stock slider is disabled, as it only marks where the default lies on the same range. Two
    // references are filled through Do because the dialog wants the node itself there, to switch
    // it on and off.
    ScenePage(dialog, "Suspension", {
        Panel({
            List().ContentInto(dialog.content),
        }).Width(size::sidebar).MaxHeight(size::besideBars).At(Anchor::Left, {space::screenEdge, 0}),
        Panel({
            Row({
                Heading().Into(dialog.settingTitle).Grow(),
                Heading().Into(dialog.LabelCurrentValue).Named("Current value")
                    .Do([&dialog](Node& node) { dialog.labelCurrentValue = node; }),
            }),
            Widget(&VehicleSelectSidePanel::Layout).Into(dialog.selectSidePanel),
            Slider().Named("Setting slider").Into(dialog.slider),
            Slider().Named("Stock slider").Into(dialog.stockSlider).Disabled(),
            Caption().Into(dialog.LabelStockValue),
            Caption().Into(dialog.additionalValueText),
            Row({
                Button("Revert", Icon::Undo).Into(dialog.revertToParameterChangeButton)
                    .OnClick(&SuspensionSettingsDialog::RevertDefaultParameterValueAction),
                IconButton(Icon::Info, "About this setting").OnClick(&SuspensionSettingsDialog::ShowInfoPanel)
                    .Do([&dialog](Node& node) { dialog.infoButton = node; }),
            }),
            Card({
                Text().Into(dialog.descriptionText),
                Button("Close", Icon::Close).Quiet().OnClick(&SuspensionSettingsDialog::HideInfoPanel),
            }).With<UiGroup>().Into(dialog.layoutDescription),
        }).Width(size::panel).With<UiGroup>().Into(dialog.layoutSliders).At(Anchor::TopRight, {space::screenEdge, 0}),
        HydraulicsBox().At(Anchor::Bottom, {0, size::control + space::normal})
            .Do([](Node& box) { box.SetLocalScale(Vec3(0.7f)); }),
        Row({
            Button("Put the car back", Icon::RestartAlt).Styled(Emphasis::Overlay)
                .OnClick(&SuspensionSettingsDialog::ResetVehicle),
            Spacer(),
            Button("Back", Icon::ArrowBack).Styled(Emphasis::Overlay)
                .OnClick(&SuspensionSettingsDialog::BackButtonActions),
        }).At(Anchor::BottomEdge),
    });
    AddTouchPad(dialog);
}

// Nothing here uses this object by name; it exists for its constructor, which ties the layout to
// the dialog type during static initialisation.
const DialogTemplate<SuspensionSettingsDialog> registration(&Layout);
// Puts the screen into the list that the tuning menu walks when it opens. The opener closes the
// menu, and Returning brings it back when this screen closes.
const TuningSection section({TuningMenu::CAR_SETTINGS, "Suspension", Icon::Height,
                             &TuningDialog::Returning<SuspensionSettingsDialog>});

} // namespace
} // namespace kit
} // namespace game
