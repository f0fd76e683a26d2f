/*
 * Shows the rims or the tyres as a list and fits the chosen one through a controller, which keeps
 * the chosen side and compares with the car on entry. One flag, showingRims, decides which
 * catalogue, current index and change marks are used. Both a click on a row and an arrow end in
 * Choose, and each change of list, side or choice ends in UpdateView.
 */
#include "game/tuning/screens/game_rims_and_tires_dialog.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/tuning/tuners/vehicle_tuner.h"

namespace game {

void SharedRimView::Init(const std::string& text, int number, Callback<int> onSelected) {
    label->SetText(fmt::format("{0} {1}", text, number));
    index = number;
    onSelect = std::move(onSelected);
}

void SharedRimView::Select() {
    if (onSelect)
        onSelect(index);
}

void GameRimsAndTiresDialog::OnOpen() {
    controller.emplace(ctx->originalCarTuning->wheelsSettingsData, ctx->CurrentVehicleData->tuning, DB::Get<RimsDB>(),
                       DB::Get<TiresDB>(), ctx->CurrentVehicle->vehicleTuner->rims);
    // The toggles are set silently because their handlers would refresh the view as well; ShowList
    // does it once below.
    bothSides->SetOnSilently(true);
    rimsTab->SetOnSilently(true);
    showingRims = true;
    ShowList();
}

void GameRimsAndTiresDialog::SelectGameRims(bool on) {
    // Switching tabs also reports the one turned off, which must not change the list.
    if (!on)
        return;
    showingRims = true;
    ShowList();
}

void GameRimsAndTiresDialog::SelectGameTires(bool on) {
    if (!on)
        return;
    showingRims = false;
    ShowList();
}

void GameRimsAndTiresDialog::OnSideSelected(bool on, AxisPosition side) {
    if (!on)
        return;
    controller->SelectSide(side);
    // The current index and the marks can differ between the axles, so they are read again.
    UpdateView();
}

const RimsDB& GameRimsAndTiresDialog::Catalogue() const {
    return showingRims ? controller->Rims() : controller->Tires();
}

int GameRimsAndTiresDialog::CurrentIndex() const {
    return showingRims ? controller->GetCurrentRimIndex() : controller->GetCurrentTireIndex();
}

void GameRimsAndTiresDialog::ShowList() {
    content->DestroyChildren();
    for (const IDAndIndex& entry : Catalogue().AssetsList())
        rowTemplate.Create(*content).Init(showingRims ? "Rim" : "Tyre", entry.index,
                                          Bind(this, &GameRimsAndTiresDialog::Choose));
    UpdateView();
}

void GameRimsAndTiresDialog::Choose(int index) {
    if (showingRims)
        controller->ChangeGameRim(index);
    else
        controller->ChangeGameTire(index);
    UpdateView();
}

void GameRimsAndTiresDialog::Step(int direction) {
    const auto& entries = Catalogue().AssetsList();
    if (entries.empty())
        return;
    const auto current = std::ranges::find(entries, CurrentIndex(), &IDAndIndex::index);
    const int count = static_cast<int>(entries.size());
    // A current index that is not in the list steps to an end of it: forward from -1 to the first
    // entry, back from 0 to the last. Adding count keeps the remainder from going negative: with 5
    // entries, back from 0 gives (0 - 1 + 5) % 5 = 4.
    const int at = current == entries.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(current - entries.begin());
    Choose(entries[(at + direction + count) % count].index);
}

void GameRimsAndTiresDialog::UpdateView() {
    indexLabel->SetText(fmt::format("{0}: {1}", showingRims ? "Rim" : "Tyre", CurrentIndex()));
    rimsChanged->SetActive(controller->IsAnyRimsChanged());
    tiresChanged->SetActive(controller->IsAnyTireChanged());
    // The tab marks cover both kinds at once, while the axle marks follow the list on show.
    frontChanged->SetActive(showingRims ? controller->IsRimsFrontChanged() : controller->IsTireFrontChanged());
    backChanged->SetActive(showingRims ? controller->IsRimsBackChanged() : controller->IsTireBackChanged());
}

} // namespace game
