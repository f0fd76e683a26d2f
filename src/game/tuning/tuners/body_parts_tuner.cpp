/*
 * Switches a car body's variant meshes on and off and hands its renderers to the painter. The
 * Setup, Init and Change calls of the header meet in Show, which takes one family of variants and
 * one index. The constructor shows five families from the build and then paints, so the data,
 * vehicle and painter members must be set before its body runs.
 */
#include "game/tuning/tuners/body_parts_tuner.h"

namespace game {

BodyPartsTuner::BodyPartsTuner(std::shared_ptr<CarTuningData> data, CarSettings& vehicle,
                               std::shared_ptr<IVehiclePainter> painter)
    : data(std::move(data)), vehicle(vehicle), painter(std::move(painter)) {
    InitWheelArch();
    InitRoof();
    InitGrill();
    InitMoldings();
    InitWindows();
    Repaint();
}

// One index drives both lists; where one is shorter, an index past its end hides that whole list.
void BodyPartsTuner::SetupWheelArch(int index) {
    Show(vehicle->archAll, index);
    Show(vehicle->archAllBed, index);
}

void BodyPartsTuner::SetupBed(bool hasBed) {
    if (vehicle->bedBody)
        vehicle->bedBody->GetNode().SetActive(hasBed);
}

void BodyPartsTuner::InitInterior() {
    if (vehicle->interior)
        vehicle->interior->SetActive(Details().inter);
}

// A renderer that is in two groups wears the later one's paint.
void BodyPartsTuner::Repaint() {
    using enum MaterialSlot;
    const CarSettings& car = *vehicle;
    // The order of this table decides: a renderer in both visors and chromeAll is painted as BODY
    // first and ends as CHROME.
    const std::pair<MaterialSlot, CarSettings::Renderers> coats[] = {
        {BODY, {car.body, car.bedBody}},
        {BODY_2, {car.body2}},
        {BODY_3, {car.body3}},
        {GLASSES, Present({{car.glass, car.additionalGlass, car.bedGlass}, car.windows})},
        {BODY, Present({car.specialTuning, car.visors, car.coolers, {car.body1AdditionalPart}})},
        {BODY_2, {car.body2AdditionalPart}},
        {BODY, car.archAll},
        {BODY_2, car.roofAll},
        {BODY, car.body1All},
        {BODY_2, car.body2All},
        {BODY_3, car.body3All},
        {CHROME, car.chromeAll},
        {GLASSES, car.glassAll},
        {ALUMINUM, car.aluminumAll},
    };
    for (const auto& [slot, renderers] : coats)
        painter->Repaint(renderers, slot);
}

void BodyPartsTuner::ShowHideBody() {
    if (vehicle->body)
        vehicle->body->SetEnabled(!vehicle->body->IsEnabled());
}

// The index is compared, not used as a subscript: of three variants, 1 gives off, on, off, while
// -1 or 3 turns all three off.
void BodyPartsTuner::Show(const CarSettings::Renderers& variants, int index) {
    for (int i = 0; i < std::ssize(variants); ++i)
        variants[i]->GetNode().SetActive(i == index);
}

} // namespace game
