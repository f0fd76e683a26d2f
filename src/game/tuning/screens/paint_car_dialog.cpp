/*
 * Repaints the car slot by slot through a controller that OnOpen creates, so the handlers need
 * OnOpen to have run first. A handler passes the edit to the controller or changes colorSlot or
 * currentParam, and ShowSlot, ShowColors and ShowParameter then read the state back onto the
 * widgets. ShowSlot refreshes everything by calling the other two. The refresh uses the silent
 * setters of the controls, so that showing a value does not come back as an edit.
 */
#include "game/tuning/screens/paint_car_dialog.h"

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/ui/controls/color_picker_widget.h"

namespace game {

// The list is built on the first call and shared afterwards. A position in it is the option number
// of the slot chooser, which OnChangeMaterialSlot turns back into a slot. OnOpen shows option 0
// without selecting a slot on the controller, so the first entry has to be the slot that a new
// controller starts on.
const std::vector<std::pair<MaterialSlot, std::string>>& PaintCarDialog::Slots() {
    using enum MaterialSlot;
    static const std::vector<std::pair<MaterialSlot, std::string>> slots{
        {BODY, "Body"},
        {BODY_2, "Body, second colour"},
        {BODY_3, "Body, third colour"},
        {CHROME, "Chrome"},
        {RIMS, "Rims"},
        {RIMS_ALT, "Rim details"},
        {TIRE, "Tyres"},
        {TIRE_WHITE_WALL, "Whitewalls"},
        {GLASSES, "Glass"},
        {LATHER_1, "Upholstery"},
        {LATHER_2, "Upholstery, second colour"},
        {ALUMINUM, "Aluminium"},
        {ACCESSORIES, "Accessories"},
        {SUSPENSION, "Suspension"},
        {SUSPENSION_ARMS, "Suspension arms"},
        {SUSPENSION_ARMS_2, "Rear arms"},
        {SPRINGS, "Springs"},
        {BRAKE, "Brakes"},
    };
    return slots;
}

// The image doubles as the store of the colour: Select reads it back from there, so recolouring
// the image also changes what a click picks.
void VehicleColorPaleteWidgetItemView::Init(Color color, Callback<Color> onSelect) {
    imageColor->color = color;
    onSelected = std::move(onSelect);
    GetNode().name = "Colour";
}

void VehicleColorPaleteWidgetItemView::Select() {
    if (onSelected)
        onSelected(imageColor->color);
}

void PaintCarDialog::OnOpen() {
    const MaterialsLib& library = DB::Get<MaterialsLib>();
    // Made anew at each opening, because the tuner belongs to the vehicle that is current now;
    // emplace destroys the controller of the previous opening.
    controller.emplace(ctx->CurrentVehicle->vehicleTuner->MaterialSlotsTuner(), library);
    std::vector<std::string> slotNames;
    for (const auto& [slot, name] : Slots())
        slotNames.push_back(name);
    slotDropdown->SetOptions(slotNames);
    std::vector<std::string> finishes;
    // The finishes keep the order of materialRefs, so an option number is also an index into that
    // list, as OnMaterialTypeChanged and ShowSlot expect.
    for (const MaterialRef& finish : library.materialRefs)
        finishes.push_back(finish.id);
    materialDropdown->SetOptions(finishes);
    slotDropdown->SetValueSilently(0);
    colorSlot = ColorSlot::COLOR;
    ShowSlot();
    // The palette is filled once per opening, so a colour mixed afterwards joins it at the next
    // opening.
    FillPalette();
}

void PaintCarDialog::OnChangeMaterialSlot(int option) {
    controller->SelectSlot(Slots().at(option).first);
    // Another slot starts again from its main colour, as it may have no second one.
    colorSlot = ColorSlot::COLOR;
    ShowSlot();
}

// Unlike a change of slot, this keeps the colour being edited; ShowSlot falls back to the main one
// if the new finish has no second colour.
void PaintCarDialog::OnMaterialTypeChanged(int option) {
    controller->ChangeMaterialID(DB::Get<MaterialsLib>().materialRefs.at(option).type);
    ShowSlot();
}

void PaintCarDialog::ShowSlot() {
    const auto& finishes = DB::Get<MaterialsLib>().materialRefs;
    const auto finish = std::ranges::find(finishes, controller->CurrentMaterialID(), &MaterialRef::type);
    // A finish that the library does not list leaves the chooser as it was.
    if (finish != finishes.end())
        materialDropdown->SetValueSilently(static_cast<int>(finish - finishes.begin()));
    // This has to come before ShowColors, which loads the picker by colorSlot: otherwise the
    // picker would edit a colour whose row is hidden.
    if (!controller->HasSecondColor())
        colorSlot = ColorSlot::COLOR;
    secondColorRow->GetNode().SetActive(controller->HasSecondColor());
    ShowColors();

    params = controller->Parameters();
    std::vector<std::string> names;
    for (const MaterialPropEdit& param : params)
        names.push_back(param.name);
    paramsDropdown->SetOptions(names);
    // The new list can be shorter than the last one, so the old index must not be carried over. An
    // empty list is handled in ShowParameter.
    currentParam = 0;
    paramsDropdown->SetValueSilently(0);
    ShowParameter();
}

void PaintCarDialog::ShowColors() {
    const CarPaintParam& paint = controller->CurrentSlot().Params();
    // Only glass shows how clear it is; every other finish is opaque.
    const auto shown = [&paint](Color color) {
        return paint.colorType == MaterialID::Glass ? color : color.WithAlpha(1);
    };
    mainColorSwatch->color = shown(paint.color);
    secondColorSwatch->color = shown(paint.specularColor);
    // Set silently, since a notification would reach SelectMainColor or SelectSecondColor, and
    // those call this method again.
    mainColorRow->SetOnSilently(colorSlot == ColorSlot::COLOR);
    secondColorRow->SetOnSilently(colorSlot == ColorSlot::SPECULAR_COLOR);
    colorPickerWidget->SetColorWithoutNotify(shown(colorSlot == ColorSlot::COLOR ? paint.color : paint.specularColor));
}

void PaintCarDialog::OnSelectedParamChanged(int option) {
    currentParam = option;
    ShowParameter();
}

void PaintCarDialog::ShowParameter() {
    const bool any = currentParam >= 0 && currentParam < static_cast<int>(params.size());
    // The parent is the row that holds both the slider and its figure, so the two disappear
    // together when there is no parameter to show.
    sliderParams->GetNode().Parent()->SetActive(any);
    if (!any)
        return;
    const MaterialPropEdit& param = params[currentParam];
    sliderParams->SetWholeNumbers(param.id == PaintMaterialParamProperty::TEXTURE_DETAIL);
    // The range goes in before the value, so that the value is not set against the limits of the
    // previous parameter.
    sliderParams->SetRangeSilently(param.min, param.max);
    // The value that the slot holds, not the one that the library starts from.
    const float value = controller->CurrentSlot().GetParameterValue(param.id);
    sliderParams->SetValueSilently(value);
    textSliderValue->SetText(fmt::format("{:.2f}", value));
    if (param.idSimilarForPreserveAspect == PaintMaterialParamProperty::NONE)
        return preserveAsectPanel->Hide();
    preserveAsectPanel->SetWithoutNotify(param.preserveAspectValue);
    preserveAsectPanel->Show();
}

void PaintCarDialog::OnChangedPreserveAspect(bool isOn) {
    if (currentParam < 0 || currentParam >= static_cast<int>(params.size()))
        return;
    MaterialPropEdit& param = params[currentParam];
    param.preserveAspectValue = isOn;
    // The pair keeps the aspect from its side too.
    for (MaterialPropEdit& other : params)
        if (other.id == param.idSimilarForPreserveAspect && other.idSimilarForPreserveAspect == param.id)
            other.preserveAspectValue = isOn;
}

void PaintCarDialog::SliderOnChangeValue(float value) {
    if (currentParam < 0 || currentParam >= static_cast<int>(params.size()))
        return;
    // The whole entry goes along with the value, including the preserve flag that the checkbox
    // last set.
    controller->ChangeParam(params[currentParam], value);
    textSliderValue->SetText(fmt::format("{:.2f}", value));
}

// In an exclusive pair the row that loses its mark reports as well, with false. Without this check
// it could take the picker back to its own colour.
void PaintCarDialog::SelectMainColor(bool on) {
    if (!on)
        return;
    colorSlot = ColorSlot::COLOR;
    ShowColors();
}

void PaintCarDialog::SelectSecondColor(bool on) {
    if (!on)
        return;
    colorSlot = ColorSlot::SPECULAR_COLOR;
    ShowColors();
}

void PaintCarDialog::OnColorChanged(Color color) {
    const CarPaintParam& before = controller->CurrentSlot().Params();
    // The picker also speaks when it is only shown a slot's colour, which must not count as an edit.
    if (color == (colorSlot == ColorSlot::SPECULAR_COLOR ? before.specularColor : before.color))
        return;
    if (colorSlot == ColorSlot::SPECULAR_COLOR)
        controller->ChangeSecondColor(color);
    else
        controller->ChangeColor(color);
    const CarPaintParam& paint = controller->CurrentSlot().Params();
    // The swatches are all that is refreshed: ShowColors would also load the picker, which is
    // where this colour has just come from.
    mainColorSwatch->color = paint.color;
    secondColorSwatch->color = paint.specularColor;
}

void PaintCarDialog::FillPalette() {
    paletteContent->DestroyChildren();
    std::vector<Color> kept;
    // Colours that the eye cannot tell apart are one swatch.
    constexpr float closest = 0.1f;
    // The first colour of a close group is kept and the later ones are measured against the kept
    // ones alone. With equal green and blue, reds of 0.50, 0.56 and 0.62 leave 0.50 and 0.62: the
    // second is 0.06 from the first, the third 0.12. Alpha plays no part in the distance.
    for (const Color color : controller->CollectColorsOfSlots()) {
        const auto near = [&](Color other) {
            return glm::distance(Vec3(color.r, color.g, color.b), Vec3(other.r, other.g, other.b)) < closest;
        };
        if (std::ranges::none_of(kept, near))
            kept.push_back(color);
    }
    // A pick goes to the picker, not to the controller, so it takes the same way into the build as
    // a colour mixed by hand: through OnColorChanged.
    for (const Color color : kept)
        colorImageTemplate.Create(*paletteContent).Init(color.WithAlpha(1), Bind(this, [this](Color picked) {
                                                            colorPickerWidget->SetCurrentColor(picked);
                                                        }));
}

} // namespace game
